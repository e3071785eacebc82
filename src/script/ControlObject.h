#pragma once

#include "ScriptObject.h"

#include <QPointer>
#include <QWidget>

namespace lumeno::script {

class FormControls;

// A script's view of one control: its properties (Name, Caption, Text, Checked, Top, Left,
// Width, Height, Visible, Enabled, Hint, Parent, Tag, ItemIndex, Items, Lines, Font, ReadOnly),
// events (OnClick, OnChange) and methods (Free, FindComponent, SetBounds, Clear, SetFocus,
// Show, Hide). A control that is gone answers with a run-time error instead of crashing.
class ControlObject : public ScriptObject {
public:
    ControlObject(FormControls& controls, QWidget* widget, QString className);

    QString className() const override { return className_; }
    QWidget* widget() const { return widget_; }

    std::optional<Value> property(Interpreter& engine, const QString& name) override;
    bool setProperty(Interpreter& engine, const QString& name, const Value& value) override;
    std::optional<Value> call(Interpreter& engine, const QString& method, std::vector<Value>& args) override;
    bool hasMember(const QString& name) const override;
    void free() override;

private:
    QWidget* alive(Interpreter& engine) const;

    FormControls& controls_;
    QPointer<QWidget> widget_;
    QString className_;
};

} // namespace lumeno::script
