#pragma once

#include "Value.h"

#include <QString>
#include <optional>
#include <vector>

namespace lumeno::script {

class Interpreter;

// An instance of one of the classes the engine offers (string lists, controls, exceptions…).
// Members are found by name without regard to case. Each answer is "not mine" (nullopt / false)
// when the object has no such member, so the interpreter can report an unknown one.
class ScriptObject : public std::enable_shared_from_this<ScriptObject> {
public:
    virtual ~ScriptObject() = default;

    virtual QString className() const = 0;
    // True for the class itself and each of its ancestors.
    virtual bool inherits(const QString& name) const;

    virtual std::optional<Value> property(Interpreter& engine, const QString& name);
    virtual bool setProperty(Interpreter& engine, const QString& name, const Value& value);
    // An indexed property (`Strings[i]`); an empty name is the default one (`List[i]`).
    virtual std::optional<Value> indexed(Interpreter& engine, const QString& name, const Value& index);
    virtual bool setIndexed(Interpreter& engine, const QString& name, const Value& index, const Value& value);
    virtual std::optional<Value> call(Interpreter& engine, const QString& method, std::vector<Value>& args);
    // Whether a bare name inside `with` on this object means one of its members.
    virtual bool hasMember(const QString& name) const;
    // `Free`: controls go away, plain objects are released when the last reference goes.
    virtual void free() {}
};

} // namespace lumeno::script
