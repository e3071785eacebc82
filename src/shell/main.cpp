/*
 * Runs the program from its arguments to its exit code. The command line and the display are
 * checked before a Qt application object exists, because they decide which kind is made: a console
 * one to print text, or the full one for windows.
 */
#include "LumenoApplication.h"
#include "MainWindow.h"
#include "StartUp.h"
#include "core/AppState.h"
#include "core/Paths.h"
#include "core/RuntimeFolder.h"
#include "core/Translation.h"
#include "imaging/VipsImages.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv) {
    lumeno::imaging::prepareVipsEnvironment(argv[0]);
    using namespace lumeno::shell;
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const CommandLineOptions options = parseCommandLine(arguments);
    const bool display = displayAvailable();
    if (options.help || options.version || !display) {
        // What is printed is in the windows' language.
        const QCoreApplication app(argc, argv);
        lumeno::core::installTranslations(lumeno::core::interfaceLocale(lumeno::core::languageSetting(
                                              lumeno::core::configFileFor(lumeno::core::computeCfgDir()))),
                                          lumeno::core::translationsFolder(lumeno::core::programDir()));
        // Help and version need no display, so they still print and return 0 without one.
        if (!display && !options.help && !options.version) {
            const QString text = QCoreApplication::translate(
                "lumeno::shell::CommandLine",
                "lumeno2: no display to show windows on (DISPLAY is not set).\n"
                "Start it inside a desktop session, or on a virtual one: xvfb-run -a scripts/run\n");
            std::fputs(text.toLocal8Bit().constData(), stderr);
            return 2;
        }
        // Help wins when both are asked for.
        const QString text = options.help ? commandLineUsage() : versionLine();
        std::printf("%s\n", text.toLocal8Bit().constData());
        return 0;
    }
    // Declared before the application, so it is destroyed after it.
    const lumeno::core::RuntimeFolder runtimeFolder;
    LumenoApplication app(argc, argv);
    if (options.reuse && handOverToRunningCopy(options)) {
        return 0;
    }
    lumeno::core::AppState state;
    // Held until the event loop ends; declared last, the window is destroyed before the state and
    // the application it uses.
    auto mainWindow = startUp(options, state);
    return app.exec();
}
