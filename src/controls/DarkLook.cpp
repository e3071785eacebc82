#include "DarkLook.h"

#include "BgrColor.h"
#include "FlatButton.h"

namespace lumeno::controls {

QColor darkLookText() {
    return {0xE6, 0xE6, 0xE6};
}

QPalette darkPalette() {
    const QColor text = darkLookText();
    QPalette pal;
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Base, fromBgr(0x262020));
    pal.setColor(QPalette::AlternateBase, fromBgr(0x2E2828));
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::Button, fromBgr(0x353535));
    pal.setColor(QPalette::ButtonText, text);
    pal.setColor(QPalette::Highlight, fromBgr(0xB16300));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    pal.setColor(QPalette::ToolTipBase, fromBgr(0x201717));
    pal.setColor(QPalette::ToolTipText, text);
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(0xA0, 0xA0, 0xA0));
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x90, 0x90, 0x90));
    return pal;
}

void applyDarkCommandLook(FlatButton* button) {
    button->setCaptionCentered(true);
    button->setRoundedCorners(true);
    button->setBorderVisible(true);
    button->setBorderColor(fromBgr(0x4A3A3A));
    button->setNormalColor(fromBgr(0x201717));
    button->setHoverColor(fromBgr(0x4A3A3A));
    button->setBackgroundColor(Qt::black);
    QPalette pal = button->palette();
    pal.setColor(QPalette::WindowText, darkLookText());
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x70, 0x70, 0x70));
    button->setPalette(pal);
}

} // namespace lumeno::controls
