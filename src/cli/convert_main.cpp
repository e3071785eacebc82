#include "ConvertCommand.h"
#include "ThumbnailCommand.h"
#include "core/IniFile.h"
#include "core/Paths.h"
#include "core/RuntimeFolder.h"
#include "core/Translation.h"
#include "imaging/DecodeFidelity.h"
#include "imaging/VipsImages.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <csignal>
#include <cstdio>
#include <malloc.h>
#include <unistd.h>

namespace {

std::atomic<bool> interrupted{false};

// Ctrl+C stops taking new files; those under way finish, so no half-written file is left.
void onInterrupt(int) {
    interrupted = true;
}

// One thumbnail for a file manager: the status says whether it was written; nothing is printed
// unless it fails.
int makeThumbnail(const QStringList& arguments, const lumeno::cli::ConvertOptions& options) {
    lumeno::cli::ThumbnailRequest request;
    QString error = lumeno::cli::parseThumbnailArguments(arguments, request);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "lumeno2-convert: %s\nTry lumeno2-convert --help.\n",
                     error.toLocal8Bit().constData());
        return lumeno::cli::kExitBadArguments;
    }
    // The viewer's [Picture] AutoOrient; a settings file the sandbox of a file manager hides
    // leaves the defaults.
    lumeno::imaging::setDecodeFidelity(
        lumeno::imaging::readDecodeFidelity(lumeno::core::IniFile(options.cfgFile)));
    error = lumeno::cli::writeThumbnail(request, options.registryFile);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "lumeno2-convert: %s\n", error.toLocal8Bit().constData());
        return lumeno::cli::kExitSomeFailed;
    }
    return lumeno::cli::kExitAllConverted;
}

} // namespace

int main(int argc, char** argv) {
    lumeno::imaging::prepareVipsEnvironment(argv[0]);
    // Every file needs the same few large buffers (file bytes, decoded and resampled picture).
    // Kept in the heap they are reused from one file to the next; as fresh mappings each one
    // would be faulted in and zeroed by the kernel again, which costs more than the resize.
    mallopt(M_MMAP_THRESHOLD, 512 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
    // Text watermarks and SVG input need a GUI application object; offscreen needs no display.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const lumeno::core::RuntimeFolder runtimeFolder;
    QGuiApplication app(argc, argv);
    // The help and the messages in the desktop's language (or the one the settings force).
    lumeno::core::installTranslations(lumeno::core::interfaceLocale(lumeno::core::languageSetting(
                                          lumeno::core::configFileFor(lumeno::core::computeCfgDir()))),
                                      lumeno::core::translationsFolder(lumeno::core::programDir()));
    lumeno::cli::ConvertOptions options = lumeno::cli::ConvertOptions::programDefaults();
    // The registry of the program folder, wherever the command is started from.
    options.registryFile = QCoreApplication::applicationDirPath() + QStringLiteral("/lqformats.ini");
    if (lumeno::cli::asksForThumbnail(app.arguments().mid(1))) {
        return makeThumbnail(app.arguments().mid(1), options);
    }
    // Progress is for a person watching; a log or a pipe gets it only when asked for.
    options.progress = isatty(STDERR_FILENO) != 0;
    const QString error = lumeno::cli::parseConvertArguments(app.arguments().mid(1), options);
    if (!error.isEmpty()) {
        const QString hint =
            QCoreApplication::translate("lumeno::cli::ConvertCommand", "Try lumeno2-convert --help.");
        std::fprintf(stderr, "lumeno2-convert: %s\n%s\n", error.toLocal8Bit().constData(),
                     hint.toLocal8Bit().constData());
        return lumeno::cli::kExitBadArguments;
    }
    if (options.help || options.version) {
        const QString text = options.help ? lumeno::cli::convertUsage() : lumeno::cli::convertVersion();
        std::printf("%s\n", text.toLocal8Bit().constData());
        return lumeno::cli::kExitAllConverted;
    }
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
    return lumeno::cli::runConvert(options, stdout, stderr, interrupted);
}
