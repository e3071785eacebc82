#pragma once

#include <QString>
#include <QStringList>
#include <ostream>

// Readable values in test failures.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace lumeno::test {

// A small picture file (the format from the extension) tagged by ExifTool itself with the
// given assignments, such as "-Model=Cam" or "-Flash#=25". Fails the test when ExifTool fails.
QString makeTaggedPicture(const QString& path, const QStringList& assignments);

// The program folder's metadata tool.
QString exifToolInProgramFolder();

} // namespace lumeno::test
