#pragma once

#include <QLabel>
#include <QTimer>

namespace lumeno::controls {

// "Loading…" in the top-left corner of a page whose file is read on a worker: shown when the
// work has not answered within a moment (150 ms), so a quick open never flashes it.
class LoadingNote : public QLabel {
    Q_OBJECT
public:
    explicit LoadingNote(QWidget* over);

    // The work started: the note shows if it is still running when the moment has passed.
    void arm();
    // The work answered (or was dropped): the note goes.
    void dismiss();

signals:
    // The moment passed without an answer and the note shows.
    void shown();

private:
    QTimer delay_;
};

} // namespace lumeno::controls
