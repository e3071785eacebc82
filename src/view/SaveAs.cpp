#include "SaveAs.h"

#include "BusyWork.h"
#include "core/Dialogs.h"
#include "core/ErrorReport.h"
#include "core/IniFile.h"
#include "core/UserError.h"
#include "imaging/codecs/Transparency.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

namespace lumeno::view {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::view::SaveAs)
};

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
    imaging::codecs::writeWithMetadata(fileName, metadata, true, [&](const QString& tempPath) {
        QImageWriter writer(tempPath, format);
        if (!writer.write(written)) {
            throw core::UserError(Texts::tr("Cannot write \"%1\": %2").arg(fileName, writer.errorString()));
        }
    });
}

// "JPEG (*.jpg)"
QString filterText(const imaging::OutputFormat& format) {
    return QStringLiteral("%1 (*%2)")
        .arg(QLatin1String(format.saveAsFilter), QLatin1String(format.extension));
}

} // namespace

QString saveAsFilter() {
    QStringList filters;
    for (int index = 1; const imaging::OutputFormat* format = imaging::saveAsFormat(index); ++index) {
        filters << filterText(*format);
    }
    return filters.join(QStringLiteral(";;"));
}

int saveAsFilterIndex(const QString& selectedFilter) {
    for (const imaging::OutputFormat& format : imaging::outputFormats()) {
        if (format.saveAsFilter &&
            (selectedFilter == filterText(format) || selectedFilter == QLatin1String(format.saveAsFilter))) {
            return format.saveAsIndex;
        }
    }
    return 0;
}

FormatOptionsDialog* saveAsOptionsDialog(int filterIndex, const FormatDialogs& dialogs) {
    return dialogs.forFormat(imaging::saveAsFormat(filterIndex));
}

QString saveAsFileName(const QString& name, const QString& selectedFilter) {
    const imaging::OutputFormat* format = imaging::saveAsFormat(saveAsFilterIndex(selectedFilter));
    return format ? imaging::fileNameForFormat(name, *format) : name;
}

QString saveAsStartName(const QString& shownFile, const QString& selectedFilter) {
    if (shownFile.isEmpty()) {
        return {};
    }
    const QFileInfo file(shownFile);
    return saveAsFileName(QDir(file.absolutePath()).filePath(file.completeBaseName()), selectedFilter);
}

void writeSaveAs(int filterIndex, const QImage& picture, const QString& fileName,
                 const imaging::FormatOptions& options, const imaging::PictureMetadata& metadata) {
    if (picture.isNull()) {
        throw core::UserError(Texts::tr("There is no picture to save."));
    }
    const imaging::OutputFormat* format = imaging::saveAsFormat(filterIndex);
    if (!format) {
        throw core::UserError(Texts::tr("Save-as format %1 does not exist.").arg(filterIndex));
    }
    if (format->toolkitWriter && QImageWriter::supportedImageFormats().contains(format->toolkitWriter)) {
        // BMP carries no metadata; PNG and TIFF get it through exiv2 as from our own writers.
        const bool keepsMetadata = imaging::exiv2WritesFormat(QLatin1String(format->name));
        writeWithToolkit(picture, fileName, format->toolkitWriter,
                         keepsMetadata ? metadata : imaging::PictureMetadata());
        return;
    }
    imaging::encodeOutputFormat(*format, picture, fileName, options, metadata);
}

QString saveShownPictureAs(QWidget* parent, const QImage& picture, const QString& shownFile,
                           const FormatDialogs& dialogs, const QString& settingsFile) {
    QString selected = saveAsFilter().split(QStringLiteral(";;")).value(2); // "JPEG" preselected
    core::Dialogs& ask = core::Dialogs::current();
    const QString typed = ask.saveFileNameFollowingFilter(
        parent, QCoreApplication::translate("SaveAs", "Save as"), saveAsStartName(shownFile, selected),
        saveAsFilter(), &selected, saveAsFileName);
    if (typed.isEmpty()) {
        return {};
    }
    // The dialog asked about replacing the name it returned; a name that differs is asked about here.
    QString fileName = saveAsFileName(typed, selected);
    if (fileName != typed && QFileInfo::exists(fileName) &&
        ask.askYesNo(parent, QCoreApplication::translate("SaveAs", "Save as"),
                     QCoreApplication::translate("SaveAs", "%1 already exists.\nDo you want to replace it?")
                         .arg(QFileInfo(fileName).fileName())) != core::Dialogs::Answer::Yes) {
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
        runWhileBusy(parent, Texts::tr("Saving..."), [index, picture, fileName, options, metadata] {
            writeSaveAs(index, picture, fileName, options, metadata);
        });
    if (failure) {
        core::reportError(*failure);
        return {};
    }
    return fileName;
}

} // namespace lumeno::view
