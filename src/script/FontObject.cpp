/*
 * Gives scripts the font of a control: its colour, size, family and boldness. Nothing is copied
 * here, so each read asks the widget and each write shows on it at once. The colour lives in the
 * widget's palette and the rest in its QFont, and a read or write on a destroyed control raises a
 * run-time error.
 */
#include "FontObject.h"

#include "ControlColour.h"
#include "Interpreter.h"

#include <QCoreApplication>

namespace lumeno::script {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::script::FontObject)
};

bool is(const QString& name, const char* word) {
    return name.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

} // namespace

std::optional<Value> FontObject::property(Interpreter& engine, const QString& name) {
    if (!widget_) {
        engine.fail(Texts::tr("Access violation: the control was already destroyed"));
    }
    if (is(name, "Color")) {
        return Value::ofInteger(toScriptColour(widget_->palette().color(widget_->foregroundRole())));
    }
    if (is(name, "Size")) {
        // Reads -1 when the font's size was set in pixels.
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
        engine.fail(Texts::tr("Access violation: the control was already destroyed"));
    }
    if (is(name, "Color")) {
        const QColor colour = fromScriptColour(engine.toInteger(value));
        QPalette p = widget_->palette();
        // Labels, edits and buttons draw their text from different palette roles, so all three are
        // set.
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            p.setColor(role, colour);
        }
        widget_->setPalette(p);
        return true;
    }
    QFont f = widget_->font();
    if (is(name, "Size")) {
        // Qt needs a size above zero: 0 becomes 1, and 500 becomes 200.
        f.setPointSize(static_cast<int>(std::clamp<std::int64_t>(engine.toInteger(value), 1, 200)));
    } else if (is(name, "Name")) {
        f.setFamily(engine.toText(value));
    } else if (is(name, "Bold")) {
        f.setBold(engine.toBoolean(value));
    } else {
        // An unknown name leaves before setFont, so the widget is untouched.
        return false;
    }
    widget_->setFont(f);
    return true;
}

// Must list the same names as property and setProperty.
bool FontObject::hasMember(const QString& name) const {
    return is(name, "Color") || is(name, "Size") || is(name, "Name") || is(name, "Bold");
}

} // namespace lumeno::script
