#pragma once

#include "FormatOptionDialogs.h"
#include "imaging/OutputFormats.h"

#include <QImage>
#include <QString>
#include <QStringList>

class QWidget;

namespace lumeno::view {

// The image view's "Save as": the save dialog's filter list (index 3, "JPEG", preselected), the
// option dialog shown for the chosen filter, and the writer, all from the output format table's
// save-as columns. The name gets the chosen format's extension (imaging::fileNameForFormat).

// The filter list for Dialogs::saveFileName ("AVIF (*.avif);;Bitmap (*.bmp);;…").
QString saveAsFilter();

// The 1-based index of a filter as the save dialog returns it; 0 when unknown.
int saveAsFilterIndex(const QString& selectedFilter);

// The option dialog shown before writing, nullptr for formats without options.
FormatOptionsDialog* saveAsOptionsDialog(int filterIndex, const FormatDialogs& dialogs);

// The name written for `name` typed with the filter `selectedFilter` chosen: with that format's
// extension (imaging::fileNameForFormat); unchanged for a filter that names no format.
QString saveAsFileName(const QString& name, const QString& selectedFilter);

// Where the save dialog starts: the folder of the shown picture's file with its name, the
// extension of the filter `selectedFilter` in place of its own; empty when the picture has no file.
QString saveAsStartName(const QString& shownFile, const QString& selectedFilter);

// Writes `picture` with the writer of the filter and `options`, atomically. Throws UserError.
// The toolkit's writers (BMP, PNG, TIFF) get no alpha channel for a picture without
// transparency.
void writeSaveAs(int filterIndex, const QImage& picture, const QString& fileName,
                 const imaging::FormatOptions& options, const imaging::PictureMetadata& metadata = {});

// The whole command (the image view's save-as button): save dialog (starting at
// saveAsStartName of `shownFile`, its name following the filter chosen; the name returned gets
// the chosen format's extension, and a file that only then turns out to exist is replaced only
// after the user agrees), options dialog (whose stored options are used whether it
// ended with OK or Cancel), then the write, off the user-interface thread while the window
// shows that it is busy. A write that fails is reported in the error box. Returns the written
// name, empty when the user cancelled the save dialog or the write failed.
QString saveShownPictureAs(QWidget* parent, const QImage& picture, const QString& shownFile,
                           const FormatDialogs& dialogs, const QString& settingsFile);

} // namespace lumeno::view
