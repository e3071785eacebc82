/*
 * Starts the run that the side panel's mode calls for and sees it through to its end. start()
 * reads the pages' controls and picks one of three ways: a worker thread for a conversion, a
 * background tool for renaming and organising, or a batch tool it waits for. conversion_ is set
 * while a conversion exists and toolRuns_ counts the background tools; the end of a run reaches
 * both through queued calls. That is why waitForRun() has to process events while it waits.
 */
#include "RunControl.h"

#include "ConversionRun.h"
#include "ConversionWorker.h"
#include "ConverterPage.h"
#include "FileListPage.h"
#include "LogPage.h"
#include "OrganizeArguments.h"
#include "OrganizePage.h"
#include "RenamePage.h"
#include "RenameSchemes.h"
#include "SidePanel.h"
#include "ToolFileList.h"
#include "core/AppState.h"
#include "core/Dialogs.h"
#include "core/UserError.h"
#include "explorer/MemoOutput.h"
#include "process/CommandLineWords.h"
#include "process/ToolRunner.h"
#include "view/BusyWork.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <cerrno>

namespace lumeno::batch {

namespace {

// The tool is checked before anything is written or started: on its worker a tool that cannot
// start would end the run without a word.
void requireTool(const QString& tool, const QStringList& arguments) {
    // A name with a slash, such as /usr/bin/exiftool, is checked as a path; a bare one, such as
    // exiftool, is looked for in PATH.
    const bool found = tool.contains(QLatin1Char('/')) ? QFileInfo(tool).isExecutable()
                                                       : !QStandardPaths::findExecutable(tool).isEmpty();
    if (!found) {
        throw process::ToolStartError(process::joinCommandLine(tool, arguments), ENOENT);
    }
}

QString temporaryFolder(const core::AppState& state) {
    return state.scratchDir();
}

// The log for a batch tool's calls: each call would clear it; here they add to it.
class LogOutput final : public process::OutputBox {
public:
    explicit LogOutput(QPlainTextEdit* log) : memo_(log) {}
    void clear() override {}
    void append(const QByteArray& chunk) override { memo_.append(chunk); }
    QObject* owner() const override { return memo_.owner(); }

private:
    explorer::MemoOutput memo_;
};

} // namespace

RunControl::RunControl(core::AppState& state, Controls controls, std::function<QString()> settingsFile,
                       std::function<void()> showLog, QWidget* window)
    : state_(state), controls_(controls), settingsFile_(std::move(settingsFile)),
      showLog_(std::move(showLog)), window_(window) {}

// A conversion still reports to the log and the side panel while it is being stopped, so those
// have to outlive this object.
RunControl::~RunControl() {
    stop();
}

std::optional<QString> RunControl::start() {
    const BatchMode mode = controls_.side->mode();
    if (mode == BatchMode::Conversion) {
        return startConversion();
    }
    if ((mode == BatchMode::RenameFiles || mode == BatchMode::RenameFolder) &&
        controls_.rename->method() == RenameMethod::Scheme) {
        startRename();
    } else if (mode == BatchMode::Organize) {
        startOrganize();
    } else if (mode == BatchMode::Plugins) {
        return runBatchTool();
    }
    return std::nullopt;
}

std::optional<QString> RunControl::runBatchTool() {
    const int index = controls_.side->pluginIndex();
    if (index < 0 || index >= static_cast<int>(batchTools_.size())) {
        return tr("Choose a tool in the \"Plugins:\" list first.");
    }
    // A copy, so the tool stays valid even if setBatchTools() replaces the list while the run is
    // waited for.
    const BatchTool tool = batchTools_[static_cast<size_t>(index)];
    const QString outputDir = controls_.side->outputFolder();
    const QList<QStringList> calls =
        batchToolCalls(tool, controls_.files->entries(), outputDir, QCoreApplication::applicationFilePath());
    // Tools that write into a folder refuse one that is not there yet.
    if (tool.argumentTemplate.contains(QStringLiteral("{OutputDir}"), Qt::CaseInsensitive) &&
        !outputDir.trimmed().isEmpty()) {
        QDir().mkpath(outputDir);
    }
    controls_.log->clear();
    showLog_();
    if (calls.isEmpty()) {
        return std::nullopt;
    }
    // Every call's output stays in the log, one after the other; what a tool reports on standard
    // error too (optipng says everything there).
    auto log = std::make_shared<LogOutput>(controls_.log->logBox());
    return view::runWhileBusy(window_, tool.caption, [&tool, &calls, log] {
        for (const QStringList& arguments : calls) {
            process::runToolCaptured(tool.executable, arguments, false, *log, true);
        }
    });
}

void RunControl::startRename() {
    const QStringList entries = controls_.files->entries();
    showLog_();
    if (entries.isEmpty()) {
        return; // nothing to rename; the tool would only complain
    }
    const int scheme = controls_.rename->scheme();
    // The empty list path serves the check alone: a scheme outside the table or a missing tool
    // throws here, before a list file exists that would be left behind.
    requireTool(state_.exifToolPath, renameArguments(scheme, QString()));
    const QString listFile = writeFileList(temporaryFolder(state_), entries);
    startToolRun(renameArguments(scheme, listFile), listFile);
}

void RunControl::startOrganize() {
    const OrganizeSettings organize = controls_.organize->settings();
    const QStringList arguments = organizeArguments(
        {organize.includeSubDirs, organize.copyFiles, controls_.side->outputFolder(), organize.inputPath});
    requireTool(state_.exifToolPath, arguments);
    showLog_();
    startToolRun(arguments, QString());
}

void RunControl::startToolRun(const QStringList& arguments, const QString& listFile) {
    process::ToolProcess* run =
        process::runToolAsync(state_.exifToolPath, controls_.files->folder(), arguments, false,
                              std::make_shared<explorer::MemoOutput>(controls_.log->logBox()));
    ++toolRuns_;
    // The run may already be over when the connections are made; whichever comes first does the
    // cleaning, once. Both run on this thread.
    auto done = std::make_shared<bool>(false);
    // Returns true for the first call alone, so the list file is removed and toolRuns_ lowered
    // once, even if both the signal and the check below lead here.
    const auto ended = [done, listFile] {
        if (*done) {
            return false;
        }
        *done = true;
        if (!listFile.isEmpty()) {
            QFile::remove(listFile);
        }
        return true;
    };
    // Turns null when this object is destroyed, so finish does not touch the counter of an object
    // that is gone.
    QPointer<RunControl> self(this);
    const auto finish = [self, ended] {
        if (ended() && self) {
            --self->toolRuns_;
        }
    };
    // The list is removed even when the window is gone by then.
    connect(run, &QThread::finished, QCoreApplication::instance(), finish, Qt::QueuedConnection);
    // A thread that ended before connect() sends no further signal. This call is queued like the
    // other, so toolRuns_ drops from the event loop in both cases.
    if (run->isFinished()) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), finish, Qt::QueuedConnection);
    }
}

std::optional<QString> RunControl::startConversion() {
    if (conversion_) {
        return std::nullopt; // one run at a time; Start is disabled while one works
    }
    // An empty box would put every file into the root folder.
    if (controls_.side->outputFolder().trimmed().isEmpty()) {
        return tr("Choose an output folder first.");
    }
    ConversionJob job;
    job.outputDir = prepareOutputFolder(controls_.side->outputFolder());
    controls_.side->setOutputFolder(job.outputDir);
    controls_.log->clear();
    showLog_();
    job.entries = controls_.files->entries();
    job.resize = controls_.converter->resize();
    job.textWatermark = controls_.converter->textWatermarkOn();
    job.pictureWatermark = controls_.converter->pictureWatermarkOn();
    job.watermarkPath = controls_.converter->watermarkImage();
    job.cfgFile = settingsFile_();
    job.stopOnUnreadable = !controls_.side->skipUnreadable();
    job.reasonsInLines = true;
    // At least 1: 12 entries give 12, an empty list gives 1. The size is read here because job is
    // moved into the worker further down.
    controls_.side->setProgressRange(std::max<int>(1, static_cast<int>(job.entries.size())));
    controls_.side->setProgress(0);
    // Returns before setRunning(true), since without a worker no finished signal would come to set
    // it back.
    if (job.entries.isEmpty()) {
        return std::nullopt;
    }

    ConversionWorker::Sinks sinks;
    sinks.line = [this](const QString& line) { controls_.log->append(line); };
    sinks.progress = [this](int done, int) { controls_.side->setProgress(done); };
    sinks.fatal = [this](const QString& file, const QString& message) { conversionStopped(file, message); };
    conversion_ = std::make_unique<ConversionWorker>(std::move(job), std::move(sinks), this);
    // Connected before start(), so even a very short run cannot end unheard. Queued, so
    // conversionEnded(), which destroys the worker, runs from the event loop and not inside the
    // worker's own signal.
    connect(
        conversion_.get(), &QThread::finished, this, [this] { conversionEnded(); }, Qt::QueuedConnection);
    controls_.side->setRunning(true);
    conversion_->start();
    return std::nullopt;
}

// An empty `file` means that the run failed as a whole and not at one picture. The worker stays in
// place here; conversionEnded() clears it once its thread is done.
void RunControl::conversionStopped(const QString& file, const QString& reason) {
    if (file.isEmpty()) {
        const QString text = tr("The conversion stopped: %1").arg(reason);
        controls_.log->append(text);
        core::Dialogs::current().showError(window_, text);
        return;
    }
    controls_.log->append(
        tr("Conversion stopped at %1, which cannot be read: %2").arg(QFileInfo(file).fileName(), reason));
    core::Dialogs::current().showError(
        window_, tr("%1 cannot be read:\n%2\n\nThe conversion stopped there. To convert the other pictures "
                    "and log this one as an error, turn on \"Skip pictures that cannot be read\".")
                     .arg(QDir::toNativeSeparators(file), reason));
}

// Reached both from the queued finished signal and from waitForRun(); whichever comes second finds
// no worker and returns.
void RunControl::conversionEnded() {
    if (!conversion_) {
        return;
    }
    // finished is emitted shortly before the thread has really ended, and destroying a QThread
    // that still runs aborts the program.
    conversion_->wait();
    conversion_.reset();
    controls_.side->setRunning(false);
}

// This is a request: conversion_ stays set, and conversionRunning() true, until the worker's
// thread has ended.
void RunControl::cancel() {
    if (conversion_) {
        conversion_->cancel();
        controls_.side->setCancelEnabled(false);
    }
}

bool RunControl::conversionRunning() const {
    return conversion_ != nullptr;
}

void RunControl::waitForRun() {
    // The worker hands its lines to this thread and waits for them, so keep serving events.
    while (toolRuns_ > 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    while (conversion_ && !conversion_->isFinished()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents() may have run conversionEnded() and reset the pointer, so it is tested
        // again before use. The wait of 5 ms keeps the loop from spinning, yet soon returns to
        // serving the worker's calls.
        if (conversion_) {
            conversion_->wait(5);
        }
    }
    // Delivers what is still queued from the worker; conversionEnded() then clears up if its own
    // queued call has not come yet.
    QCoreApplication::processEvents();
    conversionEnded();
}

// Without a conversion this returns at once and leaves background tools running; with one,
// waitForRun() waits for those tools as well.
void RunControl::stop() {
    if (conversion_) {
        conversion_->cancel();
        waitForRun();
    }
}

} // namespace lumeno::batch
