/*
 * Turns a command line into a batch conversion and its result into an exit status.
 * parseConvertArguments() fills a ConvertOptions and reports the first mistake as a message;
 * runConvert() copies those options into a ConversionJob, connects the job's events to the two
 * streams and hands it to batch::runConversion(). Options that were not given are mostly left
 * unset in the job, so that the stored settings can decide. Log lines go to the output stream,
 * while problems, progress and fatal errors go to the error stream.
 */
#include "ConvertCommand.h"

#include "core/Paths.h"
#include "imaging/OutputFormats.h"

#include <QCoreApplication>
#include <QDir>

namespace lumeno::cli {

namespace {

// The context of the converter's messages in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::cli::ConvertCommand)
};

// Text is converted to the locale's encoding and written with its line end in one call, then
// flushed so that it shows at once even when the stream is a pipe or a file.
void print(std::FILE* stream, const QString& line) {
    const QByteArray bytes = line.toLocal8Bit() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// Both ends of the range are allowed. Text that is not a whole number, is empty or overflows an
// int gives no value, just like a number out of range.
std::optional<int> number(const QString& text, int least, int most) {
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < least || v > most) {
        return std::nullopt;
    }
    return v;
}

// "wh:W:H", "long:N", "short:N" or "percent:P:Q" into the window's resize options.
QString parseResize(const QString& text, batch::ResizeOptions& resize) {
    // An unknown kind is expected to have two parts here; "foo:5" therefore passes the count and
    // is turned down by the last branch below. The count must be checked before parts[1] and
    // parts[2] are read.
    const QStringList parts = text.split(QLatin1Char(':'));
    const QString kind = parts.value(0).toLower();
    const int wanted = (kind == QLatin1String("wh") || kind == QLatin1String("percent")) ? 3 : 2;
    if (parts.size() != wanted) {
        return Texts::tr("--resize takes wh:W:H, long:N, short:N or percent:P:Q");
    }
    const int most = kind == QLatin1String("percent") ? 100 : 100000;
    std::optional<int> a = number(parts[1], 0, most);
    // Kinds with a single number get 0 as a stand-by second value, so one test covers both forms.
    std::optional<int> b = wanted == 3 ? number(parts[2], 0, most) : std::optional<int>(0);
    if (!a || !b) {
        return Texts::tr("--resize: \"%1\" is not a size (0–%2)").arg(text).arg(most);
    }
    // For "percent:50:25" the limit is 100 and the result is mode 4 with 50 and 25. Only the
    // fields of the chosen kind are written, so after a second --resize the numbers of the first
    // may remain, but mode names the last one.
    if (kind == QLatin1String("wh")) {
        resize.mode = 1;
        resize.width = *a;
        resize.height = *b;
    } else if (kind == QLatin1String("long")) {
        resize.mode = 2;
        resize.longSide = *a;
    } else if (kind == QLatin1String("short")) {
        resize.mode = 3;
        resize.shortSide = *a;
    } else if (kind == QLatin1String("percent")) {
        resize.mode = 4;
        resize.percentWidth = *a;
        resize.percentHeight = *b;
    } else {
        return Texts::tr("--resize takes wh:W:H, long:N, short:N or percent:P:Q");
    }
    // An empty string means success, here and in parseConvertArguments().
    return {};
}

} // namespace

// An empty format means that none was asked for: runConvert() then leaves the job's format alone
// and the stored one applies.
ConvertOptions ConvertOptions::programDefaults() {
    ConvertOptions o;
    o.format.clear();
    o.cfgFile = core::configFileFor(core::computeCfgDir());
    return o;
}

// One literal forms a single catalogue entry, so any edit to it also changes the key its
// translations are found by. Keep the ranges and names in step with parseConvertArguments().
QString convertUsage() {
    return Texts::tr(
        "usage: lumeno2-convert [options] FILE...\n"
        "       lumeno2-convert --thumbnail SIZE INPUT OUTPUT\n"
        "Converts every picture the viewer opens (the raster formats, the fallback library's, camera\n"
        "RAW through LibRaw, SVG) into one output format, with the batch window's resize and\n"
        "watermark steps. Outputs are named after the input, with the new extension.\n"
        "\n"
        "  --out DIR            output folder (default: the current folder)\n"
        "  --format NAME|INDEX  bmp jpg png pcx ppm tif tga webp avif pbm pgm mng dds jng jxl, or\n"
        "                       0-14;\n"
        "                       also gif and pnm (a Netpbm pixmap of the writer's depth)\n"
        "                       (default: the stored ImageFormat_Save)\n"
        "  --resize wh:W:H | long:N | short:N | percent:P:Q   (default: keep the size)\n"
        "  --keep-aspect        preserve the aspect ratio\n"
        "  --size W:H           draw SVG input into W x H, aspect ratio kept (default: its own size);\n"
        "                       SVG is drawn on a transparent background\n"
        "  --text STRING        draw the text watermark (other values from [Watermark])\n"
        "  --watermark FILE     draw the picture watermark (placement from [Watermark])\n"
        "  --quality N          the chosen format's quality instead of the stored one\n"
        "  --threads N          threads to use (default: every core)\n"
        "  --memory MB          decoded pixels all threads may hold at once (default: the stored\n"
        "                       Batch_Memory_MB, else a quarter of the memory, at most 4096)\n"
        "  --progress           show progress on standard error (default: only on a terminal)\n"
        "  -q, --quiet          print neither the log lines nor progress; errors are still shown\n"
        "  --stop-on-error      end the run at a file that cannot be read\n"
        "  --strip              write no metadata: EXIF, XMP, IPTC and the colour profile are dropped\n"
        "                       (default: kept, as [BatchConverter] Batch_KeepMetadata says)\n"
        "  --upright-losslessly turn JPEG input written as JPEG (no resize, no watermark) upright by\n"
        "                       its EXIF orientation without re-encoding it\n"
        "                       (default: as [BatchConverter] Batch_TurnUprightLosslessly says)\n"
        "  --config FILE        settings file (default: the user's Lumeno2.cfg)\n"
        "  -h, --help           show this help and end\n"
        "  --version            show the version and end\n"
        "  --thumbnail SIZE INPUT OUTPUT\n"
        "                       write INPUT as a PNG of at most SIZE pixels on the long side (1-4096)\n"
        "                       to OUTPUT, as the viewer shows it (what file managers run through\n"
        "                       the installed thumbnailer); no other option goes with it\n"
        "\n"
        "Exit status: 0 every file converted, 1 some file failed or the run was stopped,\n"
        "2 bad arguments.");
}

// The literals are joined at compile time, so LUMENO_VERSION has to be a string literal.
QString convertVersion() {
    return QStringLiteral("lumeno2-convert " LUMENO_VERSION);
}

// Reads from left to right and returns an empty string or the message for the first mistake.
// Options read before a mistake stay changed, so the caller should drop them on an error. When an
// option with a value is repeated the last one wins, while files add up.
QString parseConvertArguments(const QStringList& arguments, ConvertOptions& options) {
    // An option that takes a value needs an entry here as well as a branch below. The list is
    // consulted before value() is called, so an unknown option is reported as such and does not
    // use up the argument after it.
    static const QStringList kValueOptions = {"--out",    "--format",    "--resize",  "--size",
                                              "--text",   "--watermark", "--quality", "--threads",
                                              "--memory", "--config"};
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        QString name = a;
        std::optional<QString> inlineValue;
        // Only the first equals sign splits, so "--text=a=b" gives the value "a=b", and "--text="
        // gives an empty value rather than none.
        if (a.startsWith(QLatin1String("--")) && a.contains(QLatin1Char('='))) {
            name = a.left(a.indexOf(QLatin1Char('=')));
            inlineValue = a.mid(a.indexOf(QLatin1Char('=')) + 1);
        }
        // Fetches the value from behind the equals sign or else from the next argument, moving i
        // past it so the loop does not read it again. The next argument is taken even when it
        // starts with a dash: "--text -q" draws "-q". It fails only when nothing follows.
        auto value = [&](QString& target) -> bool {
            if (inlineValue) {
                target = *inlineValue;
                return true;
            }
            if (i + 1 >= arguments.size()) {
                return false;
            }
            target = arguments[++i];
            return true;
        };
        QString v;
        if (name == QLatin1String("-h") || name == QLatin1String("--help")) {
            options.help = true;
        } else if (name == QLatin1String("--version")) {
            options.version = true;
        } else if (name == QLatin1String("-q") || name == QLatin1String("--quiet")) {
            options.quiet = true;
        } else if (name == QLatin1String("--keep-aspect")) {
            options.resize.keepAspect = true;
        } else if (name == QLatin1String("--progress")) {
            options.progress = true;
        } else if (name == QLatin1String("--stop-on-error")) {
            options.stopOnError = true;
        } else if (name == QLatin1String("--strip")) {
            options.strip = true;
        } else if (name == QLatin1String("--upright-losslessly")) {
            options.uprightLosslessly = true;
        } else if (name == QLatin1String("--")) {
            // Everything after a bare "--" is a file, which lets names that start with a dash
            // through.
            options.files << arguments.mid(i + 1);
            break;
        } else if (!name.startsWith(QLatin1Char('-')) || name == QLatin1String("-")) {
            // The whole argument is added, not the part before an equals sign. A single "-" also
            // lands here and is kept as a file name.
            options.files << a;
        } else if (!name.startsWith(QLatin1String("--")) ||
                   !kValueOptions.contains(name)) { // NOLINT(bugprone-branch-clone)
            // The last branch says the same; it only guards the list and this chain drifting apart.
            return Texts::tr("unknown option %1").arg(name);
        } else if (!value(v)) {
            return Texts::tr("%1 needs a value").arg(name);
        } else if (name == QLatin1String("--out")) {
            options.outDir = v;
        } else if (name == QLatin1String("--format")) {
            // Checked here so that a wrong name ends the run before any work; the text is kept as
            // typed and looked up again in runConvert().
            if (!imaging::findOutputFormat(v)) {
                return Texts::tr("unknown output format \"%1\"").arg(v);
            }
            options.format = v;
        } else if (name == QLatin1String("--resize")) {
            QString error = parseResize(v, options.resize);
            if (!error.isEmpty()) {
                return error;
            }
        } else if (name == QLatin1String("--size")) {
            const QStringList parts = v.split(QLatin1Char(':'));
            // value() gives an empty string for a missing part, which number() refuses, so "800"
            // fails without reading past the list. The count then catches "800:600:1".
            const std::optional<int> w = number(parts.value(0), 1, 100000);
            const std::optional<int> h = number(parts.value(1), 1, 100000);
            if (parts.size() != 2 || !w || !h) {
                return Texts::tr("--size takes W:H (1–100000 each)");
            }
            options.svgSize = QSize(*w, *h);
        } else if (name == QLatin1String("--text")) {
            options.text = v;
        } else if (name == QLatin1String("--watermark")) {
            options.watermark = v;
        } else if (name == QLatin1String("--quality")) {
            options.quality = number(v, 1, 100);
            if (!options.quality) {
                return Texts::tr("--quality takes 1–100");
            }
        } else if (name == QLatin1String("--threads")) {
            const std::optional<int> n = number(v, 1, 1024);
            if (!n) {
                return Texts::tr("--threads takes a positive number");
            }
            options.threads = *n;
        } else if (name == QLatin1String("--memory")) {
            // The upper limit, 1 << 24, is 16777216 megabytes.
            options.memoryMegabytes = number(v, 1, 1 << 24);
            if (!options.memoryMegabytes) {
                return Texts::tr("--memory takes a positive number of megabytes");
            }
        } else if (name == QLatin1String("--config")) {
            options.cfgFile = v;
        } else {
            return Texts::tr("unknown option %1").arg(name);
        }
    }
    // Help and version are the two requests that make sense without a file.
    if (options.files.isEmpty() && !options.help && !options.version) {
        return Texts::tr("no input files");
    }
    return {};
}

// Runs the conversion in this call and returns the exit status; `cancel` is handed on by
// reference, so it must stay alive until the return.
int runConvert(const ConvertOptions& options, std::FILE* output, std::FILE* errors,
               const std::atomic<bool>& cancel) {
    batch::ConversionJob job;
    job.entries = options.files;
    // Without --out the folder is the current one at the time of the run, not at the time of
    // parsing.
    job.outputDir =
        batch::prepareOutputFolder(options.outDir.isEmpty() ? QDir::currentPath() : options.outDir);
    job.resize = options.resize;
    job.cfgFile = options.cfgFile;
    job.registryFile = options.registryFile;
    job.stopOnUnreadable = options.stopOnError;
    job.reading.cameraRaw = true;
    job.reading.vectorOwnSize = true;
    job.reading.vectorSize = options.svgSize;
    job.threads = options.threads;
    job.memoryMegabytes = options.memoryMegabytes;
    job.quality = options.quality;
    // An empty --text still switches the text watermark on, because being given is what counts;
    // the picture watermark needs a path that is not empty.
    job.text = options.text;
    job.textWatermark = options.text.has_value();
    job.pictureWatermark = !options.watermark.isEmpty();
    job.watermarkPath = options.watermark;
    // Set only when asked for, here and for --strip: writing false or true otherwise would replace
    // the stored setting that applies by default.
    if (options.uprightLosslessly) {
        job.turnUprightLosslessly = true;
    }
    if (options.strip) {
        job.keepMetadata = false;
    }
    // [Picture] AutoOrient, as the viewer turns pictures.
    job.reading.fidelity = imaging::readDecodeFidelity(core::IniFile(options.cfgFile));
    if (!options.format.isEmpty()) {
        // Looked up again because the options can also be filled without parseConvertArguments();
        // an unknown name then ends with the bad arguments status before any file is converted.
        const imaging::OutputFormat* format = imaging::findOutputFormat(options.format);
        if (!format) {
            print(errors, Texts::tr("lumeno2-convert: unknown output format \"%1\"").arg(options.format));
            return kExitBadArguments;
        }
        job.formatName = QString::fromLatin1(format->name);
        // Both the name and the batch index are passed on, since formats such as gif can be named
        // here without being in the 0 to 14 list.
        job.formatIndex = format->batchIndex;
    }

    batch::ConversionEvents events;
    // The handlers hold references to this call's parameters, so `events` must not be used after
    // it returns.
    events.line = [&](const QString& line) {
        if (!options.quiet) {
            print(output, line);
        }
    };
    // Not subject to --quiet: a run without log lines still tells which files went wrong.
    events.problem = [&](const QString& message) {
        print(errors, QStringLiteral("lumeno2-convert: ") + message);
    };
    // Left unset when no progress is wanted; --quiet wins when both are given.
    if (options.progress && !options.quiet) {
        // One whole line per step: a log, a pipe or a problem reported between two steps reads
        // cleanly, which a line rewritten in place with a carriage return does not.
        events.progress = [&](int done, int total) {
            print(errors, Texts::tr("%1 of %2 files").arg(done).arg(total));
        };
    }
    const batch::ConversionOutcome outcome = batch::runConversion(job, events, cancel);
    if (outcome.fatalError) {
        // Both texts go into one arg() call, so a "%2" inside the file name is not taken for a
        // placeholder.
        print(errors, QStringLiteral("lumeno2-convert: %1: %2").arg(outcome.fatalFile, *outcome.fatalError));
        return kExitSomeFailed;
    }
    // A cancelled run counts as not complete even when no file failed, so status 0 stands for a
    // run that reached its end without failures.
    return outcome.failed == 0 && !outcome.cancelled ? kExitAllConverted : kExitSomeFailed;
}

// For callers that have no way to cancel: the flag stays false and lives as long as the call that
// reads it.
int runConvert(const ConvertOptions& options, std::FILE* output, std::FILE* errors) {
    const std::atomic<bool> never{false};
    return runConvert(options, output, errors, never);
}

} // namespace lumeno::cli
