/*
 * A hidden label over its parent that a single-shot timer reveals: arm() starts the wait,
 * dismiss() cancels it.
 */
#include "LoadingNote.h"

namespace lumeno::controls {

LoadingNote::LoadingNote(QWidget* over) : QLabel(tr("Loading…"), over) {
    setObjectName(QStringLiteral("loadingNote"));
    setStyleSheet(QStringLiteral("color: white; background: rgba(0, 0, 0, 160); padding: 4px 8px;"));
    move(8, 8);
    hide();
    delay_.setSingleShot(true);
    delay_.setInterval(150);
    connect(&delay_, &QTimer::timeout, this, [this] {
        // Raised only now, to cover siblings added since construction.
        adjustSize();
        show();
        raise();
        emit shown();
    });
}

void LoadingNote::arm() {
    // A second call restarts the full wait.
    delay_.start();
}

void LoadingNote::dismiss() {
    delay_.stop();
    hide();
}

} // namespace lumeno::controls
