#include "PictureArea.h"

#include "PictureView.h"
#include "SpriteAnimation.h"
#include "controls/Background.h"
#include "controls/BgrColor.h"

namespace lumeno::view {

PictureArea::PictureArea(QWidget* parent)
    : QWidget(parent), pictureView_(new PictureView(this)), animation_(new SpriteAnimation(this)) {
    setObjectName(QStringLiteral("pictureArea"));
    const QColor barColour = controls::fromBgr(0x353535);
    controls::fillBackground(this, barColour);
    pictureView_->setObjectName(QStringLiteral("pictureView"));
    // Moves of the pointer show it again on the whole screen.
    pictureView_->setMouseTracking(true);
    animation_->setObjectName(QStringLiteral("animation"));
    controls::fillBackground(animation_, barColour);
    animation_->hide();
}

void PictureArea::setBackground(const QColor& colour) {
    controls::fillBackground(this, colour);
}

void PictureArea::resizeEvent(QResizeEvent* event) {
    // The still is scaled anew for every size it gets.
    pictureView_->setGeometry(rect());
    animation_->setGeometry(rect());
    QWidget::resizeEvent(event);
}

} // namespace lumeno::view
