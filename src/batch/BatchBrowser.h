#pragma once

#include <QString>
#include <QStringList>

namespace lumeno::batch {

// The file browser's mask in conversion mode: [BatchConverter] Conversion of the format file,
// wildcard patterns separated by ";" (default "*.JPG;*.PNG"). Every other mode shows "*".
QStringList conversionMask(const QString& formatFile);

// The files (hidden ones included, no folders) of `folder` that match one of the patterns,
// ignoring case, in the browser's order: files without a type (no extension) first, then by
// name ignoring case. Full paths.
QStringList browserFiles(const QString& folder, const QStringList& patterns);

// The size the font dialog's choice stores: the point size when it is not 0, otherwise the
// size from the pixel height h and the pixels per inch p as -h × 72 / p (h negative for a
// character height, as the toolkit reports it; a positive h counts the same), rounded to the
// nearest integer with ties to even.
int fontSizeFromDialog(int pointSize, int pixelHeight, double pixelsPerInch);

// One entry of the drive list: a mounted volume as "ROOT [NAME]", NAME being its label or, when
// it has none, its file system type.
struct DriveEntry {
    QString rootPath;
    QString caption;
};
QList<DriveEntry> driveEntries();

} // namespace lumeno::batch
