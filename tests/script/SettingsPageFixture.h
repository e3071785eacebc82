#pragma once

#include "core/AppState.h"
#include "script/SettingsScript.h"
#include "support/ScriptedDialogs.h"

#include <QLabel>
#include <QScrollArea>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

// Readable texts in test failures.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* out) {
    *out << '[';
    for (const QString& text : list) {
        *out << '"' << text.toStdString() << "\" ";
    }
    *out << ']';
}

namespace lumeno::test {

// The plug-in settings page as the engine sees it: a scroll area whose inner widget plays
// CfgPanel, the header label, a settings folder of its own and scripted dialogs.
struct SettingsPageFixture {
    SettingsPageFixture();

    // Writes `text` as a script file and runs it; the result of SettingsScript::run.
    bool runText(const QString& text, const QString& fileName = QStringLiteral("test.pas"));

    // The messages and errors shown so far, and forgets them.
    QStringList takeMessages();

    QTemporaryDir folder;
    core::AppState state;
    QWidget window;
    QLabel* header;
    QScrollArea* area;
    QWidget* panel;
    ScriptedDialogs* dialogs;
    QStringList openedUrls;
    std::unique_ptr<script::SettingsScript> script;
};

} // namespace lumeno::test
