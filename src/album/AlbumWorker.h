#pragma once

#include "AlbumRun.h"

#include <QPointer>
#include <QString>
#include <QThread>

namespace lumeno::album {

class AlbumWizard;

// One album run. It holds a copy of the inputs taken when it was created and reports each log
// line to the frame that started it, waiting until the user-interface thread has appended it.
// A frame that is gone by then simply misses the line. The thread deletes itself when done.
class AlbumWorker : public QThread {
    Q_OBJECT
public:
    AlbumWorker(AlbumWizard* frame, AlbumInputs inputs);

    bool pageWritten() const { return pageWritten_; }

protected:
    void run() override;

private:
    void log(const QString& line);

    QPointer<AlbumWizard> frame_;
    QString status_; // the line being handed over
    const AlbumInputs inputs_;
    bool pageWritten_ = false;
};

} // namespace lumeno::album
