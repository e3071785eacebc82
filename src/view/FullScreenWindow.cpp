/*
 * Shows the picture area in a black full-screen window and hides the pointer over it when the
 * mouse rests. The constructor takes the area into its layout and shows itself; every mouse move
 * restarts a single-shot timer that blanks the cursor. The owner must call releaseArea before
 * deleting the window.
 */
#include "FullScreenWindow.h"

#include "PictureArea.h"
#include "PictureView.h"
#include "controls/Background.h"

#include <QEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace lumeno::view {

FullScreenWindow::FullScreenWindow(PictureArea* area, QWidget* page)
    : QWidget(page, Qt::Window | Qt::FramelessWindowHint), area_(area) {
    setObjectName(QStringLiteral("fullScreenWindow"));
    QScreen* current = page->screen();
    controls::fillBackground(this, Qt::black);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area_);
    area_->setBackground(Qt::black);
    area_->show();
    if (current) {
        setGeometry(current->geometry());
    }
    cursorTimer_.setObjectName(QStringLiteral("cursorTimer"));
    cursorTimer_.setSingleShot(true);
    cursorTimer_.setInterval(2000);
    connect(&cursorTimer_, &QTimer::timeout, this,
            [this] { area_->pictureView()->setCursor(Qt::BlankCursor); });
    area_->pictureView()->installEventFilter(this);
    showFullScreen();
    activateWindow();
    area_->pictureView()->setFocus();
    showCursorForAWhile();
}

PictureArea* FullScreenWindow::releaseArea() {
    // Undoes what the constructor set on the view. Removing the area from the layout leaves it a
    // child of this window, so the caller must give it a new parent before the window is deleted.
    area_->pictureView()->removeEventFilter(this);
    cursorTimer_.stop();
    area_->pictureView()->unsetCursor();
    layout()->removeWidget(area_);
    return area_;
}

bool FullScreenWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        showCursorForAWhile();
    }
    return QWidget::eventFilter(watched, event);
}

void FullScreenWindow::showCursorForAWhile() {
    area_->pictureView()->unsetCursor();
    cursorTimer_.start();
}

} // namespace lumeno::view
