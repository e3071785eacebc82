#pragma once

#include "ViewerKeys.h"

#include <QObject>
#include <QPointF>

class QKeyEvent;

namespace lumeno::view {

// Turns the keys, the wheel and the left double click on the picture into viewer actions
// (`ViewerKeys`), wherever the picture is shown; the page carries them out.
class ViewerInput : public QObject {
    Q_OBJECT
public:
    // Watches `picture` (the still picture widget).
    explicit ViewerInput(QWidget* picture, QObject* parent = nullptr);

    // A key pressed: asks for its action, if it has one, and says whether it had.
    bool handleKey(QKeyEvent* event);

signals:
    // `times` for the wheel's whole notches; `anchor` is where the pointer was, (-1, -1) for
    // the centre of the view.
    void actionRequested(ViewerAction action, int times, QPointF anchor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Fine wheel steps not yet making a whole notch.
    int wheelPending_ = 0;
};

} // namespace lumeno::view
