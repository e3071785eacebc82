#pragma once

#include "QuickInfo.h"

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <atomic>

namespace lumeno::explorer {

// Reads the quick info of JPEG and TIFF files (their EXIF, with the program's own reader) on a
// worker thread, one file at a time. A newer read supersedes the older ones: those not started
// are skipped and the answers of the others dropped, so only the newest file's info arrives.
class QuickInfoReads : public QObject {
    Q_OBJECT
public:
    explicit QuickInfoReads(QObject* parent = nullptr);
    ~QuickInfoReads() override;

    void read(const QString& path);
    // Drops every read under way.
    void outdate() {
        ++latest_;
        busy_ = false;
    }
    bool isBusy() const { return busy_; }

signals:
    // The info of the newest file asked for, on the user-interface thread.
    void infoRead(const QString& path, const lumeno::explorer::QuickInfo& info);

private:
    QThreadPool pool_;
    std::atomic<quint64> latest_{0};
    bool busy_ = false;
};

} // namespace lumeno::explorer
