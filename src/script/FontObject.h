/*
 * Declares the script object that stands for a widget's font, holding no font data of its own.
 */
#pragma once

#include "ScriptObject.h"

#include <QPointer>
#include <QWidget>

namespace lumeno::script {

// `Font` of a control: Color (0x00BBGGRR), Size, Name, Bold.
class FontObject : public ScriptObject {
public:
    explicit FontObject(QWidget* widget) : widget_(widget) {}

    QString className() const override { return QStringLiteral("TFont"); }
    std::optional<Value> property(Interpreter& engine, const QString& name) override;
    bool setProperty(Interpreter& engine, const QString& name, const Value& value) override;
    bool hasMember(const QString& name) const override;

private:
    // Not owned; turns null when the widget is deleted, which the accessors test before each use.
    QPointer<QWidget> widget_;
};

} // namespace lumeno::script
