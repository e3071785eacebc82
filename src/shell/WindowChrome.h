#pragma once

#include "controls/ImageList.h"

#include <QByteArray>
#include <QObject>
#include <QRect>
#include <QStringList>

class QWidget;

namespace lumeno::shell {

class FrameResizer;
class TitleBar;

// The borderless frame of a window with its own title bar: the window buttons (minimise,
// maximise to the work area and restore, close), the resize zones, centring at the first show,
// and files dropped from the file manager.
class WindowChrome : public QObject {
    Q_OBJECT
public:
    WindowChrome(QWidget& window, TitleBar& titleBar);

    // Maximised by the own title bar's button (the work area of the monitor holding most of the
    // window), as opposed to the normal size.
    bool isMaximised() const { return maximised_; }
    // The image the maximise button shows: 0 while maximised, 2 otherwise.
    int maximizeButtonImageIndex() const { return maximised_ ? 0 : 2; }

    void maximiseToWorkArea();
    void restoreNormalSize();

    // The size and place the window had when it was last closed (QWidget::saveGeometry of its
    // normal size) and whether it was maximised: taken at the first show instead of centring.
    void setStoredPlacement(const QByteArray& geometry, bool maximised);
    // The normal size and place as QWidget::saveGeometry gives them, for a window being closed:
    // a maximised one is hidden and put back to its normal size first.
    QByteArray normalGeometryForClosing();

signals:
    // The window appeared for the first time (not on every restore), where it was left last time
    // or centred in the work area.
    void firstShown();
    void resized();
    void filesDropped(const QStringList& fileNames);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void centreInWorkArea();
    void updateMaximizeIcon();

    QWidget& window_;
    TitleBar& titleBar_;
    FrameResizer* resizer_ = nullptr;
    controls::ImageList windowButtonImages_;
    bool shownOnce_ = false;
    bool maximised_ = false;
    QRect normalGeometry_;
    QByteArray storedGeometry_;
    bool storedMaximised_ = false;
};

} // namespace lumeno::shell
