#include "AlbumWorker.h"

#include "AlbumWizard.h"
#include "core/UiHandOff.h"

namespace lumeno::album {

AlbumWorker::AlbumWorker(AlbumWizard* frame, AlbumInputs inputs) : frame_(frame), inputs_(std::move(inputs)) {
    setObjectName(QStringLiteral("albumWorker"));
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

void AlbumWorker::log(const QString& line) {
    status_ = line;
    // This object lives on the user-interface thread, so the hand-over runs there.
    core::handToUiThread(this, [this] {
        if (frame_) {
            frame_->appendLog(status_);
        }
    });
}

void AlbumWorker::run() {
    try {
        pageWritten_ = runAlbum(inputs_, [this](const QString& line) { log(line); });
    } catch (const std::exception& error) {
        // A failure ends the run where it happened; the log shows how far it came and why.
        log(tr("The album stopped: %1").arg(QString::fromUtf8(error.what())));
    } catch (...) {
        log(tr("The album stopped."));
    }
}

} // namespace lumeno::album
