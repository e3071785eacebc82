/*
 * Supplies the default answers of a script object, which decline each member request, so a derived
 * class overrides only the kinds of access it supports.
 */
#include "ScriptObject.h"

namespace lumeno::script {

// Compares only the object's own class name; a class with ancestors needs an override to answer
// for them.
bool ScriptObject::inherits(const QString& name) const {
    return className().compare(name, Qt::CaseInsensitive) == 0;
}

std::optional<Value> ScriptObject::property(Interpreter&, const QString&) {
    return std::nullopt;
}

bool ScriptObject::setProperty(Interpreter&, const QString&, const Value&) {
    return false;
}

std::optional<Value> ScriptObject::indexed(Interpreter&, const QString&, const Value&) {
    return std::nullopt;
}

bool ScriptObject::setIndexed(Interpreter&, const QString&, const Value&, const Value&) {
    return false;
}

std::optional<Value> ScriptObject::call(Interpreter&, const QString&, std::vector<Value>&) {
    return std::nullopt;
}

bool ScriptObject::hasMember(const QString&) const {
    return false;
}

} // namespace lumeno::script
