#pragma once

#include "ScriptObject.h"

namespace lumeno::script {

// An exception object of a script (`Exception.Create('…')`, or the `E` of `on E: … do`).
class ExceptionObject : public ScriptObject {
public:
    ExceptionObject(QString className, QString message)
        : className_(std::move(className)), message_(std::move(message)) {}

    QString className() const override { return className_; }
    std::optional<Value> property(Interpreter& engine, const QString& name) override;
    bool setProperty(Interpreter& engine, const QString& name, const Value& value) override;
    bool hasMember(const QString& name) const override;

private:
    QString className_;
    QString message_;
};

} // namespace lumeno::script
