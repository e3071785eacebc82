#pragma once

#include "batch/ConversionRun.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdio>
#include <optional>

namespace lumeno::cli {

// The command line's choices; everything else comes from the settings file as the batch
// window's run reads it. A default-constructed value converts to PNG without a settings file
// (every stored value at the run's default); the program starts from programDefaults().
struct ConvertOptions {
    QString outDir;                         // empty: the current folder
    QString format = QStringLiteral("png"); // empty: the stored ImageFormat_Save
    batch::ResizeOptions resize{0};         // mode 0 keeps the size
    std::optional<QString> text;            // draws the text watermark with this text
    QString watermark;                      // draws the picture watermark from this file
    std::optional<int> quality;
    int threads = 0;
    std::optional<int> memoryMegabytes; // 0: every core
    bool progress = false;              // the program sets it when standard error is a terminal
    bool quiet = false;                 // no log lines and no progress; problems are still told
    QSize svgSize;                      // invalid: SVG at its own size
    QString cfgFile;                    // empty: none, the run's defaults
    QString registryFile = QStringLiteral("lqformats.ini");
    bool stopOnError = false;       // end at an unreadable file, as the batch window does
    bool strip = false;             // write no metadata (EXIF, XMP, IPTC, colour profile)
    bool uprightLosslessly = false; // JPEG to JPEG turned upright in the DCT domain
    bool help = false;              // print the usage and end
    bool version = false;           // print the version and end
    QStringList files;

    // The stored format and the user's Lumeno2.cfg.
    static ConvertOptions programDefaults();
};

// Exit statuses.
inline constexpr int kExitAllConverted = 0;
inline constexpr int kExitSomeFailed = 1;
inline constexpr int kExitBadArguments = 2;

// Parses the arguments after the program name; returns an error text, empty when all is well
// (--help and --version need no input files).
QString parseConvertArguments(const QStringList& arguments, ConvertOptions& options);

// Runs the batch conversion over the files, printing the batch log lines on `output` and
// progress on `errors`. Returns the exit status: 0 when every file was written, 1 when any
// failed or the run ended early (undecodable entry, cancel), 2 for a bad format.
int runConvert(const ConvertOptions& options, std::FILE* output, std::FILE* errors,
               const std::atomic<bool>& cancel);
int runConvert(const ConvertOptions& options, std::FILE* output, std::FILE* errors);

QString convertUsage();
QString convertVersion();

} // namespace lumeno::cli
