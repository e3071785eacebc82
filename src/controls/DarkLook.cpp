/*
 * Builds the dark palette and puts it on the application, on tooltips and on single command
 * buttons. The bevel shades are computed from the button face, so changing that one colour moves
 * them too. The application-wide step has to run before buttons are made, because FlatButton
 * copies its face colour from the application palette in its constructor.
 */
#include "DarkLook.h"

#include "BgrColor.h"
#include "FlatButton.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>

namespace lumeno::controls {

QColor darkLookText() {
    return {0xE6, 0xE6, 0xE6};
}

QPalette darkPalette() {
    const QColor text = darkLookText();
    const QColor button = fromBgr(0x353535);
    QPalette pal;
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Base, fromBgr(0x262020));
    pal.setColor(QPalette::AlternateBase, fromBgr(0x2E2828));
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::Button, button);
    pal.setColor(QPalette::ButtonText, text);
    pal.setColor(QPalette::BrightText, Qt::white);
    pal.setColor(QPalette::Highlight, fromBgr(0xB16300));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    pal.setColor(QPalette::ToolTipBase, fromBgr(0x201717));
    pal.setColor(QPalette::ToolTipText, text);
    pal.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
    pal.setColor(QPalette::Link, QColor(0x5D, 0xAE, 0xF0));
    pal.setColor(QPalette::LinkVisited, QColor(0xB0, 0x8C, 0xE8));
    // The bevel shades the style derives its frames and separators from.
    pal.setColor(QPalette::Light, button.lighter(160));
    pal.setColor(QPalette::Midlight, button.lighter(130));
    pal.setColor(QPalette::Mid, button.darker(130));
    pal.setColor(QPalette::Dark, button.darker(160));
    pal.setColor(QPalette::Shadow, Qt::black);
    // The two-argument calls above set a role for all colour groups, so these Disabled entries
    // must come after them or be overwritten.
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(0xA0, 0xA0, 0xA0));
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x90, 0x90, 0x90));
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x90, 0x90, 0x90));
    pal.setColor(QPalette::Disabled, QPalette::Base, fromBgr(0x1A1616));
    pal.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x50, 0x50, 0x50));
    return pal;
}

void useDarkLookEverywhere() {
    // Without a Fusion plug-in create() returns null; the palette is then still applied to the
    // current style. The application takes ownership of the style.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(fusion);
    }
    QApplication::setPalette(darkPalette());
    // Tooltips keep a palette of their own.
    QToolTip::setPalette(darkPalette());
}

void applyDarkCommandLook(FlatButton* button) {
    button->setCaptionCentered(true);
    button->setRoundedCorners(true);
    button->setBorderVisible(true);
    button->setBorderColor(fromBgr(0x4A3A3A));
    button->setNormalColor(fromBgr(0x201717));
    button->setHoverColor(fromBgr(0x4A3A3A));
    button->setBackgroundColor(Qt::black);
    // FlatButton draws its text with WindowText in the widget's current colour group, so only that
    // role is replaced in the copy.
    QPalette pal = button->palette();
    pal.setColor(QPalette::WindowText, darkLookText());
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x70, 0x70, 0x70));
    button->setPalette(pal);
}

} // namespace lumeno::controls
