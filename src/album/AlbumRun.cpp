#include "AlbumRun.h"

#include "AssetArchive.h"
#include "LocationData.h"
#include "OrderedPipeline.h"
#include "ReplaceFile.h"
#include "core/AtomicFile.h"
#include "core/UserError.h"
#include "imaging/Resampler.h"
#include "imaging/ScaledDecode.h"
#include "imaging/codecs/JpegCodec.h"
#include "imaging/codecs/PngCodec.h"
#include "imaging/codecs/WebpCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <thread>
#include <unistd.h>

namespace lumeno::album {

QSize thumbnailSizeFor(QSize source) {
    if (source.width() <= 0 || source.height() <= 0) {
        return {};
    }
    const double height = std::nearbyint(double(kThumbnailWidth) * source.height() / source.width());
    return {kThumbnailWidth, std::max(1, static_cast<int>(height))};
}

bool copyFileReplacing(const QString& source, const QString& target) {
    try {
        QFile in(source);
        if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            return false;
        }
        core::writeFileAtomically(target, [&](const QString& tempPath) {
            QFile out(tempPath);
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
                return false;
            }
            // In the kernel where it can (no trip through our memory), by hand where it cannot.
            qint64 left = in.size();
            while (left > 0) {
                const ssize_t moved =
                    ::copy_file_range(in.handle(), nullptr, out.handle(), nullptr, size_t(left), 0);
                if (moved <= 0) {
                    break;
                }
                left -= moved;
            }
            if (left == 0) {
                return true;
            }
            if (!in.seek(in.size() - left) || !out.seek(out.size())) {
                return false;
            }
            QByteArray chunk;
            while (!(chunk = in.read(1 << 20)).isEmpty()) {
                if (out.write(chunk) != chunk.size()) {
                    return false;
                }
            }
            return in.error() == QFileDevice::NoError && out.flush();
        });
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QImage makeThumbnail(const QString& sourceFile, int resampleThreads) {
    // Thumbnails stand upright as the browser shows the full picture, whatever the viewer's
    // choice: the decode turns them (and converts their colours to sRGB).
    imaging::DecodeFidelity fidelity = imaging::decodeFidelity();
    fidelity.autoOrient = true;
    const imaging::ScaledPicture decoded =
        imaging::decodeScaledFor(sourceFile, QSize(kThumbnailWidth, 0), fidelity);
    const QSize size = thumbnailSizeFor(decoded.fullSize);
    return imaging::resampleLanczos3(decoded.picture, size.width(), size.height(), resampleThreads);
}

void writeThumbnail(const QImage& thumbnail, const QString& sourceFile, const QString& thumbFolder) {
    const QString name = thumbnailNameFor(sourceFile);
    if (name.isEmpty()) {
        return;
    }
    if (thumbFolder.isEmpty()) {
        throw core::UserError(QStringLiteral("No output folder."));
    }
    const QString path = QDir(thumbFolder).filePath(name);
    if (name.endsWith(QLatin1String(".jpg"))) {
        imaging::codecs::encodeJpeg(thumbnail, path, 95);
    } else if (name.endsWith(QLatin1String(".png"))) {
        imaging::codecs::encodePng(thumbnail, path);
    } else {
        imaging::codecs::encodeWebp(thumbnail, path, {90.0f, false});
    }
}

bool runAlbum(const AlbumInputs& inputs, const std::function<void(const QString&)>& log) {
    // An empty folder text would otherwise mean the current folder, the program's own.
    const bool haveFolder = !inputs.outputFolder.trimmed().isEmpty();
    const QDir output(inputs.outputFolder);

    log(QStringLiteral("Starting..."));
    log(QStringLiteral("Copy files..."));
    const QString thumbFolder = haveFolder ? output.filePath(QStringLiteral("thumb")) : QString();
    const int cores =
        inputs.threads > 0 ? inputs.threads : int(std::max(1u, std::thread::hardware_concurrency()));
    try {
        // Decoding and resampling run on every core from the start, alongside the copies; the
        // writes follow in list order here, so a source that fails stops the run with no
        // thumbnail after it written, and the log reads as if each step ran on its own.
        orderedParallelFor<QImage>(
            int(inputs.sourceFiles.size()), cores, 2 * cores,
            [&](int i) { return makeThumbnail(inputs.sourceFiles[i], 1); },
            [&](int i, QImage thumbnail) {
                writeThumbnail(thumbnail, inputs.sourceFiles[i], thumbFolder);
                return true;
            },
            [&] {
                LocationRemover locations(inputs.exifToolPath);
                for (const QString& file : inputs.sourceFiles) {
                    const QString name = QFileInfo(file).fileName();
                    const QString copy = output.filePath(QStringLiteral("images/") + name);
                    const bool ok = haveFolder && copyFileReplacing(file, copy);
                    QString status = ok ? QStringLiteral(" Status: OK") : QStringLiteral(" Status: Error");
                    if (ok && inputs.removeLocation && !locations.remove(copy)) {
                        QFile::remove(copy); // never published still telling where it was taken
                        status = QStringLiteral(" Status: Error (location data not removed)");
                    }
                    log(QStringLiteral("Copy: ") + name + status);
                }
                log(QStringLiteral("Create Thumbnails..."));
                if (haveFolder) {
                    output.mkdir(QStringLiteral("thumb")); // a failure shows up as failed writes
                }
            });
    } catch (const std::exception&) {
        return false;
    }
    log(QStringLiteral("Thumbnails created..."));

    try {
        if (!haveFolder) {
            return false;
        }
        extractArchive(inputs.assetArchive, output.absolutePath());
        log(QStringLiteral("Create HTML..."));
        replaceFile(output.filePath(QStringLiteral("index.html")),
                    albumPageBytes(albumPageLines(inputs.page, inputs.sourceFiles)));
        log(QStringLiteral("Web Album created! "));
    } catch (const std::exception&) {
        return false;
    }
    log(QString());
    return true;
}

} // namespace lumeno::album
