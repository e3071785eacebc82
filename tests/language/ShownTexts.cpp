/*
 * Walks the widget trees of a list of windows, either collecting the texts they hold or reporting
 * those too wide for their widgets. Both walks name a widget by its path of class names, object
 * names and indices, never by its text, so that two windows built alike in different languages
 * give matching keys. Collecting works on windows that were never opened, as it asks only what was
 * hidden explicitly. Measuring needs the windows shown, as it skips invisible widgets and reads
 * laid-out sizes, and it brings stacked pages to the front in turn before restoring the page that
 * was there.
 */
#include "ShownTexts.h"

#include "controls/FlatButton.h"
#include "controls/TitledPanel.h"
#include "controls/ToggleSwitch.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QTreeView>
#include <functional>

namespace lumeno::test {

namespace {

// An object name gives a step that survives reordering; without one the index counts earlier
// siblings of exactly the same class, named ones included. An unnamed QLabel after a QLabel named
// "narrowLabel" therefore becomes QLabel#1, and inserting a label before it shifts the number.
QString step(const QObject& object) {
    const QString className = QString::fromLatin1(object.metaObject()->className());
    if (!object.objectName().isEmpty()) {
        return className + u'[' + object.objectName() + u']';
    }
    int index = 0;
    if (const QObject* parent = object.parent()) {
        for (const QObject* sibling : parent->children()) {
            if (sibling == &object) {
                break;
            }
            if (qstrcmp(sibling->metaObject()->className(), object.metaObject()->className()) == 0) {
                ++index;
            }
        }
    }
    return className + u'#' + QString::number(index);
}

// Climbs from the widget to the root, prepending so the path reads from the window down, for
// example "window 0 QWidget#0/QLabel[narrowLabel]". The root index keeps two windows of the same
// class apart; for the root itself the loop adds nothing and only the window step remains.
QString placeOf(const QWidget& widget, const QWidget& root, int rootIndex) {
    QStringList steps;
    for (const QObject* o = &widget; o != nullptr && o != &root; o = o->parent()) {
        steps.prepend(step(*o));
    }
    steps.prepend(QStringLiteral("window %1 ").arg(rootIndex) + step(root));
    return steps.join(u'/');
}

// Hidden by the program (an unbuilt feature, a part shown only in some state), not as a page a
// stack keeps behind its front page and not as a window not opened yet.
bool hiddenOnPurpose(const QWidget& widget, const QWidget& root) {
    // The root's own state is not asked, so a window that has not been opened still counts. A
    // nested window is skipped for the same reason, but the climb goes on, so one owned by a
    // hidden panel is still left out.
    for (const QWidget* w = &widget; w != nullptr && w != &root; w = w->parentWidget()) {
        if (w->isWindow()) {
            continue;
        }
        // isHidden() rather than !isVisible(): children of an unopened window are invisible
        // without being hidden themselves.
        if (w->isHidden() && qobject_cast<const QStackedWidget*>(w->parentWidget()) == nullptr) {
            return true;
        }
    }
    return false;
}

QString plain(const QString& text) {
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

QString withoutMnemonic(QString text) {
    // Doubled ampersands stand for a literal one, so they are parked under a control character
    // while the single markers are removed: "Save && &Quit" becomes "Save & Quit".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// The checks are independent, not exclusive, so one widget can deliver several slots. Empty values
// are passed on too and left to the callers to filter. Slot names end up in the keys, so they
// carry positions such as "item 2" and never the text itself.
void textsOf(QWidget& w, const std::function<void(const QString&, const QString&)>& add) {
    if (w.isWindow()) {
        add(QStringLiteral("title"), w.windowTitle());
    }
    add(QStringLiteral("tip"), w.toolTip());
    if (auto* label = qobject_cast<QLabel*>(&w)) {
        add(QStringLiteral("text"), plain(label->text()));
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&w)) {
        add(QStringLiteral("text"), withoutMnemonic(button->text()));
    }
    if (auto* group = qobject_cast<QGroupBox*>(&w)) {
        add(QStringLiteral("title"), withoutMnemonic(group->title()));
    }
    if (auto* button = qobject_cast<controls::FlatButton*>(&w)) {
        add(QStringLiteral("caption"), button->caption());
    }
    if (auto* toggle = qobject_cast<controls::ToggleSwitch*>(&w)) {
        add(QStringLiteral("caption"), toggle->caption());
    }
    if (auto* panel = qobject_cast<controls::TitledPanel*>(&w)) {
        add(QStringLiteral("caption"), panel->caption());
    }
    if (auto* box = qobject_cast<QComboBox*>(&w)) {
        for (int i = 0; i < box->count(); ++i) {
            add(QStringLiteral("item %1").arg(i), box->itemText(i));
        }
    }
    if (auto* edit = qobject_cast<QLineEdit*>(&w)) {
        add(QStringLiteral("placeholder"), edit->placeholderText());
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(&w)) {
        add(QStringLiteral("placeholder"), edit->placeholderText());
    }
    if (auto* spin = qobject_cast<QSpinBox*>(&w)) {
        add(QStringLiteral("suffix"), spin->suffix());
    }
    if (auto* menu = qobject_cast<QMenu*>(&w)) {
        const QList<QAction*> actions = menu->actions();
        for (int i = 0; i < actions.size(); ++i) {
            add(QStringLiteral("entry %1").arg(i), withoutMnemonic(actions[i]->text()));
        }
    }
    if (auto* tabs = qobject_cast<QTabBar*>(&w)) {
        for (int i = 0; i < tabs->count(); ++i) {
            add(QStringLiteral("tab %1").arg(i), tabs->tabText(i));
        }
    }
    // Column headers where a header shows them.
    QHeaderView* header = nullptr;
    if (auto* tree = qobject_cast<QTreeView*>(&w)) {
        header = tree->header();
    } else if (auto* table = qobject_cast<QTableView*>(&w)) {
        header = table->horizontalHeader();
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(&w);
        header != nullptr && !header->isHidden() && view->model() != nullptr) {
        // Headers are read from the model, since the header view holds no texts of its own; a view
        // without a model has been ruled out above.
        for (int c = 0; c < view->model()->columnCount(); ++c) {
            add(QStringLiteral("column %1").arg(c), view->model()->headerData(c, Qt::Horizontal).toString());
        }
    }
}

// What the text needs of the widget's width beyond what it has; 0 when it fits.
int shortfall(QWidget& w) {
    const QFontMetrics metrics(w.font());
    // Line breaks are split by hand because horizontalAdvance() measures a string as one line.
    auto widest = [&](const QString& text) {
        int most = 0;
        for (const QString& line : text.split(u'\n')) {
            most = std::max(most, metrics.horizontalAdvance(line));
        }
        return most;
    };
    if (auto* label = qobject_cast<QLabel*>(&w)) {
        // A wrapping label grows downwards instead, and the plain font metrics would count the
        // tags of rich text as width.
        if (label->wordWrap() || label->text().isEmpty() || Qt::mightBeRichText(label->text())) {
            return 0;
        }
        // A negative indent means that QLabel chooses one itself, and it counts as zero here. A
        // frameless label 40 px wide with no margin has 40 px of room, so a text of 200 px is 160
        // px short.
        const int room = label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
        return std::max(0, widest(label->text()) - room);
    }
    if (auto* box = qobject_cast<QCheckBox*>(&w)) {
        const int indicator = w.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &w) +
                              w.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &w);
        return std::max(0, indicator + widest(withoutMnemonic(box->text())) - w.width());
    }
    if (auto* option = qobject_cast<QRadioButton*>(&w)) {
        const int indicator = w.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &w) +
                              w.style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &w);
        return std::max(0, indicator + widest(withoutMnemonic(option->text())) - w.width());
    }
    if (auto* button = qobject_cast<QPushButton*>(&w)) {
        if (button->text().isEmpty()) {
            return 0;
        }
        // With a 16 px icon and a 60 px text the need is 20 + 60 + 8 = 88 px, so a button 80 px
        // wide is 8 px short.
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        return std::max(0, icon + widest(withoutMnemonic(button->text())) + 8 - w.width());
    }
    if (auto* button = qobject_cast<controls::FlatButton*>(&w)) {
        return button->caption().trimmed().isEmpty() ? 0 : std::max(0, button->captionExtent() - w.width());
    }
    if (auto* toggle = qobject_cast<controls::ToggleSwitch*>(&w)) {
        return toggle->caption().trimmed().isEmpty() ? 0 : std::max(0, toggle->captionExtent() - w.width());
    }
    if (auto* panel = qobject_cast<controls::TitledPanel*>(&w)) {
        return panel->caption().isEmpty() ? 0 : std::max(0, 15 + widest(panel->caption()) - w.width());
    }
    if (auto* group = qobject_cast<QGroupBox*>(&w)) {
        return group->title().isEmpty()
                   ? 0
                   : std::max(0, widest(withoutMnemonic(group->title())) + 16 - w.width());
    }
    // Other widgets, such as combo boxes, line edits and tab bars, are not measured and count as
    // fitting.
    return 0;
}

// Picks the first non-empty slot besides tooltip and title to quote in a report. A group box has
// its text in the skipped title slot, so it is read separately.
QString shownText(QWidget& w) {
    QString text;
    textsOf(w, [&](const QString& slot, const QString& value) {
        if (text.isEmpty() && slot != QLatin1String("tip") && slot != QLatin1String("title")) {
            text = value;
        }
    });
    if (auto* group = qobject_cast<QGroupBox*>(&w)) {
        text = group->title();
    }
    return text;
}

// Adds to `cut` under the widget's place, so repeated passes over the same widget leave one entry,
// the latest finding.
void measure(const QList<QWidget*>& roots, std::map<QString, QString>& cut) {
    for (int r = 0; r < roots.size(); ++r) {
        QWidget& root = *roots[r];
        QList<QWidget*> widgets = root.findChildren<QWidget*>();
        widgets.prepend(&root);
        for (QWidget* w : widgets) {
            if (!w->isVisible() || w->width() <= 0) {
                continue;
            }
            // A text whose widget reaches past its parent is cut by the parent's edge.
            const QWidget* parent = w->parentWidget();
            // Direct children of a scroll area's viewport are exempt, since they can be scrolled
            // into view. right() is x + width - 1: in a parent 100 px wide, a child at x 50 may be
            // 52 px wide (right 101) but not 53 (right 102).
            if (parent != nullptr && !w->isWindow() && !shownText(*w).isEmpty() &&
                (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)) &&
                qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) == nullptr &&
                w->geometry().right() > parent->width() + 1) {
                cut[placeOf(*w, root, r)] = QStringLiteral("\"%1\": reaches %2 px past its parent's edge")
                                                .arg(shownText(*w))
                                                .arg(w->geometry().right() - parent->width());
            }
            // One pixel is tolerated. A shortfall replaces an edge finding made just above for the
            // same widget.
            if (const int missing = shortfall(*w); missing > 1) {
                cut[placeOf(*w, root, r)] = QStringLiteral("\"%1\": %2 px short of %3 px")
                                                .arg(shownText(*w))
                                                .arg(missing)
                                                .arg(w->width());
            }
        }
    }
}

} // namespace

// The position in `roots` is part of each key, so lists to be compared must hold their windows in
// the same order.
std::map<QString, ShownText> shownTexts(const QList<QWidget*>& roots) {
    std::map<QString, ShownText> texts;
    for (int r = 0; r < roots.size(); ++r) {
        QWidget& root = *roots[r];
        QList<QWidget*> widgets = root.findChildren<QWidget*>();
        // findChildren() descends through all levels but leaves out the root, whose title and
        // tooltip count as well.
        widgets.prepend(&root);
        for (QWidget* w : widgets) {
            if (hiddenOnPurpose(*w, root)) {
                continue;
            }
            const QString place = placeOf(*w, root, r);
            textsOf(*w, [&](const QString& slot, const QString& text) {
                // Blank texts get no entry, so a key can be present for one set of windows and
                // absent for another.
                if (!text.trimmed().isEmpty()) {
                    texts[place + QStringLiteral(" : ") + slot] = {place, text, w};
                }
            });
        }
    }
    return texts;
}

QStringList textsCutOff(const QList<QWidget*>& roots) {
    std::map<QString, QString> cut;
    // Lets pending layout and show events run first, as the measuring reads the current geometry.
    QApplication::processEvents();
    measure(roots, cut);
    for (QWidget* root : roots) {
        for (QStackedWidget* stack : root->findChildren<QStackedWidget*>()) {
            // Turning the pages of an invisible stack would not make their widgets visible, and
            // the measuring would skip them anyway.
            if (!stack->isVisible()) {
                continue;
            }
            const int front = stack->currentIndex();
            for (int i = 0; i < stack->count(); ++i) {
                stack->setCurrentIndex(i);
                // The new page gets its show and layout events here; without them its widgets
                // could be measured at stale sizes.
                QApplication::processEvents();
                measure(roots, cut);
            }
            // Puts the earlier page back, so the remaining stacks and the caller find the window
            // as it was.
            stack->setCurrentIndex(front);
        }
    }
    QStringList lines;
    // The map is ordered by place, which groups the lines by window and keeps their order
    // repeatable.
    for (const auto& [place, what] : cut) {
        lines << place + QStringLiteral(": ") + what;
    }
    return lines;
}

} // namespace lumeno::test
