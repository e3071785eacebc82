/*
 * Builds the image view's row of command buttons and finds a button again by the command it stands
 * for. The constructor creates the row from left to right through addButton, which tags each
 * button with its command, places it in the layout and records it in buttons_. Later button()
 * searches that list by tag, so the tag is what ties a button to its command; no click is
 * connected here. Icons come from two image lists or are drawn from font symbols.
 */
#include "ImageViewToolBar.h"

#include "controls/Background.h"
#include "controls/BgrColor.h"
#include "controls/ProgramIcons.h"
#include "controls/Tag.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

namespace lumeno::view {

using controls::Command;

namespace {

// The 44 pixel square is twice the 22 pixel icon size set in addButton, which leaves detail for
// high-density screens. The painter is ended before the return because a pixmap must not be handed
// on while it is still being painted.
QPixmap symbolPixmap(const QString& symbol, const QColor& colour) {
    QPixmap pixmap(44, 44);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = painter.font();
    font.setPixelSize(34);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, symbol);
    painter.end();
    return pixmap;
}

// An icon drawn from a symbol of the font, in the light grey of the bar's other icons; dimmed
// clearly while its command has nothing to do (the toolkit's own dimming of a light grey is hardly
// seen on the dark bar).
QIcon symbolIcon(const QString& symbol) {
    QIcon icon(symbolPixmap(symbol, QColor(0xE0, 0xE0, 0xE0)));
    icon.addPixmap(symbolPixmap(symbol, QColor(0x6A, 0x6A, 0x6A)), QIcon::Disabled);
    return icon;
}

} // namespace

ImageViewToolBar::ImageViewToolBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("toolBar"));
    // The height matches the 32 pixel buttons exactly, as the layout adds no margin above or below
    // them.
    setFixedHeight(32);
    controls::fillBackground(this, controls::fromBgr(0x353535));
    // The layout has to exist before the first addButton call, which reaches it through layout().
    auto* bar = new QHBoxLayout(this);
    bar->setContentsMargins(2, 0, 2, 0);
    bar->setSpacing(1);
    const controls::ImageList images = controls::appImageList();
    const controls::ImageList vectors = controls::appVectorIcons();
    namespace icon = controls::imageIndex;
    addButton("openButton", Command::OpenFileDialog, images.icon(icon::Open), tr("Open"));
    addButton("saveAsButton", Command::SaveAs, images.icon(icon::Save), tr("Save as"));
    addButton("saveButton", Command::SavePicture, symbolIcon(QStringLiteral("\u2713")),
              tr("Save the edits into the file (Ctrl+S)"));
    // They would only show the page again.
    for (QToolButton* hidden :
         {addButton("showImageViewButton", Command::ImageViewShowAgain, vectors.icon(2), {}),
          addButton("relayoutButton", Command::ImageViewRelayout, vectors.icon(3), {})}) {
        // Hidden buttons take no room in the layout, yet they stay in buttons_, so button() still
        // finds them by command.
        hidden->setVisible(false);
        hidden->setEnabled(false);
    }
    addButton("scrollBarsButton", Command::ToggleScrollBars, images.icon(icon::ScrollBars),
              tr("Scroll Bars"));
    addButton("rotateLeftButton", Command::RotateLeft, vectors.icon(6), tr("Rotate Left"));
    addButton("rotateRightButton", Command::RotateRight, vectors.icon(7), tr("Rotate Right"));
    addButton("flipButton", Command::FlipPicture, vectors.icon(4), tr("Flip"));
    addButton("mirrorButton", Command::MirrorPicture, vectors.icon(5), tr("Mirror"));
    addButton("cropButton", Command::CropPicture, symbolIcon(QStringLiteral("\u2702")), tr("Crop (X)"));
    addButton("resizeButton", Command::ResizePicture, symbolIcon(QStringLiteral("\u21F2")), tr("Resize..."));
    addButton("undoButton", Command::UndoEdit, symbolIcon(QStringLiteral("\u21B6")), tr("Undo (Ctrl+Z)"));
    addButton("redoButton", Command::RedoEdit, symbolIcon(QStringLiteral("\u21B7")),
              tr("Redo (Ctrl+Shift+Z)"));
    addButton("scanButton", Command::ShowScanSideBar, images.icon(icon::Scan), tr("Scan"));
    addButton("printButton", Command::ShowPrintSideBar, images.icon(icon::Print), tr("Print"));
    addButton("fileListButton", Command::ShowFileListSideBar, images.icon(icon::FileList), tr("File List"));
    addButton("pasteButton", Command::PastePicture, images.icon(icon::Paste), tr("Paste"));
    addButton("copyButton", Command::CopyPicture, images.icon(icon::Copy), tr("Copy"));
    // The stretch comes last so that it takes up the spare width and keeps the buttons packed to
    // the left.
    bar->addStretch(1);
}

// Returns the first button whose tag equals the command's number, or null when none carries it, so
// callers must allow for null.
QToolButton* ImageViewToolBar::button(Command command) const {
    for (QToolButton* each : buttons_) {
        if (controls::tagOf(each) == int(command)) {
            return each;
        }
    }
    return nullptr;
}

QToolButton* ImageViewToolBar::addButton(const char* name, Command command, const QIcon& icon,
                                         const QString& toolTip) {
    // The bar is the parent and deletes the button; buttons_ only refers to it.
    auto* button = new QToolButton(this);
    button->setObjectName(QLatin1String(name));
    controls::setTag(button, command);
    button->setAutoRaise(true);
    button->setFixedSize(32, 32);
    button->setIconSize(QSize(22, 22));
    button->setIcon(icon);
    if (!toolTip.isEmpty()) {
        button->setToolTip(toolTip);
    }
    layout()->addWidget(button);
    buttons_ << button;
    return button;
}

} // namespace lumeno::view
