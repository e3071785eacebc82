#pragma once

#include "ScriptObject.h"
#include "Value.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <unordered_map>

namespace lumeno::script {

class Interpreter;

// The control classes scripts create and use (TLabel, TEdit, TCheckBox, TComboBox, TButton,
// TSpeedButton, TMemo, TScrollBox, TWinControl, TPanel, TGroupBox and the program's titled
// panel TOKRPanel), each mapped onto a Qt widget. Every control is made a child of the settings
// panel, hidden until the script gives it a parent, so whatever a script creates is owned by
// the main window through the panel and goes away when the panel's controls are destroyed.
class FormControls {
public:
    // `panel` plays the scripts' CfgPanel.
    explicit FormControls(QWidget* panel);
    ~FormControls();
    FormControls(const FormControls&) = delete;
    FormControls& operator=(const FormControls&) = delete;

    QWidget* panel() const { return panel_; }
    // The panel itself or the scroll area around it: what a script may not move or free.
    bool isPanel(const QWidget* widget) const;

    // Registers the classes with `engine`.
    void addClasses(Interpreter& engine);

    // The one script object of `widget` (the same object each time it is asked for).
    Value wrap(QWidget* widget, const QString& className = {});
    // A new control of `className` (one of the classes above) under the panel.
    QWidget* create(const QString& className);
    // The class a widget made here has for scripts.
    QString classNameOf(QWidget* widget) const;
    // Where the children of a control go (a scroll box's inner widget).
    static QWidget* container(QWidget* widget);

    // Called for OnClick/OnChange with the handler and the sender; the runner reports errors.
    std::function<void(const Value& handler, const Value& sender)> onEvent;
    // Opens an address: the click on a label of LQP_CreateLabel whose caption is one (linkAddress).
    std::function<void(const QString& url)> openUrl;

    // Destroys the panel's controls, last first, and forgets their script objects.
    void destroyAll();

    // Handlers of one control, kept for the events connected to it.
    void setHandler(QWidget* widget, const QString& event, const Value& handler);
    Value handler(QWidget* widget, const QString& event) const;
    void fire(QWidget* widget, const QString& event);

private:
    QPointer<QWidget> panel_;
    QObject context_; // receiver of the widgets' signals: they stop when this goes
    std::unordered_map<QWidget*, std::weak_ptr<ScriptObject>> objects_;
    std::unordered_map<QWidget*, std::unordered_map<QString, Value>> handlers_;
};

} // namespace lumeno::script
