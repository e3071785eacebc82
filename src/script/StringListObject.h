#pragma once

#include "ScriptObject.h"

#include <QStringList>
#include <functional>

namespace lumeno::script {

// A list of strings: what scripts create as a string list, and the item lists of combo boxes and memos
// (`Items`, `Lines`), which read and write their control through the two functions.
class StringListObject : public ScriptObject {
public:
    StringListObject() = default;
    StringListObject(QString className, std::function<QStringList()> read,
                     std::function<void(const QStringList&)> write);

    QString className() const override { return className_; }
    std::optional<Value> property(Interpreter& engine, const QString& name) override;
    bool setProperty(Interpreter& engine, const QString& name, const Value& value) override;
    std::optional<Value> indexed(Interpreter& engine, const QString& name, const Value& index) override;
    bool setIndexed(Interpreter& engine, const QString& name, const Value& index,
                    const Value& value) override;
    std::optional<Value> call(Interpreter& engine, const QString& method, std::vector<Value>& args) override;
    bool hasMember(const QString& name) const override;

private:
    QStringList items() const;
    void setItems(const QStringList& items);
    qsizetype checkedIndex(Interpreter& engine, const Value& index, qsizetype count) const;

    QString className_ = QStringLiteral("TStringList");
    QStringList own_;
    std::function<QStringList()> read_;
    std::function<void(const QStringList&)> write_;
};

} // namespace lumeno::script
