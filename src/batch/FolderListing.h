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

// One entry of the drive list: a mounted volume as "ROOT [NAME]", NAME being its label or, when
// it has none, its file system type.
struct DriveEntry {
    QString rootPath;
    QString caption;
};
QList<DriveEntry> driveEntries();

} // namespace lumeno::batch
