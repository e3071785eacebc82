/*
 * Builds a settings page from real widgets in a temporary folder, so that tests can run plug-in
 * scripts without touching the user's configuration. The constructor connects the widgets, the
 * scripted dialogs and the SettingsScript. After that runText feeds in a script through a file,
 * and the dialogs' record and openedUrls collect what it did.
 */
#include "SettingsPageFixture.h"

#include "support/TestFixtures.h"

#include <QDir>
#include <QVBoxLayout>

namespace lumeno::test {

SettingsPageFixture::SettingsPageFixture() {
    state.cfgDir = folder.path() + QStringLiteral("/cfg/");
    QDir().mkpath(state.cfgDir);
    state.cfgFile = state.cfgDir + QStringLiteral("Lumeno2.cfg");
    state.exifToolPath = QStringLiteral("/opt/tools/exiftool");
    auto* layout = new QVBoxLayout(&window);
    header = new QLabel(QStringLiteral("Plugin_Name"));
    header->setObjectName(QStringLiteral("pluginHeaderTitle"));
    area = new QScrollArea;
    area->setWidgetResizable(true);
    panel = new QWidget;
    panel->setObjectName(QStringLiteral("cfgPanel"));
    area->setWidget(panel);
    layout->addWidget(header);
    layout->addWidget(area, 1);
    window.resize(640, 480);
    dialogs = &ScriptedDialogs::install();
    // Comes after the panel, the header and the dialogs because it takes all three.
    script = std::make_unique<script::SettingsScript>(panel, header, state, *dialogs);
    QDir().mkpath(folder.path() + QStringLiteral("/program/plugins"));
    script->setProgramDir(folder.path() + QStringLiteral("/program/"));
    script->setUrlOpener([this](const QString& url) { openedUrls << url; });
}

bool SettingsPageFixture::runText(const QString& text, const QString& fileName) {
    const QString path = folder.filePath(fileName);
    writeBytes(path, text.toUtf8());
    return script->run(path);
}

QStringList SettingsPageFixture::takeMessages() {
    // Copied before the clear, so a later call returns only newer messages.
    QStringList messages = dialogs->record->messages;
    dialogs->record->messages.clear();
    return messages;
}

} // namespace lumeno::test
