#pragma once

#include "OutputBox.h"
#include "core/UserError.h"

#include <QString>
#include <QStringList>
#include <QThread>
#include <functional>
#include <memory>

namespace lumeno::process {

// "Failed to execute %s : %d": the command line and the system's error code. A user error, so a
// caller on the user-interface thread that lets it go has it shown.
class ToolStartError : public core::UserError {
public:
    ToolStartError(const QString& commandLine, int errorCode);
    int errorCode() const { return errorCode_; }

private:
    int errorCode_;
};

// One run of an external program. `showWindow` only matters on systems that give console
// programs a window of their own.
struct ToolRequest {
    QString executable;
    QString workingDirectory; // empty: the application's
    QStringList arguments;
    bool showWindow = false;
    // Standard error read into the same output as standard output, for tools that report there
    // (optipng); otherwise it is left to the terminal.
    bool withErrors = false;
};

// Size of one read from the tool, and the pause when a read brought nothing.
inline constexpr int kToolChunkBytes = 2048;
inline constexpr int kToolIdlePauseMs = 100;

// Starts the tool and, with a box, reads its standard output into it until the tool has ended
// and nothing more comes. `deliver` receives each chunk. Throws ToolStartError when the program
// cannot be started. Standard error is left to the terminal unless the request takes it;
// standard input is empty.
void runTool(const ToolRequest& request, bool captureOutput,
             const std::function<void(const QByteArray&)>& deliver);

// Runs the tool in the calling thread and returns when it has ended and its output is in `box`.
// The working directory is never set. Throws ToolStartError when it cannot start.
void runToolCaptured(const QString& executable, QStringList arguments, bool showWindow, OutputBox& box,
                     bool withErrors = false);

// A `runToolAsync` run on its own thread: chunks are appended to the box on the box's thread,
// the worker waiting until that is done.
class ToolProcess : public QThread {
    Q_OBJECT
public:
    ToolProcess(ToolRequest request, std::shared_ptr<OutputBox> box);

    // The last piece of output read.
    QByteArray currentChunk() const { return currentChunk_; }

protected:
    void run() override;

private:
    ToolRequest request_;
    std::shared_ptr<OutputBox> box_;
    QByteArray currentChunk_;
};

// Starts the tool on a ToolProcess thread and returns at once. Without a box the output is not
// read. The thread object deletes itself when the run is over.
ToolProcess* runToolAsync(const QString& executable, const QString& workingDirectory, QStringList arguments,
                          bool showWindow, std::shared_ptr<OutputBox> box);

} // namespace lumeno::process
