#pragma once

#include <QString>
#include <functional>
#include <memory>

class QLabel;
class QWidget;

namespace lumeno::core {
class Dialogs;
struct AppState;
} // namespace lumeno::core

namespace lumeno::script {

class CompileError;
class FormControls;
class Interpreter;
struct HostEnvironment;

// The script engine of the plug-in settings page: runs a plug-in's settings script, which
// builds its controls on the page's panel, and calls the script's entry points for the page's
// buttons. Lives as long as the page; the controls of the script run last stay on the panel
// until the next run. Every fault (a file that cannot be read, the first compile error with its
// line and column, a run-time error with its line, an unknown entry point, a spent step budget)
// is shown through the dialogs' error box; nothing propagates to the caller.
class SettingsScript {
public:
    // `panel` plays the scripts' CfgPanel (a scroll area or its inner widget), `header` the
    // page's title label; `state` gives CFGFile, CfgDir and ExifToolPath (a script that assigns
    // them changes them); `dialogs` shows messages, errors and the file dialog.
    SettingsScript(QWidget* panel, QLabel* header, core::AppState& state, core::Dialogs& dialogs);
    ~SettingsScript();
    SettingsScript(const SettingsScript&) = delete;
    SettingsScript& operator=(const SettingsScript&) = delete;

    // Destroys the panel's controls (last first), loads the script file, compiles it and runs
    // its main body. True when it ran to its end.
    bool run(const QString& scriptPath);
    // Calls a routine of the script run last without arguments ("plugin_SetSettings",
    // "plugin_GetSettings", "plugin_ShowAbout"); "Unknown procedure" when there is none. True when
    // it ran to its end.
    bool callEntryPoint(const QString& name);

    // The program folder (GetAppDirectory, the plug-ins folder); the executable's by default.
    void setProgramDir(const QString& folder);
    // The three-letter language of TranslatePluginUI's "Translation_" sections ("ENU", "DEU"…);
    // by default the upper-case ISO 639-2 code of the system locale.
    void setLanguage(const QString& threeLetters);
    // Opens the address a label made by LQP_CreateLabel shows when clicked, if its caption is one
    // (an http, https, mailto or file URL, or "www." and a host); the desktop's URL opener by default.
    void setUrlOpener(std::function<void(const QString&)> open);

    // Where the step budget lives in the configuration, and its default.
    static constexpr const char* kBudgetSection = "Plugins";
    static constexpr const char* kBudgetKey = "ScriptStepLimit";
    static constexpr int kDefaultStepBudget = 5'000'000;
    static constexpr int kMaxCallDepth = 200;

private:
    void report(const QString& message) const;
    // "script.pas: line L, column C: message".
    QString compileErrorText(const CompileError& error) const;
    bool guarded(const std::function<void()>& work);

    QString scriptName_;
    core::AppState& state_;
    core::Dialogs& dialogs_;
    std::unique_ptr<FormControls> controls_;
    std::unique_ptr<HostEnvironment> host_;
    std::unique_ptr<Interpreter> engine_; // after controls_: its values refer to the controls
};

} // namespace lumeno::script
