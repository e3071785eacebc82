#pragma once

#include "plugins/PluginDescriptor.h"

#include <QWidget>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QComboBox;
class QSpinBox;
class QLineEdit;
class QStackedWidget;
class QTreeWidget;
class QScrollArea;

namespace lumeno::controls {
class FlatButton;
}

namespace lumeno::core {
struct AppState;
}
namespace lumeno::script {
class SettingsScript;
}

namespace lumeno::shell {

class ImageViewSettingsForm;

// The page that the stored "Startup" setting opens first.
enum class StartPage { Explorer, ImageView, Unknown };

// The settings page: section buttons at the left, the section pages at the right ("Start and
// Exit", "Paths", the plug-in list and a plug-in's own settings page). The section buttons and
// the plug-in page's buttons carry the shared handler's tags.
class SettingsPage : public QWidget {
    Q_OBJECT
public:
    explicit SettingsPage(QWidget* parent = nullptr);
    ~SettingsPage() override;

    // The program's state that plug-in settings scripts read and change (CFGFile, CfgDir,
    // ExifToolPath); without it, script pages cannot run.
    void setAppState(core::AppState* state) { state_ = state; }

    // The settings file the page shows and writes the start page to; its explorer settings are
    // read and announced.
    void setSettingsFile(const QString& cfgFile);
    // Reads the stored start page and shows it in the start page box (an exact match, else none).
    StartPage loadStartPage();

    void showStartSection();
    // Shows the paths section, its list filled afresh from the settings file.
    void showPathsSection();
    void showPluginSection();
    // The plug-in settings page a script built.
    void showPluginSettingsSection();

    // The plug-ins of `folder`, listed with their ID, display name and file name.
    void setPlugins(std::vector<plugins::PluginDescriptor> plugins, const QString& folder);
    // "Configure": opens the settings page of the one plug-in selected in the list, or says
    // that none is selected or that the plug-in has none. A Python page is waited for.
    void configureSelectedPlugin();
    // Tags 350–352: calls "plugin_SetSettings", "plugin_GetSettings" or "plugin_ShowAbout" of
    // the settings script run last.
    void runScriptEntryPoint(const QString& name);

    // Buttons that go to the shared handler.
    QList<controls::FlatButton*> commandButtons() const;

signals:
    void configurePluginClicked();
    // [Explorer] ShowThumbnails and ThumbnailMemoryMB, as read or as just changed.
    void thumbnailSettingsChanged(bool shown, int memoryMB);

private:
    QWidget* buildSectionColumn();
    void buildStartSection();
    void buildPathsSection();
    void buildPluginsSection();
    void buildPluginSettingsSection();
    void onStartPageChanged(int index);
    void fillPathsList();
    void storeThumbnailSettings();
    void storeDeleteSetting();
    // [Settings] ShowSplash and ReuseWindow, as the two boxes say.
    void storeStartSettings();
    // Runs a plug-in's settings script, which builds its controls on the plug-in page; returns
    // whether the page was built.
    bool runScriptSettingsPage(const QString& scriptPath);

    QString cfgFile_;
    controls::FlatButton* startSectionButton_ = nullptr;
    controls::FlatButton* pathsSectionButton_ = nullptr;
    controls::FlatButton* pluginsSectionButton_ = nullptr;
    controls::FlatButton* otherSectionButton_ = nullptr; // "Other": never shown
    QStackedWidget* sections_ = nullptr;
    QWidget* startSection_ = nullptr;
    QWidget* pathsSection_ = nullptr;
    QWidget* pluginsSection_ = nullptr;
    QWidget* pluginSettingsSection_ = nullptr;
    QComboBox* startPageBox_ = nullptr;
    QLineEdit* configFileEdit_ = nullptr;
    QCheckBox* showThumbnailsBox_ = nullptr;
    QSpinBox* thumbnailMemoryBox_ = nullptr;
    QCheckBox* moveToTrashBox_ = nullptr;
    QCheckBox* showSplashBox_ = nullptr;
    QCheckBox* reuseWindowBox_ = nullptr;
    ImageViewSettingsForm* imageViewSettings_ = nullptr;
    QTreeWidget* pathsList_ = nullptr;
    QTreeWidget* pluginList_ = nullptr;
    controls::FlatButton* configurePluginButton_ = nullptr;
    controls::FlatButton* savePluginSettingsButton_ = nullptr;
    controls::FlatButton* readPluginSettingsButton_ = nullptr;
    controls::FlatButton* aboutPluginButton_ = nullptr;
    QScrollArea* pluginPageArea_ = nullptr;
    QLabel* pluginHeaderTitle_ = nullptr;
    QWidget* pluginPanel_ = nullptr; // the scripts' CfgPanel
    core::AppState* state_ = nullptr;
    std::unique_ptr<script::SettingsScript> settingsScript_;
    std::vector<plugins::PluginDescriptor> plugins_;
    QString pluginFolder_;
};

} // namespace lumeno::shell
