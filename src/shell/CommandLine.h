#pragma once

#include <QString>
#include <QStringList>

namespace lumeno::shell {

struct CommandLineOptions {
    bool debug = false;
    bool hasFile = false;
    QString file;
};

// "-d" / "--debug"; "-f PATH", "--file=PATH" and "--filename=PATH". Anything else, bare file
// names included, is ignored. `arguments` starts with the program name.
CommandLineOptions parseCommandLine(const QStringList& arguments);

} // namespace lumeno::shell
