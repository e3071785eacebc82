#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QLabel;

namespace lumeno::core {
class Dialogs;
struct AppState;
} // namespace lumeno::core

namespace lumeno::script {

class FormControls;
class Interpreter;

// What the host routines of settings scripts act on.
struct HostEnvironment {
    core::AppState* state = nullptr;    // CFGFile, CfgDir, ExifToolPath
    core::Dialogs* dialogs = nullptr;   // ShowMessage, the file dialog of LQP_CreateButton
    FormControls* controls = nullptr;   // CfgPanel and the controls scripts make
    QLabel* header = nullptr;           // LQP_SetTitle
    QString programDir;                 // GetAppDirectory, the plug-ins folder; ends with '/'
    QString language;                   // TranslatePluginUI's "Translation_" + this
    std::function<int()> pixelsPerInch; // SetScaledSize
};

// The routine declarations exactly as scripts see them, in the order they are registered.
const QStringList& hostDeclarations();

// Registers the host routines, the root key constants HKCR…HKU and the bound variables CFGFile,
// CfgDir, ExifToolPath and CfgPanel with `engine`. `host` must outlive it.
void addHostRoutines(Interpreter& engine, HostEnvironment& host);

// `value` scaled for `pixelsPerInch` by the steps of 96…480 pixels per inch, rounded in single
// precision with ties to even; unchanged outside that range.
int scaledSize(int value, int pixelsPerInch);

// Every occurrence of `oldPattern` replaced, letters matched in any case.
QString replaceIgnoringCase(const QString& text, const QString& oldPattern, const QString& newPattern);

// "major.minor.release.build" of a program file's version resource; this program's own version
// for its own executable; empty otherwise.
QString fileVersion(const QString& path);

// The folder part of a path with its trailing separator ('/' or '\').
QString extractFilePath(const QString& path);

// The system folder a script may look in for system programs.
QString systemFolder();

} // namespace lumeno::script
