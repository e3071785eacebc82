/*
 * Gives a script exception one readable and writable member, matched in any letter case; other
 * names are answered with nullopt or false, and an assigned value becomes text through the
 * interpreter before it is stored.
 */
#include "ExceptionObject.h"

#include "Interpreter.h"

namespace lumeno::script {

std::optional<Value> ExceptionObject::property(Interpreter&, const QString& name) {
    if (name.compare(QLatin1String("Message"), Qt::CaseInsensitive) == 0) {
        return Value::ofString(message_);
    }
    return std::nullopt;
}

bool ExceptionObject::setProperty(Interpreter& engine, const QString& name, const Value& value) {
    if (name.compare(QLatin1String("Message"), Qt::CaseInsensitive) == 0) {
        message_ = engine.toText(value);
        return true;
    }
    return false;
}

bool ExceptionObject::hasMember(const QString& name) const {
    return name.compare(QLatin1String("Message"), Qt::CaseInsensitive) == 0;
}

} // namespace lumeno::script
