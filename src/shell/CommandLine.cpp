/*
 * Turns the program's arguments into a set of options and supplies the usage and version texts. A
 * single pass gathers the flags, the file given by an option and the bare names. Which file opens
 * is settled only after that pass, because an option or --reuse may follow the names it affects.
 * Nothing is printed here; results go back to the caller.
 */
#include "CommandLine.h"

namespace lumeno::shell {

CommandLineOptions parseCommandLine(const QStringList& arguments) {
    CommandLineOptions options;
    bool fileOption = false;
    QStringList bare;
    // Each call overwrites the last, so the final file option wins. The flag records that one was
    // given, so `--file=` counts even with an empty name.
    auto takeFile = [&](const QString& file) {
        fileOption = true;
        options.file = file;
    };
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg == QLatin1String("-d") || arg == QLatin1String("--debug")) {
            options.debug = true;
        } else if (arg == QLatin1String("-h") || arg == QLatin1String("--help")) {
            options.help = true;
        } else if (arg == QLatin1String("--version")) {
            options.version = true;
        } else if (arg == QLatin1String("--reuse")) {
            options.reuse = true;
        } else if (arg == QLatin1String("-f")) {
            // The next argument is taken whatever it looks like, even `--reuse`; a trailing -f is
            // ignored.
            if (i + 1 < arguments.size()) {
                takeFile(arguments[++i]);
            }
        } else if (arg.startsWith(QLatin1String("--file="))) {
            takeFile(arg.mid(7));
        } else if (arg.startsWith(QLatin1String("--filename="))) {
            takeFile(arg.mid(11));
        } else if (arg == QLatin1String("--")) {
            // Names after -- may start with a dash.
            bare << arguments.mid(i + 1);
            break;
        } else if (!arg.startsWith(QLatin1Char('-')) && !arg.isEmpty()) {
            bare << arg;
        }
    }
    if (options.reuse) {
        options.files = fileOption ? QStringList{options.file} + bare : bare;
        // Emptied so that names already in files are not also listed as ignored: `--reuse a b`
        // gives files a and b, file a.
        bare.clear();
        if (!fileOption && !options.files.isEmpty()) {
            options.file = options.files.front();
        }
        fileOption = fileOption || !options.files.isEmpty();
    }
    if (fileOption) {
        options.hasFile = true;
        options.ignoredFiles = bare;
    } else if (!bare.isEmpty()) {
        options.hasFile = true;
        options.file = bare.takeFirst();
        options.ignoredFiles = bare;
    }
    return options;
}

QString commandLineUsage() {
    return QStringLiteral("usage: lumeno2 [options] [FILE]\n"
                          "       lumeno2 --reuse FILE...\n"
                          "Shows, organises and converts pictures.\n"
                          "\n"
                          "  FILE                 open this file in the image view\n"
                          "  -f FILE, --file=FILE, --filename=FILE\n"
                          "                       the same; it wins over a bare FILE\n"
                          "  --reuse FILE...      hand the files to the window already open, if one\n"
                          "                       is (and the settings allow it), else open them here\n"
                          "  -d, --debug          print diagnostic lines on standard output\n"
                          "  -h, --help           show this help and end\n"
                          "  --version            show the version and end");
}

QString versionLine() {
    return QStringLiteral("lumeno2 " LUMENO_VERSION);
}

} // namespace lumeno::shell
