#pragma once

#include <QString>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <functional>

namespace lumeno::explorer {

// What a finished metadata read hands to the user-interface thread: its own tool output.
struct ExifReadResult {
    bool started = false; // false: the tool could not be started; show nothing
    QString output;
    bool switchPage = false;
};

// One metadata read on its own thread: runs the tool hidden into a buffer private to this run,
// then hands the text to the user-interface thread and waits until `deliver` has used it. A
// tool that cannot start is delivered as not started, so the caller can let it go quietly.
class ExifProcess : public QThread {
    Q_OBJECT
public:
    using Deliver = std::function<void(const ExifReadResult&)>;
    ExifProcess(QString executable, QStringList arguments, bool switchPage, Deliver deliver);
    ~ExifProcess() override;
    ExifProcess(const ExifProcess&) = delete;
    ExifProcess& operator=(const ExifProcess&) = delete;

    // How many reads exist, running or waiting to be deleted: what a window closing for good (or
    // a test ending) waits for, so no read outlives the event loop that deletes it.
    static int alive();

protected:
    void run() override;

private:
    QString executable_;
    QStringList arguments_;
    bool switchPage_;
    Deliver deliver_;
};

// Starts a read and returns at once; the thread object deletes itself when it is over.
ExifProcess* startExifThread(QString executable, QStringList arguments, bool switchPage,
                             ExifProcess::Deliver deliver);

// Overlapping reads finish in any order; only a result at least as new as the newest one shown
// may replace it, so the display ends on the latest request's result.
class LatestOnly {
public:
    quint64 begin() { return ++issued_; }
    // True when the result of `ticket` may be shown (and remembers it as shown).
    bool accept(quint64 ticket) {
        if (ticket < shown_) {
            return false;
        }
        shown_ = ticket;
        return true;
    }
    // A request that ended without a result still outdates every older one.
    void settle(quint64 ticket) { shown_ = std::max(shown_, ticket); }

private:
    quint64 issued_ = 0;
    quint64 shown_ = 0;
};

} // namespace lumeno::explorer
