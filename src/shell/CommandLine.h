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
    QStringList ignoredFiles; // bare names after the one opened, for the trace
};

// "-d" / "--debug"; "-f PATH", "--file=PATH" and "--filename=PATH"; a bare file name opens as
// "-f" does (file managers start the program that way), the first one only, and "-f" wins over
// it; "-h" / "--help" and "--version". Other options are ignored. `arguments` starts with the
// program name.
CommandLineOptions parseCommandLine(const QStringList& arguments);

QString commandLineUsage();
QString versionLine();

} // namespace lumeno::shell
