/*
 * Builds a window's own caption bar and turns mouse input on it into signals and window moves.
 * Clicks on the window buttons and the "File" button leave as signals; the command buttons are
 * only tagged, and get no connection here. The mouse handlers share drag_: a press arms it, enough
 * movement offers the move to the window system, and the bar moves the window itself only where
 * that is refused and programs may place windows.
 */
#include "TitleBar.h"

#include "controls/BgrColor.h"
#include "controls/Command.h"
#include "controls/ProgramIcons.h"
#include "controls/Tag.h"
#include "core/WindowSystem.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWindow>

namespace lumeno::shell {

namespace {

// The window buttons' tags, kept from the original frame; they are connected directly, not to
// the shared handler.
enum class WindowButton : int {
    Minimize = 0,
    Maximize = 1,
    Close = 2,
};

// The button has no parent yet; adding it to the bar's layout gives it one, and with it an owner.
// Qt::NoFocus leaves the keyboard focus where it was when the button is clicked.
QToolButton* titleButton(const char* name, const QString& hint, controls::Glyph glyph) {
    auto* b = new QToolButton;
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    b->setAutoRaise(true);
    b->setFixedSize(30, 36);
    b->setIconSize(QSize(20, 20));
    b->setIcon(controls::glyphIcon(glyph));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// A title button tagged with its command or window role.
template <typename Named>
QToolButton* taggedButton(const char* name, Named tag, const QString& hint, controls::Glyph glyph) {
    QToolButton* b = titleButton(name, hint, glyph);
    controls::setTag(b, tag);
    return b;
}

} // namespace

TitleBar::TitleBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("titleBar"));
    setFixedHeight(36);
    // Qt fills the bar with the palette's Window colour before paintEvent runs, which therefore
    // draws only the caption, in WindowText.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, controls::fromBgr(0x201717));
    pal.setColor(QPalette::WindowText, QColor(0xE6, 0xE6, 0xE6));
    setPalette(pal);

    using controls::Glyph;
    appPanelButton_ = titleButton("appPanelButton", QStringLiteral("File"), Glyph::Menu);
    imageViewButton_ = taggedButton("imageViewButton", controls::Command::ShowImageView,
                                    QStringLiteral("Image View"), Glyph::ImageView);
    explorerButton_ = taggedButton("explorerButton", controls::Command::ShowExplorer,
                                   QStringLiteral("Explorer View"), Glyph::Explorer);
    qrButton_ = taggedButton("qrButton", controls::Command::ShowQrWindow, QStringLiteral("QR Code Generator"),
                             Glyph::QrCode);
    printScreenButton_ = taggedButton("printScreenButton", controls::Command::CaptureScreen,
                                      QStringLiteral("Print Screen"), Glyph::PrintScreen);
    playerButton_ =
        taggedButton("playerButton", controls::Command::ShowPlayer, QStringLiteral("Player"), Glyph::Player);
    pdfReaderButton_ = taggedButton("pdfReaderButton", controls::Command::ShowPdfReader,
                                    QStringLiteral("PDF Reader"), Glyph::Pdf);
    albumCreatorButton_ = taggedButton("albumCreatorButton", controls::Command::ShowAlbumCreator,
                                       QStringLiteral("Web Album Creator"), Glyph::Album);
    minimizeButton_ =
        taggedButton("minimizeButton", WindowButton::Minimize, QStringLiteral("Minimize"), Glyph::Minimize);
    maximizeButton_ =
        taggedButton("maximizeButton", WindowButton::Maximize, QStringLiteral("Maximize"), Glyph::Maximize);
    closeButton_ = taggedButton("closeButton", WindowButton::Close, QStringLiteral("Close"), Glyph::Close);

    auto* bar = new QHBoxLayout(this);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    bar->addWidget(appPanelButton_);
    // The layout follows the order of commandButtons(), which reads the fields set above; called
    // any earlier it would return null pointers.
    for (QToolButton* b : commandButtons()) {
        bar->addWidget(b);
    }
    bar->addStretch(1);
    // Replaces the 30 pixel width from titleButton(). Hidden explicitly, they stay hidden when the
    // bar is shown, until showWindowButtons() runs.
    for (QToolButton* b : {minimizeButton_, maximizeButton_, closeButton_}) {
        b->setFixedSize(48, 36);
        b->setVisible(false); // shown when the title bar becomes the caption
        bar->addWidget(b);
    }
    connect(appPanelButton_, &QToolButton::clicked, this, &TitleBar::appPanelToggled);
    connect(minimizeButton_, &QToolButton::clicked, this, &TitleBar::minimizeClicked);
    connect(maximizeButton_, &QToolButton::clicked, this, &TitleBar::maximizeClicked);
    connect(closeButton_, &QToolButton::clicked, this, &TitleBar::closeClicked);
}

QList<QToolButton*> TitleBar::commandButtons() const {
    return {imageViewButton_, explorerButton_,  qrButton_,          printScreenButton_,
            playerButton_,    pdfReaderButton_, albumCreatorButton_};
}

void TitleBar::showWindowButtons() {
    for (QToolButton* b : {minimizeButton_, maximizeButton_, closeButton_}) {
        b->setVisible(true);
    }
}

void TitleBar::setMaximizeButton(const QIcon& icon, const QString& hint) {
    maximizeButton_->setIcon(icon);
    maximizeButton_->setToolTip(hint);
}

void TitleBar::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void TitleBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // Centred on the whole bar rather than on the gap between the buttons, so the caption stays
    // put when the window buttons appear.
    painter.drawText(rect(), Qt::AlignCenter, caption_);
}

void TitleBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        downPos_ = event->position().toPoint();
        // Only armed here: nothing moves until the pointer has gone far enough, so a plain click
        // leaves the window in place.
        drag_ = Drag::Pressed;
    }
}

void TitleBar::mouseMoveEvent(QMouseEvent* event) {
    // drag_ can be None with the button still down, after a double click or once the window system
    // took over the move.
    if (!(event->buttons() & Qt::LeftButton) || drag_ == Drag::None) {
        return;
    }
    QWidget* frame = window();
    const QPoint offset = event->position().toPoint() - downPos_;
    if (drag_ == Drag::Pressed) {
        // A press that has not moved yet may still become a double click.
        if (offset.manhattanLength() < QApplication::startDragDistance()) {
            return;
        }
        // The window manager or compositor moves the window, so it can snap and tile it; on
        // Wayland nothing else can.
        QWindow* handle = frame->windowHandle();
        if (handle && handle->startSystemMove()) {
            // The window system now tracks the pointer and may keep the release to itself, so the
            // state is not left waiting for it.
            drag_ = Drag::None;
            return;
        }
        if (core::windowSystemPlacesWindows()) {
            drag_ = Drag::None;
            return;
        }
        // No window manager that moves windows for programs (a bare X server): follow the
        // pointer here.
        drag_ = Drag::Following;
    }
    // downPos_ stays fixed because the bar travels with the window: pressed at x 100 and now at
    // 112, the offset is 12, the window moves 12 to the right, and the pointer is over 100 on the
    // bar again.
    frame->move(frame->pos() + offset);
}

void TitleBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        drag_ = Drag::None;
    }
}

void TitleBar::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // Qt sends this event in place of the second press, so no drag is armed and movement
        // before the release does not pull the window along.
        drag_ = Drag::None;
        emit maximizeClicked();
    }
}

} // namespace lumeno::shell
