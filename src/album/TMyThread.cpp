#include "TMyThread.h"

#include "TFrmAlbumCreator.h"

#include "app/UiHandOff.h"

namespace lumeno::album {

TMyThread::TMyThread(TFrmAlbumCreator* frame, AlbumInputs inputs) : frame_(frame), inputs_(std::move(inputs)) {
    setObjectName(QStringLiteral("TMyThread"));
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

void TMyThread::Log(const QString& line) {
    Status = line;
    // This object lives on the user-interface thread, so the hand-over runs there.
    app::handToUiThread(this, [this] {
        if (frame_) {
            frame_->appendLog(Status);
        }
    });
}

void TMyThread::run() {
    try {
        pageWritten_ = runAlbum(inputs_, [this](const QString& line) { Log(line); });
    } catch (...) {
        // A failure ends the run where it happened; the log shows how far it came.
    }
}

} // namespace lumeno::album
