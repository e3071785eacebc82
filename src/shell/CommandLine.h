#pragma once

#include <QString>
#include <QStringList>

namespace lumeno::shell {

struct CommandLineOptions {
    bool debug = false;
    bool hasFile = false;
    QString file;
    bool help = false;
    bool version = false;
    // "--reuse": the files go to a copy already running, if there is one (the desktop entry
    // starts the program so); every file named is then opened, not only the first.
    bool reuse = false;
    QStringList files;        // with "--reuse": every file named, "-f"'s first
    QStringList ignoredFiles; // bare names after the one opened, for the trace
};

// "-d" / "--debug"; "-f PATH", "--file=PATH" and "--filename=PATH"; a bare file name opens as
// "-f" does (file managers start the program that way), the first one only, and "-f" wins over
// it; "--reuse"; "-h" / "--help" and "--version". Other options are ignored. `arguments` starts with the
// program name.
CommandLineOptions parseCommandLine(const QStringList& arguments);

QString commandLineUsage();
QString versionLine();

} // namespace lumeno::shell
