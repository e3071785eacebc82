// libFuzzer entry for one picture reader, chosen at build time by LUMENO_FUZZ_READER.
#include "FuzzedBitmap.h"
#include "imaging/AnimatedCursor.h"
#include "imaging/EmfRenderer.h"
#include "imaging/JpegIndex.h"
#include "imaging/JpegRegion.h"
#include "imaging/PictureLimits.h"
#include "imaging/WmfRenderer.h"
#include "imaging/codecs/ApngCodec.h"
#include "imaging/codecs/DdsCodec.h"
#include "imaging/codecs/DibReader.h"
#include "imaging/codecs/HeifCodec.h"
#include "imaging/codecs/IconContainer.h"
#include "imaging/codecs/JngCodec.h"
#include "imaging/codecs/JxlCodec.h"
#include "imaging/codecs/MngCodec.h"
#include "imaging/codecs/NetpbmCodec.h"
#include "imaging/codecs/OraCodec.h"
#include "imaging/codecs/OxoCodec.h"
#include "imaging/codecs/PcxCodec.h"
#include "imaging/codecs/PdnCodec.h"
#include "imaging/codecs/PsdCodec.h"
#include "imaging/codecs/TgaCodec.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <exception>
#include <vector>

using namespace lumeno::imaging;
using namespace lumeno::imaging::codecs;

namespace {

// Every icon drawn and written out, as the icon viewer does with each.
void readIcons(const QByteArray& data) {
    const IconContainer icons(data);
    for (int i = 0; i < icons.count(); ++i) {
        icons.draw(i);
        icons.iconFile(i);
    }
}

// The index of a JPEG (it reads a file), then each scale of it decoded from the index, whole and
// at its last pixel.
void indexJpeg(const QByteArray& data) {
    static QTemporaryDir base(QDir::tempPath() + QStringLiteral("/fuzz-jpegindex-XXXXXX"));
    const QString path = base.filePath(QStringLiteral("in.jpg"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size()) {
            return;
        }
    }
    const std::atomic<bool> stop{false};
    const auto index = JpegIndex::build(path, stop);
    if (index == nullptr || qint64(index->width()) * index->height() > 4'000'000) {
        return;
    }
    for (int shrinkLog2 = 0; shrinkLog2 <= 3; ++shrinkLog2) {
        const QSize size = jpegLevelSize(*index, shrinkLog2);
        const std::size_t stride = std::size_t(size.width()) * std::size_t(index->componentCount());
        std::vector<std::uint8_t> pixels(stride * std::size_t(size.height()));
        decodeJpegRegion(*index, shrinkLog2, QRect(QPoint(0, 0), size), pixels.data(), stride);
        decodeJpegRegion(*index, shrinkLog2, QRect(size.width() - 1, size.height() - 1, 1, 1), pixels.data(),
                         stride);
    }
}

void decode(const QByteArray& data) {
    const char* reader = LUMENO_FUZZ_READER;
    if (std::strcmp(reader, "ani") == 0) {
        AnimatedCursor::fromBytes(data);
    } else if (std::strcmp(reader, "emf") == 0) {
        renderEmf(data);
    } else if (std::strcmp(reader, "wmf") == 0) {
        renderWmf(data);
    } else if (std::strcmp(reader, "apng") == 0) {
        decodeApng(data);
    } else if (std::strcmp(reader, "dds") == 0) {
        decodeDds(data);
    } else if (std::strcmp(reader, "jng") == 0) {
        decodeJng(data);
    } else if (std::strcmp(reader, "mng") == 0) {
        decodeMng(data);
    } else if (std::strcmp(reader, "netpbm") == 0) {
        decodeNetpbm(data);
    } else if (std::strcmp(reader, "ora") == 0) {
        decodeOra(data);
    } else if (std::strcmp(reader, "oxo") == 0) {
        decodeOxo(data);
    } else if (std::strcmp(reader, "pcx") == 0) {
        decodePcx(data);
    } else if (std::strcmp(reader, "pdn") == 0) {
        decodePdn(data);
    } else if (std::strcmp(reader, "psd") == 0) {
        decodePsd(data);
    } else if (std::strcmp(reader, "tga") == 0) {
        decodeTga(data);
    } else if (std::strcmp(reader, "pe") == 0) {
        readIcons(data);
    } else if (std::strcmp(reader, "ico") == 0) {
        readIcons(data);
        decodeIconImage(data);
    } else if (std::strcmp(reader, "dib") == 0) {
        decodeFuzzedBitmap(data);
    } else if (std::strcmp(reader, "heif") == 0) {
        decodeHeif(data);
    } else if (std::strcmp(reader, "jpegindex") == 0) {
        indexJpeg(data);
    } else if (std::strcmp(reader, "jxl") == 0) {
        // What was read is written again, as a converted JPEG XL would be, its profile kept.
        const ProfiledPicture read = decodeJxl(data);
        if (read.picture.width() * read.picture.height() <= 4096) {
            encodeJxlBytes(read.picture, JxlOptions{}, JxlMetadata{{}, {}, read.iccProfile});
        }
    }
}

} // namespace

// Metafile text needs fonts, and fonts need a GUI application (offscreen: no display).
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    // Font caches are filled once per process; fill them now, not during the first input.
    QImage warm(8, 8, QImage::Format_ARGB32);
    QPainter painter(&warm);
    painter.drawText(0, 8, QStringLiteral("x"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // Small pictures only: the fuzzer looks for faults, not for memory limits.
    setPixelBudget(4'000'000);
    const QByteArray data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    try {
        decode(data);
    } catch (const std::exception&) {
        // A refused file is the right answer to a hostile one.
    }
    return 0;
}
