#include "CommandLine.h"

namespace lumeno::shell {

CommandLineOptions parseCommandLine(const QStringList& arguments) {
    CommandLineOptions options;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg == QLatin1String("-d") || arg == QLatin1String("--debug")) {
            options.debug = true;
        } else if (arg == QLatin1String("-f")) {
            if (i + 1 < arguments.size()) {
                options.hasFile = true;
                options.file = arguments[++i];
            }
        } else if (arg.startsWith(QLatin1String("--file="))) {
            options.hasFile = true;
            options.file = arg.mid(7);
        } else if (arg.startsWith(QLatin1String("--filename="))) {
            options.hasFile = true;
            options.file = arg.mid(11);
        }
    }
    return options;
}

} // namespace lumeno::shell
