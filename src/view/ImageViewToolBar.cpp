#include "ImageViewToolBar.h"

#include "controls/Background.h"
#include "controls/BgrColor.h"
#include "controls/ProgramIcons.h"
#include "controls/Tag.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace lumeno::view {

using controls::Command;

ImageViewToolBar::ImageViewToolBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("toolBar"));
    setFixedHeight(32);
    controls::fillBackground(this, controls::fromBgr(0x353535));
    auto* bar = new QHBoxLayout(this);
    bar->setContentsMargins(2, 0, 2, 0);
    bar->setSpacing(1);
    const controls::ImageList images = controls::appImageList();
    const controls::ImageList vectors = controls::appVectorIcons();
    namespace icon = controls::imageIndex;
    addButton("openButton", Command::OpenFileDialog, images.icon(icon::Open), tr("Open"));
    addButton("saveAsButton", Command::SaveAs, images.icon(icon::Save), tr("Save as"));
    // They would only show the page again.
    for (QToolButton* hidden :
         {addButton("showImageViewButton", Command::ImageViewShowAgain, vectors.icon(2), {}),
          addButton("relayoutButton", Command::ImageViewRelayout, vectors.icon(3), {})}) {
        hidden->setVisible(false);
        hidden->setEnabled(false);
    }
    addButton("scrollBarsButton", Command::ToggleScrollBars, images.icon(icon::ScrollBars),
              tr("Scroll Bars"));
    addButton("rotateLeftButton", Command::RotateLeft, vectors.icon(6), tr("Rotate Left"));
    addButton("rotateRightButton", Command::RotateRight, vectors.icon(7), tr("Rotate Right"));
    addButton("flipButton", Command::FlipPicture, vectors.icon(4), tr("Flip"));
    addButton("mirrorButton", Command::MirrorPicture, vectors.icon(5), tr("Mirror"));
    addButton("scanButton", Command::ShowScanSideBar, images.icon(icon::Scan), tr("Scan"));
    addButton("printButton", Command::ShowPrintSideBar, images.icon(icon::Print), tr("Print"));
    addButton("fileListButton", Command::ShowFileListSideBar, images.icon(icon::FileList), tr("File List"));
    addButton("pasteButton", Command::PastePicture, images.icon(icon::Paste), tr("Paste"));
    addButton("copyButton", Command::CopyPicture, images.icon(icon::Copy), tr("Copy"));
    bar->addStretch(1);
}

QToolButton* ImageViewToolBar::addButton(const char* name, Command command, const QIcon& icon,
                                         const QString& toolTip) {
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
