#pragma once

// Small helpers the batch window's pages share to build their controls.

#include "controls/DarkLook.h"
#include "controls/FlatButton.h"
#include "controls/Named.h"
#include "controls/Tag.h"
#include "controls/TitledPanel.h"
#include "controls/ToggleSwitch.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLayout>
#include <QObject>
#include <QPalette>
#include <QSpinBox>
#include <QString>
#include <QVariant>
#include <algorithm>

namespace lumeno::batch {

using controls::setTag;
using controls::tagOf;

using controls::named;

inline QSpinBox* spin(QWidget* parent, const char* name, int least, int most, int value) {
    auto* box = named(new QSpinBox(parent), name);
    box->setRange(least, most);
    box->setValue(value);
    return box;
}

// A command button: the own flat button, caption centred, wide enough for its caption.
inline controls::FlatButton* button(QWidget* parent, const char* name, const QString& caption, int tag = 0) {
    auto* b = named(new controls::FlatButton(caption, parent), name);
    setTag(b, tag);
    controls::applyDarkCommandLook(b);
    b->setMinimumSize(std::max(75, b->fontMetrics().horizontalAdvance(caption) + 24), 32);
    return b;
}

// An on/off switch; the caption is drawn right of a track twice the height long.
inline controls::ToggleSwitch* toggle(QWidget* parent, const char* name, const QString& caption) {
    auto* t = named(new controls::ToggleSwitch(parent), name);
    t->setCaption(caption);
    // The switch takes a font's point size as its pixel height; give it the window text's height
    // so its caption reads like the labels beside it.
    QFont captionFont = t->font();
    const int pixels = QFontInfo(captionFont).pixelSize();
    captionFont.setPointSize(pixels);
    t->setFont(captionFont);
    QFont drawn = captionFont;
    drawn.setPixelSize(pixels);
    t->setMinimumSize(2 * 30 + 5 + QFontMetrics(drawn).horizontalAdvance(caption) + 10, 30);
    return t;
}

// A framed panel with its caption; the panel's own margins place the children.
template <typename L>
controls::TitledPanel* panel(QWidget* parent, const char* name, const QString& caption, L*& layout) {
    auto* p = named(new controls::TitledPanel(parent), name);
    p->setCaption(caption);
    p->setBorderVisible(true);
    layout = new L(p);
    layout->setContentsMargins(4, 2, 4, 2);
    return p;
}

inline QString withSeparator(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace lumeno::batch
