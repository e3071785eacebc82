#pragma once

#include <QTimer>
#include <QWidget>

namespace lumeno::view {

class PictureArea;

// The image view's full screen: a frameless window of its own over the screen the page is on,
// holding the picture area while it lasts. The pointer hides after two seconds without moving.
class FullScreenWindow : public QWidget {
    Q_OBJECT
public:
    // Takes `area` and shows itself full screen on `page`'s screen.
    FullScreenWindow(PictureArea* area, QWidget* page);

    // Hands the picture area back, with the pointer shown again; the window is then empty.
    PictureArea* releaseArea();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCursorForAWhile();

    PictureArea* area_;
    QTimer cursorTimer_;
};

} // namespace lumeno::view
