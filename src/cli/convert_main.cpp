#include "ConvertCommand.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    // SVG rendering needs a GUI application object; the offscreen platform needs no display.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    lumeno::cli::ConvertOptions options;
    // The registry of the program folder, wherever the command is started from.
    options.registryFile = QCoreApplication::applicationDirPath() + QStringLiteral("/lqformats.ini");
    const QString error = lumeno::cli::parseConvertArguments(app.arguments().mid(1), options);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "lumeno2-convert: %s\n%s\n", error.toLocal8Bit().constData(),
                     lumeno::cli::convertUsage().toLocal8Bit().constData());
        return 2;
    }
    return lumeno::cli::runConvert(options, stdout, stderr);
}
