#include "ConversionRun.h"

#include "OutputNaming.h"
#include "PictureSteps.h"
#include "ResizeRule.h"
#include "Watermark.h"
#include "core/AtomicFile.h"
#include "core/IniFile.h"
#include "imaging/ExifOrientation.h"
#include "imaging/FileBytes.h"
#include "imaging/LosslessJpeg.h"
#include "imaging/OutputFormats.h"
#include "imaging/PixelMemoryBudget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <set>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <utility>
#include <vector>

namespace lumeno::batch {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::batch::ConversionRun)
};

enum class Stage { Waiting, Prepared, Finished, Skipped };

// A prepared entry: everything done but the save.
struct Prepared {
    QImage picture;
    int formatIndex = -1;
    const imaging::OutputFormat* format = nullptr; // nullptr: the index is no format
    imaging::FormatOptions options;
    imaging::PictureMetadata metadata; // empty when the run strips it
    bool convertible = true;           // false: the entry gets an Error line without a save
    QString problem;                   // why, when not convertible
    QString note;                      // what its line says of that (or of a re-encode)
    QByteArray losslessJpeg;           // when set, the output's bytes: the source turned upright
};

// A file the run cannot read; `what()` says why.
class UnreadableFile : public std::runtime_error {
public:
    UnreadableFile(QString file, const std::string& reason)
        : std::runtime_error(reason), file(std::move(file)) {}
    QString file;
};

// How an entry's save went: its log line is built from this.
struct Saved {
    bool ok = false;
    QString note; // shown in the line, e.g. why the entry was refused
};

// A file by device and inode, so two names of one file (a symbolic link, a linked folder, a hard
// link) are one identity, and two names differing only in case on a case-sensitive disk are two.
using FileIdentity = std::pair<dev_t, ino_t>;

std::optional<FileIdentity> identityOf(const QString& path) {
    struct stat info {};
    // stat follows symbolic links: a link to a source is the source.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return std::nullopt;
    }
    return FileIdentity(info.st_dev, info.st_ino);
}

// Every file the run reads: its entries and the picture watermark.
std::set<FileIdentity> sourceIdentities(const ConversionJob& job) {
    QStringList read = job.entries;
    if (job.pictureWatermark && !job.watermarkPath.isEmpty()) {
        read << job.watermarkPath;
    }
    std::set<FileIdentity> sources;
    for (const QString& path : read) {
        if (const std::optional<FileIdentity> id = identityOf(path)) {
            sources.insert(*id);
        }
    }
    return sources;
}

// Shared bookkeeping of one run; every field is guarded by `mutex`.
class RunState {
public:
    RunState(const ConversionJob& job, const ConversionEvents& events)
        : job_(job), events_(events), stage_(job.entries.size(), Stage::Waiting), lines_(job.entries.size()),
          previousSamePath_(job.entries.size(), -1) {
        // Entries that write the same file: each waits for the one before it.
        QHash<QString, int> lastByName;
        for (int i = 0; i < job.entries.size(); ++i) {
            const QString name = QFileInfo(job.entries[i]).fileName();
            // The extension depends on the format read per entry, so names that agree but for
            // their extension are ordered whatever the format.
            const QString key = replaceExtension(name, QString());
            previousSamePath_[i] = lastByName.value(key, -1);
            lastByName.insert(key, i);
        }
    }

    // The next entry to work on, or -1 when the run takes no more.
    int take(const std::atomic<bool>& cancel) {
        std::lock_guard lock(mutex_);
        if (fatalAt_ >= 0 || next_ >= job_.entries.size()) {
            return -1;
        }
        if (cancel.load()) {
            cancelled_ = true;
            return -1;
        }
        return next_++;
    }

    void prepared(int i) {
        std::lock_guard lock(mutex_);
        stage_[i] = Stage::Prepared;
        changed_.notify_all();
    }

    void fatal(int i, const QString& file, const QString& message) {
        std::lock_guard lock(mutex_);
        stage_[i] = Stage::Skipped;
        if (fatalAt_ < 0 || i < fatalAt_) {
            fatalAt_ = i;
            fatalFile_ = file;
            fatalMessage_ = message;
        }
        changed_.notify_all();
    }

    // Waits until entry i may write: the previous entry with the same name written and, when an
    // unreadable entry ends the run, every earlier entry decoded (nothing after it may be
    // written). False when an earlier entry ended the run.
    bool waitForTurn(int i) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] {
            if (fatalAt_ >= 0 && fatalAt_ < i) {
                return true;
            }
            for (int k = decodedPrefix_; job_.stopOnUnreadable && k < i; ++k) {
                if (stage_[k] == Stage::Waiting) {
                    return false;
                }
                decodedPrefix_ = k + 1;
            }
            const int before = previousSamePath_[i];
            return before < 0 || stage_[before] == Stage::Finished || stage_[before] == Stage::Skipped;
        });
        if (fatalAt_ >= 0 && fatalAt_ < i) {
            stage_[i] = Stage::Skipped;
            changed_.notify_all();
            return false;
        }
        return true;
    }

    void finished(int i, const Saved& saved) {
        std::lock_guard lock(mutex_);
        stage_[i] = Stage::Finished;
        lines_[i] = conversionLine(job_.entries[i], saved.ok, saved.note);
        ++done_;
        if (!saved.ok) {
            ++failed_;
        }
        // Lines go out in list order, as soon as all before them are out.
        while (emitted_ < lines_.size() && stage_[emitted_] == Stage::Finished) {
            if (events_.line) {
                events_.line(lines_[emitted_]);
            }
            ++emitted_;
            if (events_.progress) {
                events_.progress(static_cast<int>(emitted_), static_cast<int>(job_.entries.size()));
            }
        }
        changed_.notify_all();
    }

    ConversionOutcome outcome() const {
        std::lock_guard lock(mutex_);
        ConversionOutcome o;
        o.done = done_;
        o.failed = failed_;
        o.cancelled = cancelled_ && fatalAt_ < 0;
        if (fatalAt_ >= 0) {
            o.fatalError = fatalMessage_;
            o.fatalFile = fatalFile_;
        }
        return o;
    }

private:
    const ConversionJob& job_;
    const ConversionEvents& events_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Stage> stage_;
    std::vector<QString> lines_;
    std::vector<int> previousSamePath_;
    qsizetype next_ = 0;
    int decodedPrefix_ = 0;
    size_t emitted_ = 0;
    int fatalAt_ = -1;
    QString fatalFile_;
    QString fatalMessage_;
    int done_ = 0;
    int failed_ = 0;
    bool cancelled_ = false;
};

void chooseFormat(const ConversionJob& job, const core::IniFile& cfg, Prepared& p) {
    p.formatIndex = job.formatIndex.value_or(readFormatIndexForRun(cfg));
    p.format =
        job.formatName ? imaging::findOutputFormat(*job.formatName) : imaging::batchFormat(p.formatIndex);
    p.options = imaging::readFormatOptions(cfg);
    if (job.quality && p.format) {
        imaging::overrideQuality(p.options, *p.format, *job.quality);
    }
}

// The JPEG source turned upright in the DCT domain, when the option is on and nothing else
// changes its pixels; leaves `p` as it is otherwise (a note says why a JPEG is re-encoded).
void turnUprightLosslessly(const ConversionJob& job, const QString& entry, Prepared& p) {
    if (job.textWatermark || job.pictureWatermark || !p.format || qstrcmp(p.format->name, "jpg") != 0) {
        return;
    }
    QByteArray source;
    try {
        source = imaging::readFileBytes(entry);
    } catch (const std::exception&) {
        return; // the usual decode says why
    }
    if (!source.startsWith("\xFF\xD8\xFF")) {
        return;
    }
    try {
        const imaging::JpegLayout layout = imaging::readJpegLayout(source);
        const QSize upright = imaging::uprightSize(layout.size, layout.exifOrientation);
        if (computeResizedSize(upright, job.resize) != upright) {
            return;
        }
        const imaging::LosslessPlan plan{imaging::transformForOrientation(layout.exifOrientation),
                                         std::nullopt};
        if (!imaging::checkLosslessPlan(layout, plan).perfect()) {
            p.note = Texts::tr("re-encoded: a lossless turn would cut its edge");
            return;
        }
        p.losslessJpeg = imaging::transformJpegLosslessly(source, plan);
    } catch (const std::exception&) {
        // A JPEG the lossless transform refuses goes the usual way, which reports its faults.
    }
}

// Decode, resize and watermarks. Throws (ends the run) when the entry or the watermark picture
// cannot be decoded.
Prepared prepareEntry(const ConversionJob& job, const QString& entry, const imaging::FormatRegistry& registry,
                      int resampleThreads) {
    // The settings file, read once for this entry.
    const core::IniFile cfg(job.cfgFile);
    const bool keepMetadata = job.keepMetadata.value_or(cfg.readBool(kBatchSection, kKeepMetadataKey, true));
    Prepared p;
    chooseFormat(job, cfg, p);
    if (keepMetadata &&
        job.turnUprightLosslessly.value_or(cfg.readBool(kBatchSection, kTurnUprightLosslesslyKey, false))) {
        turnUprightLosslessly(job, entry, p);
        if (!p.losslessJpeg.isEmpty()) {
            return p;
        }
    }
    const bool keepSourceProfile = keepMetadata && cfg.readBool(kBatchSection, kKeepSourceProfileKey, false);
    SourceReading reading = job.reading;
    reading.fidelity.convertColour = !keepSourceProfile;
    DecodedEntry decoded = decodeForResize(entry, job.resize, registry, reading);
    if (decoded.target.width() <= 0 || decoded.target.height() <= 0) {
        p.convertible = false;
        p.problem = Texts::tr("%1: the new size %2 × %3 is not a picture")
                        .arg(entry)
                        .arg(decoded.target.width())
                        .arg(decoded.target.height());
        return p;
    }
    p.picture = resizedInSrgb(decoded, resampleThreads);
    if (keepMetadata) {
        p.metadata = imaging::metadataForOutput(imaging::readPictureMetadata(entry), p.picture.size(),
                                                keepSourceProfile);
    }
    // The values the window shows, read as it reads them.
    const WatermarkSettings watermark = readWatermarkSettings(cfg);
    if (job.textWatermark) {
        TextWatermark text = watermark.text;
        if (job.text) {
            text.text = *job.text;
        }
        drawTextWatermark(p.picture, text);
    }
    if (job.pictureWatermark && !job.watermarkPath.isEmpty() && QFileInfo(job.watermarkPath).isFile()) {
        QImage mark;
        try {
            mark = decodeWholeFile(job.watermarkPath, registry, job.reading);
        } catch (const std::exception& error) {
            throw UnreadableFile(job.watermarkPath, error.what());
        }
        const QPoint at = pictureWatermarkPosition(p.picture.size(), mark.size(), watermark.picture);
        putOpaqueOnly(p.picture, mark, at);
    }
    return p;
}

void tell(const ConversionEvents& events, const QString& message) {
    if (events.problem) {
        events.problem(message);
    }
}

Saved saveEntry(const ConversionJob& job, const ConversionEvents& events, const QString& entry,
                const Prepared& p, const std::set<FileIdentity>& sources) {
    if (!p.convertible) {
        tell(events, p.problem);
        return {false, p.note};
    }
    const imaging::OutputFormat* format = p.format;
    if (!format) {
        tell(events, Texts::tr("%1: output format %2 does not exist").arg(entry).arg(p.formatIndex));
        return {};
    }
    const QString name = QFileInfo(entry).fileName();
    const QString path = job.outputDir + replaceExtension(name, QLatin1String(format->extension));
    // An output may never replace a picture the run reads: the default output folder is the
    // current one, so converting in a photo's own folder to its own format would lose the photo.
    const std::optional<FileIdentity> target = identityOf(path);
    if (target && sources.count(*target) > 0) {
        tell(events,
             Texts::tr("%1: refused: the output %2 would overwrite a source picture").arg(entry, path));
        return {false, Texts::tr("refused: it would overwrite a source picture")};
    }
    try {
        if (!p.losslessJpeg.isEmpty()) {
            core::writeFileAtomically(path, p.losslessJpeg);
        } else {
            imaging::encodeOutputFormat(*format, p.picture, path, p.options, p.metadata);
        }
        return {true, p.note};
    } catch (const std::exception& error) {
        tell(events, QStringLiteral("%1: %2").arg(entry, QString::fromUtf8(error.what())));
        return {};
    }
}

std::int64_t pixelMemoryFor(const ConversionJob& job) {
    const int megabytes = job.memoryMegabytes.value_or(
        core::IniFile(job.cfgFile).readInteger(kBatchSection, QStringLiteral("Batch_Memory_MB"), 0));
    return megabytes > 0 ? std::int64_t(megabytes) << 20 : imaging::defaultPixelMemoryBytes();
}

} // namespace

QString prepareOutputFolder(const QString& outputDir) {
    if (!QFileInfo(outputDir).isDir()) {
        QDir().mkpath(outputDir);
    }
    if (outputDir.endsWith(QLatin1Char('/'))) {
        return outputDir;
    }
    return outputDir + QLatin1Char('/');
}

QString conversionLine(const QString& entry, bool ok, const QString& note) {
    const QString noted = note.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(note);
    return Texts::tr("Conversion File: ") + QFileInfo(entry).fileName() + noted +
           (ok ? Texts::tr(" - OK") : Texts::tr(" - Error"));
}

ConversionOutcome runConversion(const ConversionJob& job, const ConversionEvents& events,
                                const std::atomic<bool>& cancel) {
    RunState state(job, events);
    // Taken before any entry writes, so every source is known by its original file.
    const std::set<FileIdentity> sources = sourceIdentities(job);
    const imaging::FormatRegistry registry(job.registryFile);
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    const int threads = job.threads > 0 ? job.threads : cores;
    const int workers = std::max(1, std::min<int>(threads, static_cast<int>(job.entries.size())));
    // Threads left over by a short list go to the resampler.
    const int resampleThreads = std::max(1, threads / workers);
    imaging::PixelMemoryBudget& memory = imaging::sharedPixelMemory();
    memory.setTotal(pixelMemoryFor(job));

    auto work = [&] {
        for (int i = state.take(cancel); i >= 0; i = state.take(cancel)) {
            const QString& entry = job.entries[i];
            // Held until the entry's line is out: its pictures live that long.
            const imaging::PixelMemoryBudget::Claim claim(memory, i);
            Prepared p;
            std::optional<std::pair<QString, QString>> unreadable; // the file and why
            try {
                p = prepareEntry(job, entry, registry, resampleThreads);
            } catch (const UnreadableFile& error) {
                unreadable.emplace(error.file, QString::fromUtf8(error.what()));
            } catch (const std::exception& error) {
                unreadable.emplace(entry, QString::fromUtf8(error.what()));
            }
            if (unreadable) {
                const auto& [file, reason] = *unreadable;
                if (job.stopOnUnreadable) {
                    state.fatal(i, file, reason);
                    continue;
                }
                p.convertible = false;
                p.problem = QStringLiteral("%1: %2").arg(file, reason);
                if (job.reasonsInLines) {
                    p.note = file == entry ? reason : p.problem; // a watermark picture by its name
                }
            }
            state.prepared(i);
            if (!state.waitForTurn(i)) {
                continue;
            }
            state.finished(i, saveEntry(job, events, entry, p, sources));
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < workers; ++t) {
        pool.emplace_back(work);
    }
    work();
    for (auto& thread : pool) {
        thread.join();
    }
    ConversionOutcome outcome = state.outcome();
    if (outcome.cancelled && events.line) {
        events.line(Texts::tr("Conversion cancelled after %1 of %2 files.")
                        .arg(outcome.done)
                        .arg(job.entries.size()));
    }
    return outcome;
}

} // namespace lumeno::batch
