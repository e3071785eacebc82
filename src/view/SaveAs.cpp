#include "SaveAs.h"

#include "BusyWork.h"
#include "core/AtomicFile.h"
#include "core/Dialogs.h"
#include "core/ErrorReport.h"
#include "core/IniFile.h"
#include "core/UserError.h"
#include "imaging/codecs/Transparency.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

namespace lumeno::view {

namespace {

// The picture as the toolkit's writers should see it: without an alpha channel when every pixel
// is opaque, so an ordinary photo is not written with a fourth channel of 255s.
QImage withoutUnusedAlpha(const QImage& picture) {
    if (!picture.hasAlphaChannel()) {
        return picture;
    }
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    return imaging::codecs::anyTransparent(argb) ? picture : argb.convertToFormat(QImage::Format_RGB32);
}

// Writes with one of the toolkit's own image writers, atomically, with the metadata stored.
void writeWithToolkit(const QImage& picture, const QString& fileName, const char* format,
                      const imaging::PictureMetadata& metadata) {
    const QImage written = withoutUnusedAlpha(picture);
    core::writeFileAtomically(fileName, [&](const QString& tempPath) {
        QImageWriter writer(tempPath, format);
        if (!writer.write(written)) {
            throw core::UserError(
                QStringLiteral("Cannot write \"%1\": %2").arg(fileName, writer.errorString()));
        }
        if (metadata.isEmpty()) {
            return true;
        }
        imaging::writeMetadataInto(tempPath, metadata);
        QFile file(tempPath);
        if (!file.open(QIODevice::ReadWrite)) {
            return false;
        }
        const QByteArray profiled = imaging::withIccProfile(file.readAll(), metadata);
        return file.seek(0) && file.resize(0) && file.write(profiled) == profiled.size();
    });
}

} // namespace

const QList<SaveAsFormat>& saveAsFormats() {
    static const QList<SaveAsFormat> formats = {
        {1, "AVIF", "*.avif", 8},
        {2, "Bitmap", "*.bmp", -1},
        {3, "JPEG", "*.jpg", 1},
        {4, "Portable Bitmap", "*.pbm", 9},
        {5, "PCX", "*.pcx", 3},
        {6, "Portable GrayMap", "*.pgm", 10},
        {7, "Portable Network Graphic", "*.png", -1},
        {8, "Portable PixMap", "*.ppm", -1},
        {9, "Truevision TGA", "*.tga", 6},
        {10, "Tagged Image File Format", "*.tif", -1},
        {11, "WebP", "*.webp", 7},
        {12, "Graphics Interchange Format", "*.gif", -1},
        {13, "JPEG Network Graphics File Format", "*.jng", 13},
        {14, "Multiple Network Graphics File Format", "*.mng", 11},
        {15, "DirectDraw Surface File Format", "*.dds", 12},
        {16, "JPEG XL", "*.jxl", 14},
    };
    return formats;
}

QString saveAsFilter() {
    QStringList filters;
    for (const SaveAsFormat& f : saveAsFormats()) {
        filters << QStringLiteral("%1 (%2)").arg(QLatin1String(f.filterName), QLatin1String(f.pattern));
    }
    return filters.join(QStringLiteral(";;"));
}

int saveAsFilterIndex(const QString& selectedFilter) {
    for (const SaveAsFormat& f : saveAsFormats()) {
        const QString full =
            QStringLiteral("%1 (%2)").arg(QLatin1String(f.filterName), QLatin1String(f.pattern));
        if (selectedFilter == full || selectedFilter == QLatin1String(f.filterName)) {
            return f.filterIndex;
        }
    }
    return 0;
}

FormatOptionsDialog* saveAsOptionsDialog(int filterIndex, const FormatDialogs& dialogs) {
    switch (filterIndex) {
    case 3:
        return dialogs.jpeg();
    case 4:
    case 6:
    case 8:
        return dialogs.pnm();
    case 11:
        return dialogs.webp();
    case 13:
        return dialogs.jng();
    case 14:
        return dialogs.mng();
    case 16:
        return dialogs.jxl();
    default:
        return nullptr;
    }
}

QString saveAsStartName(const QString& shownFile) {
    if (shownFile.isEmpty()) {
        return {};
    }
    const QFileInfo file(shownFile);
    return QDir(file.absolutePath()).filePath(file.completeBaseName());
}

void writeSaveAs(int filterIndex, const QImage& picture, const QString& fileName,
                 const imaging::FormatOptions& options, const imaging::PictureMetadata& metadata) {
    if (picture.isNull()) {
        throw core::UserError(QStringLiteral("There is no picture to save."));
    }
    switch (filterIndex) {
    case 2:
        writeWithToolkit(picture, fileName, "bmp", {});
        return;
    case 7:
        writeWithToolkit(picture, fileName, "png", metadata);
        return;
    case 8:
        // The writer chooses the depth.
        imaging::encodeByName(QStringLiteral("pnm"), picture, fileName, options);
        return;
    case 10:
        if (QImageWriter::supportedImageFormats().contains("tiff")) {
            writeWithToolkit(picture, fileName, "tiff", metadata);
        } else {
            imaging::encodeBatchFormat(5, picture, fileName, options, metadata);
        }
        return;
    case 12:
        imaging::encodeByName(QStringLiteral("gif"), picture, fileName, options);
        return;
    default:
        break;
    }
    for (const SaveAsFormat& f : saveAsFormats()) {
        if (f.filterIndex == filterIndex && f.batchIndex >= 0) {
            imaging::encodeBatchFormat(f.batchIndex, picture, fileName, options, metadata);
            return;
        }
    }
    throw core::UserError(QStringLiteral("Save-as format %1 does not exist.").arg(filterIndex));
}

QString saveShownPictureAs(QWidget* parent, const QImage& picture, const QString& shownFile,
                           const FormatDialogs& dialogs, const QString& settingsFile) {
    QString selected = saveAsFilter().split(QStringLiteral(";;")).value(2); // "JPEG" preselected
    const QString fileName = core::Dialogs::current().saveFileName(
        parent, QStringLiteral("Save as"), saveAsStartName(shownFile), saveAsFilter(), &selected);
    if (fileName.isEmpty()) {
        return {};
    }
    const int index = saveAsFilterIndex(selected);
    if (FormatOptionsDialog* dialog = saveAsOptionsDialog(index, dialogs)) {
        dialog->exec();
    }
    // The stored options, whether the dialog ended with OK or Cancel.
    const imaging::FormatOptions options = imaging::readFormatOptions(core::IniFile(settingsFile));
    // A large picture takes seconds to encode; the window must not freeze meanwhile.
    // The shown file's metadata goes along: the picture is shown upright and in sRGB, so the
    // orientation becomes 1 and the profile sRGB's.
    const imaging::PictureMetadata metadata =
        shownFile.isEmpty()
            ? imaging::PictureMetadata()
            : imaging::metadataForOutput(imaging::readPictureMetadata(shownFile), picture.size(), false);
    const std::optional<QString> failure =
        runWhileBusy(parent, QStringLiteral("Saving..."), [index, picture, fileName, options, metadata] {
            writeSaveAs(index, picture, fileName, options, metadata);
        });
    if (failure) {
        core::reportError(*failure);
        return {};
    }
    return fileName;
}

} // namespace lumeno::view
