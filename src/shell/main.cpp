#include "LumenoApplication.h"
#include "MainWindow.h"
#include "StartUp.h"
#include "core/AppState.h"
#include "core/RuntimeFolder.h"

#include <QStringList>
#include <cstdio>

int main(int argc, char** argv) {
    using namespace lumeno::shell;
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const CommandLineOptions options = parseCommandLine(arguments);
    if (options.help || options.version) {
        const QString text = options.help ? commandLineUsage() : versionLine();
        std::printf("%s\n", text.toLocal8Bit().constData());
        return 0;
    }
    if (!displayAvailable()) {
        std::fputs("lumeno2: no display to show windows on (DISPLAY is not set).\n"
                   "Start it inside a desktop session, or on a virtual one: xvfb-run -a scripts/run\n",
                   stderr);
        return 2;
    }
    const lumeno::core::RuntimeFolder runtimeFolder;
    LumenoApplication app(argc, argv);
    if (options.reuse && handOverToRunningCopy(options)) {
        return 0;
    }
    lumeno::core::AppState state;
    auto mainWindow = startUp(options, state);
    return app.exec();
}
