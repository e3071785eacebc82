#include "ControlObject.h"

#include "FormControls.h"
#include "Interpreter.h"
#include "StringListObject.h"
#include "controls/BgrColor.h"
#include "controls/TitledPanel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QToolButton>

namespace lumeno::script {

namespace {

bool is(const QString& name, const char* word) {
    return name.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

const char* const kMembers[] = {
    "Name",          "Caption",   "Text",     "Checked",     "Top",      "Left",     "Width",
    "Height",        "Visible",   "Enabled",  "Hint",        "ShowHint", "Parent",   "Tag",
    "ItemIndex",     "Items",     "Lines",    "Font",        "ReadOnly", "Color",    "Flat",
    "MaxLength",     "WordWrap",  "AutoSize", "Transparent", "OnClick",  "OnChange", "Free",
    "FindComponent", "SetBounds", "Clear",    "SetFocus",    "Show",     "Hide",     "BringToFront",
};

bool isNumber(const QString& name) {
    return is(name, "Top") || is(name, "Left") || is(name, "Width") || is(name, "Height");
}

// Delphi colours are 0x00BBGGRR; the few system colours (high byte set) fall back to black text.
QColor colourOf(std::int64_t value) {
    if (value < 0 || value > 0xFFFFFF) {
        return QColor(Qt::black);
    }
    return controls::fromBgr(static_cast<quint32>(value));
}

std::int64_t valueOf(const QColor& colour) {
    return (static_cast<std::int64_t>(colour.blue()) << 16) | (colour.green() << 8) | colour.red();
}

} // namespace

ControlObject::ControlObject(FormControls& controls, QWidget* widget, QString className)
    : controls_(controls), widget_(widget), className_(std::move(className)) {}

bool ControlObject::hasMember(const QString& name) const {
    for (const char* word : kMembers) {
        if (is(name, word)) {
            return true;
        }
    }
    return false;
}

QWidget* ControlObject::alive(Interpreter& engine) const {
    if (!widget_) {
        engine.fail(QStringLiteral("Access violation: the %1 was already destroyed").arg(className_));
    }
    return widget_;
}

QString ControlObject::caption() const {
    if (auto* label = qobject_cast<QLabel*>(widget_)) {
        return label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget_)) {
        return button->text();
    }
    if (auto* group = qobject_cast<QGroupBox*>(widget_)) {
        return group->title();
    }
    if (auto* panel = qobject_cast<controls::TitledPanel*>(widget_)) {
        return panel->caption();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget_)) {
        return edit->text();
    }
    return widget_->property("scriptCaption").toString();
}

void ControlObject::setCaption(const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(widget_)) {
        label->setText(text);
        if (className_.compare(QLatin1String("TLabel"), Qt::CaseInsensitive) == 0 && !label->wordWrap()) {
            // Labels size themselves to their caption, keeping their height.
            label->resize(label->sizeHint().width(), label->height());
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget_)) {
        button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget_)) {
        group->setTitle(text);
    } else if (auto* panel = qobject_cast<controls::TitledPanel*>(widget_)) {
        panel->setCaption(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget_)) {
        edit->setText(text);
    } else {
        widget_->setProperty("scriptCaption", text);
    }
}

std::optional<Value> ControlObject::property(Interpreter& engine, const QString& name) {
    if (is(name, "Free") || is(name, "Clear") || is(name, "SetFocus") || is(name, "Show") ||
        is(name, "Hide") || is(name, "BringToFront")) {
        return std::nullopt; // methods
    }
    QWidget* w = alive(engine);
    if (is(name, "Name")) {
        return Value::ofString(w->objectName());
    }
    if (is(name, "Caption")) {
        return Value::ofString(caption());
    }
    if (is(name, "Text")) {
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            return Value::ofString(combo->currentText());
        }
        if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
            return Value::ofString(memo->toPlainText());
        }
        return Value::ofString(caption());
    }
    if (is(name, "Checked")) {
        auto* button = qobject_cast<QAbstractButton*>(w);
        return Value::ofBoolean(button && button->isChecked());
    }
    if (is(name, "Left")) {
        return Value::ofInteger(w->x());
    }
    if (is(name, "Top")) {
        return Value::ofInteger(w->y());
    }
    if (is(name, "Width")) {
        return Value::ofInteger(w->width());
    }
    if (is(name, "Height")) {
        return Value::ofInteger(w->height());
    }
    if (is(name, "Visible")) {
        return Value::ofBoolean(controls_.isPanel(w) ? w->isVisibleTo(w->window())
                                                     : w->property("scriptVisible").toBool());
    }
    if (is(name, "Enabled")) {
        return Value::ofBoolean(w->isEnabled());
    }
    if (is(name, "Hint")) {
        return Value::ofString(w->toolTip());
    }
    if (is(name, "ShowHint")) {
        return Value::ofBoolean(true);
    }
    if (is(name, "Tag")) {
        return Value::ofInteger(w->property("tag").toLongLong());
    }
    if (is(name, "Parent")) {
        if (controls_.isPanel(w) || !w->property("scriptParented").toBool()) {
            return Value::nil();
        }
        return controls_.wrap(w->parentWidget());
    }
    if (is(name, "ItemIndex")) {
        auto* combo = qobject_cast<QComboBox*>(w);
        return Value::ofInteger(combo ? combo->currentIndex() : -1);
    }
    if (is(name, "Items") && qobject_cast<QComboBox*>(w)) {
        QPointer<QComboBox> combo = qobject_cast<QComboBox*>(w);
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
                const int index = combo->currentIndex();
                combo->clear();
                combo->addItems(items);
                combo->setCurrentIndex(index < items.size() ? index : -1);
            }));
    }
    if (is(name, "Lines") && qobject_cast<QPlainTextEdit*>(w)) {
        QPointer<QPlainTextEdit> memo = qobject_cast<QPlainTextEdit*>(w);
        return Value::ofObject(std::make_shared<StringListObject>(
            QStringLiteral("TStrings"),
            [memo] {
                const QString text = memo ? memo->toPlainText() : QString();
                return text.isEmpty() ? QStringList() : text.split(u'\n');
            },
            [memo](const QStringList& lines) {
                if (memo) {
                    memo->setPlainText(lines.join(u'\n'));
                }
            }));
    }
    if (is(name, "Font")) {
        return Value::ofObject(std::make_shared<FontObject>(w));
    }
    if (is(name, "ReadOnly")) {
        auto* edit = qobject_cast<QLineEdit*>(w);
        auto* memo = qobject_cast<QPlainTextEdit*>(w);
        return Value::ofBoolean((edit && edit->isReadOnly()) || (memo && memo->isReadOnly()));
    }
    if (is(name, "Color")) {
        return Value::ofInteger(valueOf(w->palette().color(w->backgroundRole())));
    }
    if (is(name, "Flat")) {
        auto* tool = qobject_cast<QToolButton*>(w);
        return Value::ofBoolean(tool && tool->autoRaise());
    }
    if (is(name, "MaxLength")) {
        auto* edit = qobject_cast<QLineEdit*>(w);
        return Value::ofInteger(edit && edit->maxLength() < 32767 ? edit->maxLength() : 0);
    }
    if (is(name, "WordWrap")) {
        auto* label = qobject_cast<QLabel*>(w);
        return Value::ofBoolean(label && label->wordWrap());
    }
    if (is(name, "AutoSize") || is(name, "Transparent")) {
        return Value::ofBoolean(w->property(name.toLower().toLatin1().constData()).toBool());
    }
    if (is(name, "OnClick") || is(name, "OnChange")) {
        return controls_.handler(w, name);
    }
    return std::nullopt;
}

bool ControlObject::setProperty(Interpreter& engine, const QString& name, const Value& value) {
    if (!hasMember(name)) {
        return false;
    }
    QWidget* w = alive(engine);
    if (isNumber(name)) {
        const int v = static_cast<int>(std::clamp<std::int64_t>(engine.toInteger(value), -32768, 32767));
        QRect g = w->geometry();
        if (is(name, "Left")) {
            g.moveLeft(v);
        } else if (is(name, "Top")) {
            g.moveTop(v);
        } else if (is(name, "Width")) {
            g.setWidth(std::max(v, 0));
        } else {
            g.setHeight(std::max(v, 0));
        }
        w->setGeometry(g);
        return true;
    }
    if (is(name, "Name")) {
        w->setObjectName(engine.toText(value));
        return true;
    }
    if (is(name, "Caption")) {
        setCaption(engine.toText(value));
        return true;
    }
    if (is(name, "Text")) {
        const QString text = engine.toText(value);
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            const int index = combo->findText(text);
            if (index >= 0 || !combo->isEditable()) {
                combo->setCurrentIndex(index);
            } else {
                combo->setEditText(text);
            }
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
            memo->setPlainText(text);
        } else {
            setCaption(text);
        }
        return true;
    }
    if (is(name, "Checked")) {
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (!button) {
            return false;
        }
        button->setCheckable(true);
        button->setChecked(engine.toBoolean(value));
        return true;
    }
    if (is(name, "Visible")) {
        const bool visible = engine.toBoolean(value);
        w->setProperty("scriptVisible", visible);
        if (controls_.isPanel(w) || w->property("scriptParented").toBool()) {
            w->setVisible(visible);
        }
        return true;
    }
    if (is(name, "Enabled")) {
        w->setEnabled(engine.toBoolean(value));
        return true;
    }
    if (is(name, "Hint")) {
        w->setToolTip(engine.toText(value));
        return true;
    }
    if (is(name, "ShowHint") || is(name, "AutoSize") || is(name, "Transparent")) {
        w->setProperty(name.toLower().toLatin1().constData(), engine.toBoolean(value));
        return true;
    }
    if (is(name, "Tag")) {
        w->setProperty("tag", static_cast<qlonglong>(engine.toInteger(value)));
        return true;
    }
    if (is(name, "Parent")) {
        if (controls_.isPanel(w)) {
            engine.fail(QStringLiteral("The settings panel's parent cannot change"));
        }
        if (value.kind != Value::Kind::Object) {
            engine.fail(QStringLiteral("Type mismatch: Parent needs a control"));
        }
        const QRect g = w->geometry();
        if (!value.object) {
            w->hide();
            w->setParent(FormControls::container(controls_.panel()));
            w->setGeometry(g);
            w->setProperty("scriptParented", false);
            return true;
        }
        auto* parent = dynamic_cast<ControlObject*>(value.object.get());
        if (!parent || !parent->widget_) {
            engine.fail(QStringLiteral("Type mismatch: Parent needs a control"));
        }
        for (QWidget* up = parent->widget_; up; up = up->parentWidget()) {
            if (up == w) {
                engine.fail(QStringLiteral("A control cannot be its own parent"));
            }
        }
        w->setParent(FormControls::container(parent->widget_));
        w->setGeometry(g);
        w->setProperty("scriptParented", true);
        w->setVisible(w->property("scriptVisible").toBool());
        return true;
    }
    if (is(name, "ItemIndex")) {
        auto* combo = qobject_cast<QComboBox*>(w);
        if (!combo) {
            return false;
        }
        const std::int64_t index = engine.toInteger(value);
        if (index < -1 || index >= combo->count()) {
            engine.fail(QStringLiteral("List index out of bounds (%1)").arg(index),
                        QStringLiteral("ERangeError"));
        }
        combo->setCurrentIndex(static_cast<int>(index));
        return true;
    }
    if (is(name, "ReadOnly")) {
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            edit->setReadOnly(engine.toBoolean(value));
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
            memo->setReadOnly(engine.toBoolean(value));
        } else {
            return false;
        }
        return true;
    }
    if (is(name, "Color")) {
        QPalette p = w->palette();
        p.setColor(w->backgroundRole(), colourOf(engine.toInteger(value)));
        w->setPalette(p);
        w->setAutoFillBackground(true);
        return true;
    }
    if (is(name, "Flat")) {
        if (auto* tool = qobject_cast<QToolButton*>(w)) {
            tool->setAutoRaise(engine.toBoolean(value));
            return true;
        }
        return false;
    }
    if (is(name, "MaxLength")) {
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            const std::int64_t n = engine.toInteger(value);
            edit->setMaxLength(n <= 0 ? 32767 : static_cast<int>(std::min<std::int64_t>(n, 32767)));
            return true;
        }
        return false;
    }
    if (is(name, "WordWrap")) {
        if (auto* label = qobject_cast<QLabel*>(w)) {
            label->setWordWrap(engine.toBoolean(value));
            return true;
        }
        return false;
    }
    if (is(name, "OnClick") || is(name, "OnChange")) {
        if (value.kind == Value::Kind::Routine || (value.kind == Value::Kind::Object && !value.object)) {
            controls_.setHandler(w, name, value);
            return true;
        }
        engine.fail(QStringLiteral("Type mismatch: %1 needs a procedure").arg(name));
    }
    return false;
}

std::optional<Value> ControlObject::call(Interpreter& engine, const QString& method,
                                         std::vector<Value>& args) {
    auto argc = [&](size_t n) {
        if (args.size() != n) {
            engine.fail(QStringLiteral("Invalid number of parameters for '%1'").arg(method));
        }
    };
    if (is(method, "FindComponent")) {
        argc(1);
        const QString wanted = engine.toText(args[0]);
        QWidget* holder = FormControls::container(alive(engine));
        for (QWidget* child : holder->findChildren<QWidget*>()) {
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
        std::vector<Value> one{Value::ofBoolean(is(method, "Show"))};
        setProperty(engine, QStringLiteral("Visible"), one[0]);
        return Value{};
    }
    if (is(method, "BringToFront")) {
        argc(0);
        alive(engine)->raise();
        return Value{};
    }
    if (args.empty()) {
        if (std::optional<Value> v = property(engine, method)) {
            return v;
        }
    }
    return std::nullopt;
}

// Deleted once the event that runs the script is over: a handler may free its own sender.
void ControlObject::free() {
    if (widget_ && !controls_.isPanel(widget_)) {
        widget_->hide();
        widget_->setObjectName(QString());
        widget_->setProperty("scriptClass", QVariant());
        widget_->deleteLater();
    }
}

std::optional<Value> FontObject::property(Interpreter& engine, const QString& name) {
    if (!widget_) {
        engine.fail(QStringLiteral("Access violation: the control was already destroyed"));
    }
    if (is(name, "Color")) {
        return Value::ofInteger(valueOf(widget_->palette().color(widget_->foregroundRole())));
    }
    if (is(name, "Size")) {
        return Value::ofInteger(widget_->font().pointSize());
    }
    if (is(name, "Name")) {
        return Value::ofString(widget_->font().family());
    }
    if (is(name, "Bold")) {
        return Value::ofBoolean(widget_->font().bold());
    }
    return std::nullopt;
}

bool FontObject::setProperty(Interpreter& engine, const QString& name, const Value& value) {
    if (!widget_) {
        engine.fail(QStringLiteral("Access violation: the control was already destroyed"));
    }
    if (is(name, "Color")) {
        const QColor colour = colourOf(engine.toInteger(value));
        QPalette p = widget_->palette();
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            p.setColor(role, colour);
        }
        widget_->setPalette(p);
        return true;
    }
    QFont f = widget_->font();
    if (is(name, "Size")) {
        f.setPointSize(static_cast<int>(std::clamp<std::int64_t>(engine.toInteger(value), 1, 200)));
    } else if (is(name, "Name")) {
        f.setFamily(engine.toText(value));
    } else if (is(name, "Bold")) {
        f.setBold(engine.toBoolean(value));
    } else {
        return false;
    }
    widget_->setFont(f);
    return true;
}

bool FontObject::hasMember(const QString& name) const {
    return is(name, "Color") || is(name, "Size") || is(name, "Name") || is(name, "Bold");
}

} // namespace lumeno::script
