#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace lumeno::batch {

// The list of files a rename run hands to the metadata tool through "-@": one path per line,
// lines ended by CR LF, in the file name encoding, no byte-order mark. The tool reads each line
// as an argument, so a line is written such that it can only be a file name: a relative path
// that would start with "-", "#" or a blank gets "./" in front, and a path holding a line break
// is written as the tool's escaped C string line.
QByteArray fileListBytes(const QStringList& entries);

// Writes the list into a new file of its own in `tempDir` (created when missing) and returns its
// path; every run has its own file, so runs that overlap do not overwrite each other's list.
// Throws app::UserError when the file cannot be written.
QString writeFileList(const QString& tempDir, const QStringList& entries);

} // namespace lumeno::batch
