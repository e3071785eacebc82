/*
 * Lets a script read, write and call one Qt widget as though it were a Delphi control. A member
 * name is looked up, whatever its case, in a table that gives a reader and, where scripts may
 * write, a writer; both work on the live widget through a short-lived bundle of references. State
 * that has no place in Qt, such as the tag or whether a script has given the control a parent, is
 * kept in dynamic properties on the widget itself, so it outlasts the script object. A reader that
 * returns nothing, or a writer that returns false, means this kind of control lacks the property,
 * while engine.fail raises a run-time error and is relied on not to return.
 */
#include "ControlObject.h"

#include "ControlColour.h"
#include "FontObject.h"
#include "FormControls.h"
#include "Interpreter.h"
#include "StringListObject.h"
#include "controls/TitledPanel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QToolButton>
#include <algorithm>
#include <iterator>

namespace lumeno::script {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::script::ControlObject)
};

bool is(const QString& name, const char* word) {
    return name.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// The members that are methods; the rest are the properties below.
const char* const kMethods[] = {
    "Free", "FindComponent", "SetBounds", "Clear", "SetFocus", "Show", "Hide", "BringToFront",
};

// What a property's reader and writer work on: a living control.
struct Access {
    // Mostly references into the running call, so an Access must not be kept after property or
    // setProperty returns.
    Interpreter& engine;
    FormControls& controls;
    // Never null: both places that build an Access pass the result of alive.
    QWidget* widget;
    const QString& className;
    const QString& name; // as the script wrote it
};

// The first matching type decides. Widgets with no caption of their own, combo boxes and memos
// among them, use the scriptCaption property, which reads as empty until it is set. For those two,
// Caption is therefore separate from Text.
QString captionOf(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) {
        return label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        return button->text();
    }
    if (auto* group = qobject_cast<QGroupBox*>(w)) {
        return group->title();
    }
    if (auto* panel = qobject_cast<controls::TitledPanel*>(w)) {
        return panel->caption();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        return edit->text();
    }
    return w->property("scriptCaption").toString();
}

// Has to test the same types in the same order as captionOf, or a caption would be written to one
// place and read from another.
void setCaptionOf(QWidget* w, const QString& className, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(text);
        // The class name is needed because a TPanel is a QLabel too, and it must keep its width
        // when its caption changes.
        if (className.compare(QLatin1String("TLabel"), Qt::CaseInsensitive) == 0 && !label->wordWrap()) {
            // Labels size themselves to their caption, keeping their height.
            label->resize(label->sizeHint().width(), label->height());
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        group->setTitle(text);
    } else if (auto* panel = qobject_cast<controls::TitledPanel*>(w)) {
        panel->setCaption(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // A changed text emits textChanged, so a script that writes here also sets off the
        // control's own OnChange.
        edit->setText(text);
    } else {
        w->setProperty("scriptCaption", text);
    }
}

// ---- text: Name, Caption, Text, Hint ----

std::optional<Value> readName(const Access& a) {
    return Value::ofString(a.widget->objectName());
}

bool writeName(const Access& a, const Value& v) {
    // This is the name FindComponent searches by. Two controls may share one, and the first found
    // is then returned.
    a.widget->setObjectName(a.engine.toText(v));
    return true;
}

std::optional<Value> readCaption(const Access& a) {
    return Value::ofString(captionOf(a.widget));
}

bool writeCaption(const Access& a, const Value& v) {
    setCaptionOf(a.widget, a.className, a.engine.toText(v));
    return true;
}

std::optional<Value> readText(const Access& a) {
    if (auto* combo = qobject_cast<QComboBox*>(a.widget)) {
        return Value::ofString(combo->currentText());
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(a.widget)) {
        return Value::ofString(memo->toPlainText());
    }
    return Value::ofString(captionOf(a.widget));
}

// For a combo box the text picks an item by exact match. With items A and B, writing C finds index
// -1: a fixed list loses its selection and then reads as empty, while an editable one shows C as
// typed text.
bool writeText(const Access& a, const Value& v) {
    const QString text = a.engine.toText(v);
    if (auto* combo = qobject_cast<QComboBox*>(a.widget)) {
        const int index = combo->findText(text);
        if (index >= 0 || !combo->isEditable()) {
            combo->setCurrentIndex(index);
        } else {
            combo->setEditText(text);
        }
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(a.widget)) {
        memo->setPlainText(text);
    } else {
        setCaptionOf(a.widget, a.className, text);
    }
    return true;
}

std::optional<Value> readHint(const Access& a) {
    return Value::ofString(a.widget->toolTip());
}

bool writeHint(const Access& a, const Value& v) {
    a.widget->setToolTip(a.engine.toText(v));
    return true;
}

// ---- place: Left, Top, Width, Height, Visible, Parent ----

std::optional<Value> readGeometry(const Access& a) {
    const QWidget* w = a.widget;
    // The table sends just four names here, so the last branch can only be Height. Left and Top
    // are relative to the Qt parent.
    return Value::ofInteger(is(a.name, "Left")    ? w->x()
                            : is(a.name, "Top")   ? w->y()
                            : is(a.name, "Width") ? w->width()
                                                  : w->height());
}

bool writeGeometry(const Access& a, const Value& value) {
    // Clamped while still 64 bits wide, so a huge number cannot wrap in the cast: 100000 becomes
    // 32767.
    const int v = static_cast<int>(std::clamp<std::int64_t>(a.engine.toInteger(value), -32768, 32767));
    QRect g = a.widget->geometry();
    if (is(a.name, "Left")) {
        // moveLeft and moveTop keep the size, whereas setLeft and setTop would move one edge and
        // so stretch the control.
        g.moveLeft(v);
    } else if (is(a.name, "Top")) {
        g.moveTop(v);
    } else if (is(a.name, "Width")) {
        // A negative size becomes zero: Width := -5 gives 0.
        g.setWidth(std::max(v, 0));
    } else {
        g.setHeight(std::max(v, 0));
    }
    a.widget->setGeometry(g);
    return true;
}

std::optional<Value> readVisible(const Access& a) {
    QWidget* w = a.widget;
    // The panel is asked whether it would show within its window. Other controls answer with what
    // the script last asked for, so one still waiting for its parent reads True although it is
    // hidden.
    return Value::ofBoolean(a.controls.isPanel(w) ? w->isVisibleTo(w->window())
                                                  : w->property("scriptVisible").toBool());
}

// The wish is stored in every case but applied only to the panel or to a control with a parent.
// For the others writeParent applies it later.
bool writeVisible(const Access& a, const Value& v) {
    const bool visible = a.engine.toBoolean(v);
    a.widget->setProperty("scriptVisible", visible);
    if (a.controls.isPanel(a.widget) || a.widget->property("scriptParented").toBool()) {
        a.widget->setVisible(visible);
    }
    return true;
}

// A control no script has given a parent answers nil, even though its Qt parent is already the
// panel's container.
std::optional<Value> readParent(const Access& a) {
    if (a.controls.isPanel(a.widget) || !a.widget->property("scriptParented").toBool()) {
        return Value::nil();
    }
    // For a child of a scroll box the Qt parent is the inner widget, which wrap turns back into
    // the scroll box.
    return a.controls.wrap(a.widget->parentWidget());
}

// Moves the control into another one, or back onto the panel when given nil. The checks come
// before the first change, so a refused parent leaves the control as it was.
bool writeParent(const Access& a, const Value& value) {
    QWidget* w = a.widget;
    if (a.controls.isPanel(w)) {
        a.engine.fail(Texts::tr("The settings panel's parent cannot change"));
    }
    if (value.kind != Value::Kind::Object) {
        a.engine.fail(Texts::tr("Type mismatch: Parent needs a control"));
    }
    // setParent moves a widget to (0, 0), so the place is saved and put back afterwards: a button
    // at Left 40 is at 40 in its new parent too.
    const QRect g = w->geometry();
    if (!value.object) {
        // Back onto the panel, hidden, as a control that has no parent yet.
        w->hide();
        w->setParent(FormControls::container(a.controls.panel()));
        w->setGeometry(g);
        w->setProperty("scriptParented", false);
        return true;
    }
    // The cast gives null for script objects that are not controls, such as a font. A control
    // already destroyed has no widget and is refused as well.
    auto* parent = dynamic_cast<ControlObject*>(value.object.get());
    if (!parent || !parent->widget()) {
        a.engine.fail(Texts::tr("Type mismatch: Parent needs a control"));
    }
    // Climbs from the new parent to the top, so a control can enter neither itself nor anything
    // inside it. With A inside B, B.Parent := A climbs from A to B and fails.
    for (QWidget* up = parent->widget(); up; up = up->parentWidget()) {
        if (up == w) {
            a.engine.fail(Texts::tr("A control cannot be its own parent"));
        }
    }
    w->setParent(FormControls::container(parent->widget()));
    w->setGeometry(g);
    w->setProperty("scriptParented", true);
    // setParent also hides the widget, so the stored wish has to be applied again, including a
    // Visible written before there was a parent.
    w->setVisible(w->property("scriptVisible").toBool());
    return true;
}

// ---- state: Checked, Enabled, ReadOnly, MaxLength, Tag, ShowHint, AutoSize, Transparent ----

std::optional<Value> readChecked(const Access& a) {
    auto* button = qobject_cast<QAbstractButton*>(a.widget);
    return Value::ofBoolean(button && button->isChecked());
}

bool writeChecked(const Access& a, const Value& v) {
    auto* button = qobject_cast<QAbstractButton*>(a.widget);
    if (!button) {
        return false;
    }
    // Push and tool buttons are not checkable at first, and setChecked would do nothing on them.
    // Once a script has written Checked, such a button toggles on each click.
    button->setCheckable(true);
    button->setChecked(a.engine.toBoolean(v));
    return true;
}

std::optional<Value> readEnabled(const Access& a) {
    return Value::ofBoolean(a.widget->isEnabled());
}

bool writeEnabled(const Access& a, const Value& v) {
    a.widget->setEnabled(a.engine.toBoolean(v));
    return true;
}

std::optional<Value> readReadOnly(const Access& a) {
    auto* edit = qobject_cast<QLineEdit*>(a.widget);
    auto* memo = qobject_cast<QPlainTextEdit*>(a.widget);
    return Value::ofBoolean((edit && edit->isReadOnly()) || (memo && memo->isReadOnly()));
}

bool writeReadOnly(const Access& a, const Value& v) {
    if (auto* edit = qobject_cast<QLineEdit*>(a.widget)) {
        edit->setReadOnly(a.engine.toBoolean(v));
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(a.widget)) {
        memo->setReadOnly(a.engine.toBoolean(v));
    } else {
        return false;
    }
    return true;
}

std::optional<Value> readMaxLength(const Access& a) {
    auto* edit = qobject_cast<QLineEdit*>(a.widget);
    // 32767 is the line edit's own default limit, so it is reported as 0, which stands for no
    // limit. Controls of other types read 0 too.
    return Value::ofInteger(edit && edit->maxLength() < 32767 ? edit->maxLength() : 0);
}

bool writeMaxLength(const Access& a, const Value& v) {
    auto* edit = qobject_cast<QLineEdit*>(a.widget);
    if (!edit) {
        return false;
    }
    const std::int64_t n = a.engine.toInteger(v);
    // Zero and below restore the default limit. Writing 40000 is capped to 32767 and so reads back
    // as 0, while 10 reads back as 10.
    edit->setMaxLength(n <= 0 ? 32767 : static_cast<int>(std::min<std::int64_t>(n, 32767)));
    return true;
}

std::optional<Value> readTag(const Access& a) {
    // A tag never written is an invalid QVariant, which converts to 0.
    return Value::ofInteger(a.widget->property("tag").toLongLong());
}

bool writeTag(const Access& a, const Value& v) {
    a.widget->setProperty("tag", static_cast<qlonglong>(a.engine.toInteger(v)));
    return true;
}

std::optional<Value> readShowHint(const Access&) {
    return Value::ofBoolean(true);
}

// A flag scripts set that changes nothing on screen, kept on the widget under its lower-case name.
std::optional<Value> readFlag(const Access& a) {
    // Qt's property names are case-sensitive, so lowering them lets AutoSize and AUTOSIZE reach
    // the same flag. One never written reads False.
    return Value::ofBoolean(a.widget->property(a.name.toLower().toLatin1().constData()).toBool());
}

bool writeFlag(const Access& a, const Value& v) {
    a.widget->setProperty(a.name.toLower().toLatin1().constData(), a.engine.toBoolean(v));
    return true;
}

// ---- lists: ItemIndex, Items, Lines ----

std::optional<Value> readItemIndex(const Access& a) {
    auto* combo = qobject_cast<QComboBox*>(a.widget);
    return Value::ofInteger(combo ? combo->currentIndex() : -1);
}

bool writeItemIndex(const Access& a, const Value& v) {
    auto* combo = qobject_cast<QComboBox*>(a.widget);
    if (!combo) {
        return false;
    }
    const std::int64_t index = a.engine.toInteger(v);
    // -1 means no selection. With three items, -1 to 2 pass and 3 raises ERangeError. The test
    // runs on the 64-bit number, so the cast below cannot wrap a large one into the range.
    if (index < -1 || index >= combo->count()) {
        a.engine.fail(Texts::tr("List index out of bounds (%1)").arg(index), QStringLiteral("ERangeError"));
    }
    combo->setCurrentIndex(static_cast<int>(index));
    return true;
}

// Returns a list that is a window onto the combo box: one function reads its items afresh, the
// other replaces them all. Changes reach the control that way, which is why Items has no writer in
// the table.
std::optional<Value> readItems(const Access& a) {
    // A script may keep the list longer than the control lives. The guarded pointer then turns
    // null, and the list reads as empty and ignores writes.
    QPointer<QComboBox> combo = qobject_cast<QComboBox*>(a.widget);
    if (!combo) {
        return std::nullopt;
    }
    return Value::ofObject(std::make_shared<StringListObject>(
        QStringLiteral("TStrings"),
        [combo] {
            QStringList items;
            for (int i = 0; combo && i < combo->count(); ++i) {
                items << combo->itemText(i);
            }
            return items;
        },
        [combo](const QStringList& items) {
            if (!combo) {
                return;
            }
            // Clearing drops the selection and filling an empty combo box can select its first
            // item, so the old index is put back by hand. If index 4 was selected and three items
            // remain, the result is -1.
            const int index = combo->currentIndex();
            combo->clear();
            combo->addItems(items);
            combo->setCurrentIndex(index < items.size() ? index : -1);
        }));
}

std::optional<Value> readLines(const Access& a) {
    QPointer<QPlainTextEdit> memo = qobject_cast<QPlainTextEdit*>(a.widget);
    if (!memo) {
        return std::nullopt;
    }
    return Value::ofObject(std::make_shared<StringListObject>(
        QStringLiteral("TStrings"),
        [memo] {
            const QString text = memo ? memo->toPlainText() : QString();
            // Splitting an empty text would give one empty line, but an empty memo has to count as
            // no lines.
            return text.isEmpty() ? QStringList() : text.split(u'\n');
        },
        [memo](const QStringList& lines) {
            if (memo) {
                memo->setPlainText(lines.join(u'\n'));
            }
        }));
}

// ---- look: Font, Color, Flat, WordWrap ----

std::optional<Value> readFont(const Access& a) {
    // The font object works on the widget itself, so Font.Size := 12 takes effect without the font
    // being assigned back.
    return Value::ofObject(std::make_shared<FontObject>(a.widget));
}

std::optional<Value> readColor(const Access& a) {
    return Value::ofInteger(toScriptColour(a.widget->palette().color(a.widget->backgroundRole())));
}

bool writeColor(const Access& a, const Value& v) {
    QPalette p = a.widget->palette();
    // The role depends on the widget type, and readColor asks for the same one, so a colour
    // written here is the one read back.
    p.setColor(a.widget->backgroundRole(), fromScriptColour(a.engine.toInteger(v)));
    a.widget->setPalette(p);
    // A child widget does not normally paint its own background, so without this the new colour
    // might not show.
    a.widget->setAutoFillBackground(true);
    return true;
}

std::optional<Value> readFlat(const Access& a) {
    auto* tool = qobject_cast<QToolButton*>(a.widget);
    return Value::ofBoolean(tool && tool->autoRaise());
}

bool writeFlat(const Access& a, const Value& v) {
    auto* tool = qobject_cast<QToolButton*>(a.widget);
    if (!tool) {
        return false;
    }
    tool->setAutoRaise(a.engine.toBoolean(v));
    return true;
}

std::optional<Value> readWordWrap(const Access& a) {
    auto* label = qobject_cast<QLabel*>(a.widget);
    return Value::ofBoolean(label && label->wordWrap());
}

bool writeWordWrap(const Access& a, const Value& v) {
    auto* label = qobject_cast<QLabel*>(a.widget);
    if (!label) {
        return false;
    }
    // With wrapping on, setCaptionOf no longer fits the label's width to its text.
    label->setWordWrap(a.engine.toBoolean(v));
    return true;
}

// ---- events: OnClick, OnChange ----

std::optional<Value> readHandler(const Access& a) {
    return a.controls.handler(a.widget, a.name);
}

bool writeHandler(const Access& a, const Value& v) {
    // Nil arrives as an object value with an empty pointer. It is stored like a routine and
    // switches the event off, since FormControls::fire runs nothing but routines.
    if (v.kind == Value::Kind::Routine || (v.kind == Value::Kind::Object && !v.object)) {
        a.controls.setHandler(a.widget, a.name, v);
        return true;
    }
    a.engine.fail(Texts::tr("Type mismatch: %1 needs a procedure").arg(a.name));
}

// A property: how it reads and how it is written (null where scripts cannot write it).
struct Property {
    // Matched without regard to case by findProperty, which takes the first entry that fits.
    const char* name;
    std::optional<Value> (*read)(const Access&);
    bool (*write)(const Access&, const Value&);
};

// A new property needs just an entry here, since hasMember, property and setProperty all go by
// this table. Where several names share one function, it tells them apart by Access::name.
const Property kProperties[] = {
    {"Name", readName, writeName},
    {"Caption", readCaption, writeCaption},
    {"Text", readText, writeText},
    {"Checked", readChecked, writeChecked},
    {"Top", readGeometry, writeGeometry},
    {"Left", readGeometry, writeGeometry},
    {"Width", readGeometry, writeGeometry},
    {"Height", readGeometry, writeGeometry},
    {"Visible", readVisible, writeVisible},
    {"Enabled", readEnabled, writeEnabled},
    {"Hint", readHint, writeHint},
    {"ShowHint", readShowHint, writeFlag},
    {"Parent", readParent, writeParent},
    {"Tag", readTag, writeTag},
    {"ItemIndex", readItemIndex, writeItemIndex},
    {"Items", readItems, nullptr},
    {"Lines", readLines, nullptr},
    {"Font", readFont, nullptr},
    {"ReadOnly", readReadOnly, writeReadOnly},
    {"Color", readColor, writeColor},
    {"Flat", readFlat, writeFlat},
    {"MaxLength", readMaxLength, writeMaxLength},
    {"WordWrap", readWordWrap, writeWordWrap},
    {"AutoSize", readFlag, writeFlag},
    {"Transparent", readFlag, writeFlag},
    {"OnClick", readHandler, writeHandler},
    {"OnChange", readHandler, writeHandler},
};

const Property* findProperty(const QString& name) {
    for (const Property& p : kProperties) {
        if (is(name, p.name)) {
            return &p;
        }
    }
    return nullptr;
}

} // namespace

// Does not own the widget, which Qt may delete at any time. The controls are held by reference and
// must outlive this object.
ControlObject::ControlObject(FormControls& controls, QWidget* widget, QString className)
    : controls_(controls), widget_(widget), className_(std::move(className)) {}

// Tells whether the name is known at all, not whether this widget supports it: Checked is a member
// of a label too, though writing it there returns false. It needs no living widget.
bool ControlObject::hasMember(const QString& name) const {
    return findProperty(name) || std::any_of(std::begin(kMethods), std::end(kMethods),
                                             [&name](const char* method) { return is(name, method); });
}

QWidget* ControlObject::alive(Interpreter& engine) const {
    // The guarded pointer empties itself when Qt deletes the widget, so a script's old reference
    // ends in an error it can be told about.
    if (!widget_) {
        engine.fail(Texts::tr("Access violation: the %1 was already destroyed").arg(className_));
    }
    return widget_;
}

std::optional<Value> ControlObject::property(Interpreter& engine, const QString& name) {
    // These names are turned away before the alive check, so asking for one as a property raises
    // no error even when the control is gone.
    if (is(name, "Free") || is(name, "Clear") || is(name, "SetFocus") || is(name, "Show") ||
        is(name, "Hide") || is(name, "BringToFront")) {
        return std::nullopt; // methods
    }
    QWidget* w = alive(engine);
    const Property* p = findProperty(name);
    return p ? p->read(Access{engine, controls_, w, className_, name}) : std::nullopt;
}

bool ControlObject::setProperty(Interpreter& engine, const QString& name, const Value& value) {
    // Unknown names return false before alive can raise. Names of methods pass this test but have
    // no table entry, so they end in false below, as do properties without a writer.
    if (!hasMember(name)) {
        return false;
    }
    QWidget* w = alive(engine);
    const Property* p = findProperty(name);
    return p && p->write && p->write(Access{engine, controls_, w, className_, name}, value);
}

std::optional<Value> ControlObject::call(Interpreter& engine, const QString& method,
                                         std::vector<Value>& args) {
    auto argc = [&](size_t n) {
        if (args.size() != n) {
            engine.fail(Texts::tr("Invalid number of parameters for '%1'").arg(method));
        }
    };
    if (is(method, "FindComponent")) {
        argc(1);
        const QString wanted = engine.toText(args[0]);
        // In a scroll box the search starts at the inner widget. It covers all levels below, so a
        // control inside a nested panel is found as well.
        QWidget* holder = FormControls::container(alive(engine));
        for (QWidget* child : holder->findChildren<QWidget*>()) {
            // Unnamed controls have an empty name, so an empty wish must match nothing. The
            // scriptClass test leaves out Qt's own helper widgets and controls already freed but
            // not yet deleted.
            if (!wanted.isEmpty() && child->objectName().compare(wanted, Qt::CaseInsensitive) == 0 &&
                child->property("scriptClass").isValid()) {
                return controls_.wrap(child);
            }
        }
        return Value::nil();
    }
    if (is(method, "SetBounds")) {
        argc(4);
        alive(engine);
        const char* names[] = {"Left", "Top", "Width", "Height"};
        // Each value goes through the property writer and its limits, in turn: SetBounds(10, 20,
        // 100, -5) ends with a height of 0.
        for (int i = 0; i < 4; ++i) {
            setProperty(engine, QString::fromLatin1(names[i]), args[static_cast<size_t>(i)]);
        }
        return Value{};
    }
    if (is(method, "Clear")) {
        argc(0);
        QWidget* w = alive(engine);
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            edit->clear();
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
            memo->clear();
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // Removes the items themselves, not just the selection. Controls of other types are
            // left as they are, without an error.
            combo->clear();
        }
        return Value{};
    }
    if (is(method, "SetFocus")) {
        argc(0);
        alive(engine)->setFocus();
        return Value{};
    }
    if (is(method, "Show") || is(method, "Hide")) {
        argc(0);
        // Goes through Visible so that the wish is stored: Show on a control without a parent
        // leaves it hidden until it gets one.
        std::vector<Value> one{Value::ofBoolean(is(method, "Show"))};
        setProperty(engine, QStringLiteral("Visible"), one[0]);
        return Value{};
    }
    if (is(method, "BringToFront")) {
        argc(0);
        alive(engine)->raise();
        return Value{};
    }
    // A property name called without arguments reads that property.
    if (args.empty()) {
        if (std::optional<Value> v = property(engine, method)) {
            return v;
        }
    }
    return std::nullopt;
}

// Deleted once the event that runs the script is over: a handler may free its own sender.
void ControlObject::free() {
    // The panel belongs to the host and is never freed by a script. A control that is already gone
    // is passed over.
    if (widget_ && !controls_.isPanel(widget_)) {
        widget_->hide();
        // The widget lives on until the event loop deletes it. Without its name and class
        // FindComponent no longer finds it in the meantime.
        widget_->setObjectName(QString());
        widget_->setProperty("scriptClass", QVariant());
        widget_->deleteLater();
    }
}

} // namespace lumeno::script
