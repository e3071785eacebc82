/*
 * Builds the side-bar pages' buttons with one shared look; the button is created without a parent,
 * so the caller has to place it in a layout or widget.
 */
#include "SideBarButton.h"

#include "controls/BgrColor.h"
#include "controls/Named.h"

namespace lumeno::view {

controls::FlatButton* makeSideBarButton(const char* name, const QString& caption) {
    auto* b = controls::named(new controls::FlatButton(caption), name);
    b->setCaptionCentered(true);
    b->setRoundedCorners(true);
    b->setNormalColor(controls::fromBgr(0x353535));
    b->setHoverColor(controls::fromBgr(0x4A3A3A));
    b->setFixedHeight(30);
    return b;
}

} // namespace lumeno::view
