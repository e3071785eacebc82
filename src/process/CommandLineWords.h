#pragma once

#include <QString>
#include <QStringList>

namespace lumeno::process {

// Tools are started from an argument vector, but the words they receive are those a Windows
// command line would give them: the executable and each argument joined with single spaces (a
// word is put in double quotes when it holds a space and no double quote), then split again by
// the Microsoft C runtime's rules. So a path with spaces stays one word, and an argument that
// carries its own quotes is split as the tool's command line would split it.

// The joined command line.
QString joinCommandLine(const QString& executable, const QStringList& arguments);

// The words of a command line as the Microsoft C runtime splits it; the first is the program.
QStringList splitCommandLineMsvc(const QString& commandLine);

// The arguments (without the program) the tool receives for `arguments`.
QStringList toolWords(const QString& executable, const QStringList& arguments);

} // namespace lumeno::process
