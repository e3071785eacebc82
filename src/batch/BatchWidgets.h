/*
 * Makes named, tagged controls for the batch window in single expressions, with spin() and
 * button() both built on named(), which returns the widget it was given with its type kept.
 */
#pragma once

// Small helpers the batch window's files share to build and tell apart their controls.

#include "controls/Tag.h"

#include <QObject>
#include <QPushButton>
#include <QSpinBox>
#include <QString>
#include <QVariant>

namespace lumeno::batch {

using controls::setTag;
using controls::tagOf;

template <typename T> T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

inline QSpinBox* spin(QWidget* parent, const char* name, int least, int most, int value) {
    auto* box = named(new QSpinBox(parent), name);
    // The range comes first because setValue() clamps to the current one: under the default 0 to
    // 99, a value of 100 would become 99.
    box->setRange(least, most);
    box->setValue(value);
    return box;
}

inline QPushButton* button(QWidget* parent, const char* name, const QString& caption, int tag = 0) {
    auto* b = named(new QPushButton(caption, parent), name);
    setTag(b, tag);
    return b;
}

inline QString withSeparator(const QString& folder) {
    // "/a" becomes "/a/" and "/a/" stays; an empty folder becomes "/", the root.
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// The nine rename scheme captions.
inline const char* const kSchemeCaptions[] = {
    "YYYYMMDD_HHMMSS_[oryginal_name]",   "YYYYMMDD_HHMM_[oryginal_name]",     "YYYYMMDD_[oryginal_name]",
    "YYYY-MM-DD_HHMMSS_[oryginal_name]", "YYYY-MM-DD_HHMM_[oryginal_name]",   "YYYY-MM-DD_[oryginal_name]",
    "YYYYMMDD_HHMMSS",                   "[Oryginal_name]_Width_Height",      "Width_Height_[Oryginal_Name]",
};

} // namespace lumeno::batch
