#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <map>

namespace lumeno::test {

// One text a widget shows: the widget's place in its window (class names and indices from the
// window down, the same for two windows built alike) with the text's slot ("text", "tip",
// "item 2", …), and the text.
struct ShownText {
    QString place;
    QString text;
    QPointer<QWidget> widget;
};

// Every text the windows under `roots` show or can show: titles, captions, labels, buttons,
// tooltips, list items, menu entries, column headers, placeholders. Widgets hidden on purpose
// (not as a page of a stack, and not as a window of their own) are left out with what they hold.
std::map<QString, ShownText> shownTexts(const QList<QWidget*>& roots);

// The texts of `roots` that do not fit their widget as laid out now: a label or button whose
// text is wider than the widget (labels that wrap are left out), with the widths. Every page of
// every stack is brought to the front in turn, so hidden pages are measured too.
QStringList textsCutOff(const QList<QWidget*>& roots);

} // namespace lumeno::test
