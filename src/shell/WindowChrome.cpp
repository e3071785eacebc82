#include "WindowChrome.h"

#include "FrameResizer.h"
#include "ResizeZone.h"
#include "TitleBar.h"
#include "controls/ProgramIcons.h"
#include "core/WindowSystem.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>

namespace lumeno::shell {

WindowChrome::WindowChrome(QWidget& window, TitleBar& titleBar)
    : QObject(&window), window_(window), titleBar_(titleBar),
      windowButtonImages_(controls::windowButtonImages()) {
    window_.setAcceptDrops(true);
    window_.installEventFilter(this);
    resizer_ = new FrameResizer(&window_);
    connect(&titleBar_, &TitleBar::minimizeClicked, &window_, &QWidget::showMinimized);
    connect(&titleBar_, &TitleBar::maximizeClicked, this, [this] {
        if (maximised_) {
            restoreNormalSize();
        } else {
            maximiseToWorkArea();
        }
    });
    connect(&titleBar_, &TitleBar::closeClicked, &window_, &QWidget::close);
    // The own title bar is the caption: it shows the window's caption and its window buttons.
    titleBar_.setCaption(window_.windowTitle());
    titleBar_.showWindowButtons();
    updateMaximizeIcon();
}

bool WindowChrome::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) {
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::Show:
        // The first show's steps run once, when the window first appears, not on every restore.
        if (!shownOnce_ && !event->spontaneous()) {
            shownOnce_ = true;
            // restoreGeometry keeps the place within the screens there are now.
            if (storedGeometry_.isEmpty() || !window_.restoreGeometry(storedGeometry_)) {
                centreInWorkArea();
            }
            if (storedMaximised_) {
                maximiseToWorkArea();
            }
            emit firstShown();
        }
        break;
    case QEvent::Resize:
        updateMaximizeIcon();
        emit resized();
        break;
    case QEvent::DragEnter: {
        auto* enter = static_cast<QDragEnterEvent*>(event);
        if (enter->mimeData()->hasUrls()) {
            enter->acceptProposedAction();
        }
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        QStringList names;
        for (const QUrl& url : drop->mimeData()->urls()) {
            if (url.isLocalFile()) {
                names << url.toLocalFile();
            }
        }
        drop->acceptProposedAction();
        emit filesDropped(names);
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void WindowChrome::setStoredPlacement(const QByteArray& geometry, bool maximised) {
    storedGeometry_ = geometry;
    storedMaximised_ = maximised;
}

QByteArray WindowChrome::normalGeometryForClosing() {
    if (maximised_) {
        // saveGeometry reads the window as it is; hidden first, so the normal size is not seen.
        window_.hide();
        restoreNormalSize();
    }
    return window_.saveGeometry();
}

void WindowChrome::centreInWorkArea() {
    // Wayland places windows itself and lets no program move one.
    if (core::windowSystemPlacesWindows()) {
        return;
    }
    // Done by the program itself, so the window is centred also where no window manager places it.
    QScreen* screen = QGuiApplication::screenAt(window_.geometry().center());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    if (!screen) {
        return;
    }
    const QRect area = screen->availableGeometry();
    window_.move(area.x() + (area.width() - window_.width()) / 2,
                 area.y() + (area.height() - window_.height()) / 2);
}

void WindowChrome::updateMaximizeIcon() {
    titleBar_.setMaximizeButton(windowButtonImages_.icon(maximizeButtonImageIndex()),
                                maximised_ ? QStringLiteral("Restore") : QStringLiteral("Maximize"));
}

void WindowChrome::maximiseToWorkArea() {
    if (core::windowSystemPlacesWindows()) {
        // Only the compositor knows where the work area is and may put the window there.
        maximised_ = true;
        resizer_->setActive(false);
        window_.showMaximized();
        updateMaximizeIcon();
        emit resized();
        return;
    }
    const QList<QScreen*> screens = QGuiApplication::screens();
    QList<QRect> areas;
    for (QScreen* s : screens) {
        areas << s->availableGeometry();
    }
    const int index = screenHoldingMost(window_.frameGeometry(), areas);
    if (index < 0) {
        return;
    }
    // The work area leaves the panel and task bar free; the window fills exactly that.
    normalGeometry_ = window_.geometry();
    maximised_ = true;
    resizer_->setActive(false);
    window_.setGeometry(areas[index]);
    updateMaximizeIcon();
    emit resized();
}

void WindowChrome::restoreNormalSize() {
    maximised_ = false;
    resizer_->setActive(true);
    if (core::windowSystemPlacesWindows()) {
        window_.showNormal();
    } else {
        window_.setGeometry(normalGeometry_);
    }
    updateMaximizeIcon();
    emit resized();
}

} // namespace lumeno::shell
