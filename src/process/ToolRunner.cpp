/*
 * Starts external programs with posix_spawnp and waits for them, optionally passing their output
 * on in chunks. Everything goes through `runTool`, which blocks its thread: `runToolCaptured`
 * calls it directly, while `runToolAsync` wraps it in a `ToolProcess` thread. Both hand the chunks
 * to an `OutputBox` on the thread that owns it. A failed start leaves `runTool` as a
 * ToolStartError, which reaches the caller of `runToolCaptured` but is only traced on a
 * `ToolProcess`.
 */
#include "ToolRunner.h"

#include "CommandLineWords.h"
#include "core/Trace.h"
#include "core/UiHandOff.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace lumeno::process {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::process::ToolRunner)
};

const QString kTraceSeparator = QLatin1Char('"') + QString(34, QLatin1Char('='));

// Runs `fn` on the thread that owns the box.
template <typename Fn> void onBoxThread(OutputBox& box, Fn&& fn) {
    if (QObject* owner = box.owner()) {
        core::handToUiThread(owner, std::forward<Fn>(fn));
    } else {
        fn();
    }
}

// Reaps the child so that it doesn't stay a zombie; a signal that interrupts the wait (EINTR) only
// restarts it.
void waitForChild(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

// Closes a descriptor once, whatever way the run leaves.
struct Fd {
    int fd = -1;
    ~Fd() { reset(); }
    // Setting `fd` to -1 makes a second call do nothing, so an end closed early isn't closed again
    // by the destructor, when its number may already belong to another file.
    void reset() {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }
};

} // namespace

ToolStartError::ToolStartError(const QString& commandLine, int errorCode)
    : core::UserError(Texts::tr("Failed to execute %1 : %2").arg(commandLine).arg(errorCode)),
      errorCode_(errorCode) {}

void runTool(const ToolRequest& request, bool captureOutput,
             const std::function<void(const QByteArray&)>& deliver) {
    // The words the tool would see on a Windows command line, handed over as a vector: no shell.
    std::vector<QByteArray> words;
    words.push_back(QFile::encodeName(request.executable));
    for (const QString& word : toolWords(request.executable, request.arguments)) {
        words.push_back(QFile::encodeName(word));
    }
    // `argv` points into the buffers of `words`, so `words` must stay alive and unchanged until
    // the spawn. The spawn call requires the closing null pointer.
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (QByteArray& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    Fd readEnd;
    Fd writeEnd;
    if (captureOutput) {
        int fds[2];
        // O_CLOEXEC keeps the pipe's own descriptors out of started programs. The copies made by
        // dup2 below don't carry the flag, so the tool still gets its output end.
        if (pipe2(fds, O_CLOEXEC) != 0) {
            throw ToolStartError(joinCommandLine(request.executable, request.arguments), errno);
        }
        readEnd.fd = fds[0];
        writeEnd.fd = fds[1];
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (captureOutput) {
        posix_spawn_file_actions_adddup2(&actions, writeEnd.fd, STDOUT_FILENO);
        if (request.withErrors) {
            posix_spawn_file_actions_adddup2(&actions, writeEnd.fd, STDERR_FILENO);
        }
    }
    const QByteArray workingDirectory = QFile::encodeName(request.workingDirectory);
    if (!workingDirectory.isEmpty()) {
        // Changes the directory in the child only; the application's own stays as it was.
        posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.constData());
    }
    pid_t pid = 0;
    const int spawnError = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The tool now has its own copy of the write end. If this one stayed open, the read loop would
    // never see the end of the output.
    writeEnd.reset();
    if (spawnError != 0) {
        throw ToolStartError(joinCommandLine(request.executable, request.arguments), spawnError);
    }
    if (!captureOutput) {
        waitForChild(pid);
        return;
    }

    // With a blocking read, a background process that inherited the pipe could hold the loop long
    // after the tool itself ended. Non-blocking reads let the loop check on the tool whenever the
    // pipe is empty.
    fcntl(readEnd.fd, F_SETFL, fcntl(readEnd.fd, F_GETFL) | O_NONBLOCK);
    char buffer[kToolChunkBytes];
    bool ended = false;
    for (;;) {
        const ssize_t got = ::read(readEnd.fd, buffer, sizeof buffer);
        if (got > 0) {
            // Chunks follow the read size, not lines or characters: 5000 bytes already waiting
            // arrive as 2048, 2048 and 904.
            deliver(QByteArray(buffer, static_cast<qsizetype>(got)));
            continue;
        }
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0 && errno == EAGAIN) {
            if (ended) {
                break; // the tool has ended and nothing more came
            }
            int status = 0;
            // WNOHANG returns 0 while the tool runs. Once it returns the pid, the child is reaped
            // and `ended` prevents a second wait below. The loop still reads on, since output
            // written between the last read and the exit may be in the pipe.
            if (waitpid(pid, &status, WNOHANG) == pid) {
                ended = true;
                continue;
            }
            // Nothing came: pause (woken early when output arrives) and check again.
            pollfd waitFor{readEnd.fd, POLLIN, 0};
            poll(&waitFor, 1, kToolIdlePauseMs);
            continue;
        }
        break; // end of output, or a pipe error
    }
    readEnd.reset();
    // A tool can close its output and go on running, so reaching the end of the output doesn't
    // mean it has exited.
    if (!ended) {
        waitForChild(pid);
    }
}

void runToolCaptured(const QString& executable, QStringList arguments, bool showWindow, OutputBox& box,
                     bool withErrors) {
    onBoxThread(box, [&box] { box.clear(); });
    core::debugTrace(kTraceSeparator);
    core::debugTrace(executable);
    core::debugTrace(QStringLiteral("Working Dir: "));
    const ToolRequest request{executable, QString(), std::move(arguments), showWindow, withErrors};
    runTool(request, true, [&box](const QByteArray& chunk) {
        // `chunk` is captured by reference, so the hand-off must not return before the append has
        // run.
        onBoxThread(box, [&box, &chunk] { box.append(chunk); });
        core::debugTrace(QString::fromUtf8(chunk));
    });
}

ToolProcess::ToolProcess(ToolRequest request, std::shared_ptr<OutputBox> box)
    : request_(std::move(request)), box_(std::move(box)) {
    setObjectName(QStringLiteral("ToolProcess"));
}

void ToolProcess::run() {
    try {
        if (box_) {
            onBoxThread(*box_, [this] { box_->clear(); });
            core::debugTrace(kTraceSeparator);
            core::debugTrace(request_.executable);
            for (const QString& argument : request_.arguments) {
                core::debugTrace(argument);
            }
            core::debugTrace(kTraceSeparator);
        }
        // Without a box capturing is off and the lambda is never called, so `box_` is not null
        // inside it.
        runTool(request_, box_ != nullptr, [this](const QByteArray& chunk) {
            currentChunk_ = chunk;
            onBoxThread(*box_, [this] { box_->append(currentChunk_); });
            core::debugTrace(QString::fromUtf8(chunk));
        });
    } catch (const ToolStartError& error) {
        // On a worker the run just ends: no output arrives.
        core::debugTrace(error.message());
    }
}

ToolProcess* runToolAsync(const QString& executable, const QString& workingDirectory, QStringList arguments,
                          bool showWindow, std::shared_ptr<OutputBox> box) {
    auto* run = new ToolProcess(ToolRequest{executable, workingDirectory, std::move(arguments), showWindow},
                                std::move(box));
    run->setStackSize(4 * 1024 * 1024);
    // Connected before the start, so that even a very short run can't finish unnoticed. The
    // returned pointer is valid only until that deletion, so callers must not keep it beyond the
    // run.
    QObject::connect(run, &QThread::finished, run, &QObject::deleteLater);
    run->start();
    return run;
}

} // namespace lumeno::process
