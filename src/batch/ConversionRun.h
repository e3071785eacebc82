#pragma once

#include "BatchSettings.h"
#include "PictureSteps.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <optional>

namespace lumeno::batch {

// What a conversion run takes from the window (or the command line) when it starts. Everything
// else (format, watermark values, format options) is read from the settings file per entry.
struct ConversionJob {
    QStringList entries;
    QString outputDir; // with its trailing separator (see prepareOutputFolder)
    ResizeOptions resize;
    bool textWatermark = false;
    bool pictureWatermark = false;
    QString watermarkPath;
    QString cfgFile;
    int threads = 0;                                        // 0: every core
    QString registryFile = QStringLiteral("lqformats.ini"); // for files the raster readers do not take
    // Whether the run ends at an entry it cannot decode (the window's default) or logs it as an
    // error and goes on (the command line's default).
    bool stopOnUnreadable = true;
    // The window's log is the only place that tells why an entry could not be read, so its lines
    // carry the reason; the command line tells it on standard error.
    bool reasonsInLines = false;
    SourceReading reading; // the command line reads camera RAW and SVG as the viewer does

    // Command-line overrides of stored values; a format name wins over an index.
    std::optional<int> formatIndex;
    std::optional<QString> formatName;
    std::optional<int> quality;
    std::optional<QString> text;
    // Megabytes of decoded pixels all threads together may hold (0: a quarter of the memory, at
    // most 4 GB); stored as BatchConverter/Batch_Memory_MB.
    std::optional<int> memoryMegabytes;
    // False: the outputs carry no metadata (--strip); unset: [BatchConverter] Batch_KeepMetadata.
    std::optional<bool> keepMetadata;
    // True: JPEG sources written as JPEG at their own size without watermarks are turned upright
    // losslessly (--upright-losslessly); unset: [BatchConverter] Batch_TurnUprightLosslessly.
    // One whose edge a lossless turn would cut (its size is not a multiple of the MCU) is
    // re-encoded as usual, its line saying why; so is every entry when metadata is stripped.
    std::optional<bool> turnUprightLosslessly;
};

struct ConversionEvents {
    std::function<void(const QString& line)> line;       // log lines, in list order
    std::function<void(int done, int total)> progress;   // after each entry's line
    std::function<void(const QString& message)> problem; // why an entry was not converted
};

struct ConversionOutcome {
    int done = 0;   // entries with a log line
    int failed = 0; // of those, " - Error"
    bool cancelled = false;
    std::optional<QString> fatalError; // why the file that ended the run cannot be read
    QString fatalFile;                 // that file: the entry, or the picture watermark
};

// Creates the output folder with its parents (a failure is not reported: each save then fails)
// and returns its path ending with a separator.
QString prepareOutputFolder(const QString& outputDir);

// The log line of an entry; a note (why it failed) goes in brackets after the name.
QString conversionLine(const QString& entry, bool ok, const QString& note = QString());

// Converts the entries: decode → resize → text watermark → picture watermark → encode → log
// line. Entries run in parallel on `job.threads` threads, but lines come in list order, two
// entries with the same output path are written in list order, and no entry writes its file
// before every earlier entry has decoded. An entry that cannot be decoded (or whose watermark
// picture cannot) ends the run there when `job.stopOnUnreadable` is set: no line for it, later
// entries write nothing, and the outcome names the file and why; otherwise it gets an Error line
// and the run goes on. Setting
// `cancel` stops taking new entries; those under way finish. Events are called on the worker
// threads, one at a time. An entry whose output is the same file as any file the run reads (by
// device and inode) is refused: an Error line noting why, and the run goes on. Decodes share one
// pixel memory budget (imaging::PixelMemoryBudget): an entry waits for its pictures' memory while
// other entries hold it, and one whose picture could never fit fails with a clear error.
ConversionOutcome runConversion(const ConversionJob& job, const ConversionEvents& events,
                                const std::atomic<bool>& cancel);

} // namespace lumeno::batch
