#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace lumeno::batch {

// The list of files a rename run hands to the metadata tool through "-@": one path per line,
// lines ended by CR LF, in the file name encoding, no byte-order mark. The tool reads each line
// as an argument, so a line is written such that it can only be a file name: a relative path
// gets "./" in front (so no line starts with "-", "#" or a blank), and a path holding a line
// break is written as the tool's escaped C string line. (The tool's C string lines turn "$" and
// "@" into "\$" and "\@", so a name with a line break and one of those is not found; the tool
// says so in its summary.)
QByteArray fileListBytes(const QStringList& entries);

// Writes the list into a new file of its own in `tempDir` (created when missing) and returns its
// path; every run has its own file, so runs that overlap do not overwrite each other's list.
// Throws core::UserError when the file cannot be written.
QString writeFileList(const QString& tempDir, const QStringList& entries);

} // namespace lumeno::batch
