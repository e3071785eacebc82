/*
 * Builds a settings page, a column of section buttons beside a stack of four sections, and keeps
 * its controls in step with one ini file. setSettingsFile must come first, as it names the file
 * that the other reads and writes use; loadStartPage then fills the start page box. The page's own
 * boxes write their keys as soon as the user changes them, with no save step. Clicks on the
 * section buttons are not connected here: the buttons carry command tags and are handed out by
 * commandButtons. Plug-ins are matched to list rows by position, and a chosen one's settings run
 * as a script on pluginPanel_ or as a Python program.
 */
#include "SettingsPage.h"

#include "ImageViewSettingsForm.h"
#include "StartSettings.h"
#include "controls/BgrColor.h"
#include "controls/Command.h"
#include "controls/FlatButton.h"
#include "controls/Tag.h"
#include "controls/TitledPanel.h"
#include "core/AppState.h"
#include "core/Dialogs.h"
#include "core/ErrorReport.h"
#include "core/IniFile.h"
#include "explorer/OsServices.h"
#include "plugins/SettingsProgram.h"
#include "script/SettingsScript.h"
#include "view/BusyWork.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <optional>

namespace lumeno::shell {

namespace {

// Fills both the column and the normal state of its buttons, so that a button stands out from the
// column only by its caption, its arrow and the hover colour.
const QColor kColumn = controls::fromBgr(0x201717);
const QColor kHover = controls::fromBgr(0x4A3A3A);
const QColor kText(0xE6, 0xE6, 0xE6);

using controls::Command;

// A button of the section column; one with a command goes to the shared handler.
controls::FlatButton* sectionButton(const char* name, const QString& caption,
                                    std::optional<Command> command) {
    // Created without a parent; the layout it is later added to gives it one, and with that an
    // owner.
    auto* b = new controls::FlatButton(caption);
    b->setObjectName(QLatin1String(name));
    // Without a command the button stays untagged. That is the case for "Other", which is hidden,
    // and for "Configure", which has a signal of its own.
    if (command) {
        controls::setTag(b, *command);
    }
    b->setNormalColor(kColumn);
    b->setBackgroundColor(kColumn);
    b->setHoverColor(kHover);
    b->setArrowVisible(true);
    b->setMinimumHeight(36);
    QPalette pal = b->palette();
    pal.setColor(QPalette::WindowText, kText);
    b->setPalette(pal);
    return b;
}

// Starts from a section button, so the hover colour, text colour and tagging stay the same, then
// overrides the look: centred caption, border, rounded corners and a fixed size in place of the
// arrow.
controls::FlatButton* pageButton(const char* name, const QString& caption, std::optional<Command> command) {
    auto* b = sectionButton(name, caption, command);
    b->setArrowVisible(false);
    b->setCaptionCentered(true);
    b->setRoundedCorners(true);
    b->setBorderVisible(true);
    b->setBorderColor(controls::fromBgr(0xB16300));
    b->setBackgroundColor(controls::fromBgr(0x2B2424));
    b->setFixedSize(140, 32);
    return b;
}

QWidget* page(const char* name) {
    auto* w = new QWidget;
    w->setObjectName(QLatin1String(name));
    return w;
}

// The panel comes without a layout; the caller installs one on it and puts the panel itself into a
// section.
controls::TitledPanel* group(const QString& caption) {
    auto* panel = new controls::TitledPanel;
    panel->setCaption(caption);
    panel->setBorderVisible(true);
    return panel;
}

} // namespace

// Defined here and not in the header because settingsScript_ is a unique_ptr to a type the header
// only declares; deleting it needs the full definition included above. As a member it is destroyed
// before the child widgets, so the script host goes before the panel and title label it was given.
SettingsPage::~SettingsPage() = default;

// The order matters: the build methods create the widgets that the stack and the connections below
// use, and until then those pointers are null.
SettingsPage::SettingsPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("settingsPage"));
    QWidget* column = buildSectionColumn();
    sections_ = new QStackedWidget;
    sections_->setObjectName(QStringLiteral("sections"));
    // Without this a plain child widget does not paint its palette's Window colour, and the one
    // set below would not show.
    sections_->setAutoFillBackground(true);
    QPalette pagesPalette = sections_->palette();
    pagesPalette.setColor(QPalette::Window, controls::fromBgr(0x1C1818));
    sections_->setPalette(pagesPalette);

    buildStartSection();
    buildPathsSection();
    buildPluginsSection();
    buildPluginSettingsSection();
    for (QWidget* p : {startSection_, pathsSection_, pluginsSection_, pluginSettingsSection_}) {
        sections_->addWidget(p);
    }

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(column);
    layout->addWidget(sections_, 1);

    // Passed on as a signal of the page; configureSelectedPlugin does the work but is not called
    // from here.
    connect(configurePluginButton_, &controls::FlatButton::clicked, this,
            &SettingsPage::configurePluginClicked);
    // activated comes from a choice by the user, not from setCurrentIndex, so loadStartPage can
    // set the box without writing the value straight back.
    connect(startPageBox_, &QComboBox::activated, this, &SettingsPage::onStartPageChanged);
    // clicked, unlike toggled, is not sent by setChecked. That keeps setSettingsFile from
    // triggering writes while it loads the boxes one after another, when those not yet loaded
    // still hold old values.
    connect(showThumbnailsBox_, &QCheckBox::clicked, this, &SettingsPage::storeThumbnailSettings);
    connect(moveToTrashBox_, &QCheckBox::clicked, this, &SettingsPage::storeDeleteSetting);
    connect(showSplashBox_, &QCheckBox::clicked, this, &SettingsPage::storeStartSettings);
    connect(reuseWindowBox_, &QCheckBox::clicked, this, &SettingsPage::storeStartSettings);
    // Sent on Enter or when the box loses focus, so typing 512 stores one value and not 5, 51 and
    // 512. It can also come without a change, which stores the same number again.
    connect(thumbnailMemoryBox_, &QSpinBox::editingFinished, this, &SettingsPage::storeThumbnailSettings);
    // Refreshes the list however the section comes to the front. The signal is sent only when the
    // current page changes, so showPathsSection has to fill the list itself for a repeated press.
    connect(sections_, &QStackedWidget::currentChanged, this, [this](int) {
        if (sections_->currentWidget() == pathsSection_) {
            fillPathsList();
        }
    });
    sections_->setCurrentWidget(startSection_);
}

// Returns the column without a parent; the constructor's layout adopts it.
QWidget* SettingsPage::buildSectionColumn() {
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("sectionColumn"));
    column->setFixedWidth(200);
    column->setAutoFillBackground(true);
    QPalette pal = column->palette();
    pal.setColor(QPalette::Window, kColumn);
    column->setPalette(pal);
    startSectionButton_ =
        sectionButton("startSectionButton", QStringLiteral("Start and Exit"), Command::ShowStartSettings);
    pathsSectionButton_ =
        sectionButton("pathsSectionButton", QStringLiteral("Paths"), Command::ShowPathSettings);
    pluginsSectionButton_ =
        sectionButton("pluginsSectionButton", QStringLiteral("Plugins"), Command::ShowPluginList);
    otherSectionButton_ = sectionButton("otherSectionButton", QStringLiteral("Other"), std::nullopt);
    // An explicit hide survives the parent being shown, so the button stays out of sight and takes
    // no room in the layout.
    otherSectionButton_->hide();
    auto* sections = new QVBoxLayout(column);
    sections->setContentsMargins(0, 8, 0, 8);
    sections->setSpacing(0);
    for (auto* b : {startSectionButton_, pathsSectionButton_, pluginsSectionButton_, otherSectionButton_}) {
        sections->addWidget(b);
    }
    // Takes up the spare height, which keeps the buttons together at the top.
    sections->addStretch(1);

    return column;
}

// The values set here are what the controls show until setSettingsFile reads the file. The checked
// boxes and the 128 MB match the defaults used there for missing keys.
void SettingsPage::buildStartSection() {
    // "Start and Exit"
    startSection_ = page("startSection");
    auto* startGroup = group(QStringLiteral("Start and Exit"));
    auto* start = new QFormLayout(startGroup);
    start->setContentsMargins(10, 10, 10, 10);
    start->setHorizontalSpacing(12);
    start->setVerticalSpacing(10);
    auto* defaultView = new QLabel(QStringLiteral("Default View:"));
    defaultView->setObjectName(QStringLiteral("defaultViewLabel"));
    startPageBox_ = new QComboBox;
    startPageBox_->setObjectName(QStringLiteral("startPageBox"));
    startPageBox_->addItems({QStringLiteral("Explorer"), QStringLiteral("Image View")});
    // addItems on an empty box selects its first entry. Clearing that keeps the box from claiming
    // "Explorer" before loadStartPage has read the stored value.
    startPageBox_->setCurrentIndex(-1);
    auto* cfgLabel = new QLabel(QStringLiteral("Configuration File:"));
    cfgLabel->setObjectName(QStringLiteral("configFileLabel"));
    configFileEdit_ = new QLineEdit;
    configFileEdit_->setObjectName(QStringLiteral("configFileEdit"));
    // For display only: setSettingsFile fills it, and nothing reads the text back.
    configFileEdit_->setReadOnly(true);
    configFileEdit_->setEnabled(false);
    start->addRow(defaultView, startPageBox_);
    start->addRow(cfgLabel, configFileEdit_);
    // The explorer's thumbnails, stored in [Explorer].
    showThumbnailsBox_ = new QCheckBox(QStringLiteral("Show thumbnails in icon views"));
    showThumbnailsBox_->setObjectName(QStringLiteral("showThumbnailsBox"));
    showThumbnailsBox_->setChecked(true);
    auto* memoryLabel = new QLabel(QStringLiteral("Thumbnail memory:"));
    memoryLabel->setObjectName(QStringLiteral("thumbnailMemoryLabel"));
    thumbnailMemoryBox_ = new QSpinBox;
    thumbnailMemoryBox_->setObjectName(QStringLiteral("thumbnailMemoryBox"));
    // The range also limits what comes from the file, since setValue clamps: a stored 8 becomes 16
    // and a stored 9000 becomes 4096.
    thumbnailMemoryBox_->setRange(16, 4096);
    thumbnailMemoryBox_->setSuffix(QStringLiteral(" MB"));
    thumbnailMemoryBox_->setValue(128);
    start->addRow(QString(), showThumbnailsBox_);
    start->addRow(memoryLabel, thumbnailMemoryBox_);
    // Delete in the explorer and the image view, stored in [Settings].
    moveToTrashBox_ = new QCheckBox(tr("Move deleted files to the trash"));
    moveToTrashBox_->setObjectName(QStringLiteral("moveToTrashBox"));
    start->addRow(QString(), moveToTrashBox_);
    // How the program starts, stored in [Settings].
    showSplashBox_ = new QCheckBox(tr("Show the splash screen at start"));
    showSplashBox_->setObjectName(QStringLiteral("showSplashBox"));
    showSplashBox_->setChecked(true);
    start->addRow(QString(), showSplashBox_);
    reuseWindowBox_ = new QCheckBox(tr("Open files from the desktop in the window already open"));
    reuseWindowBox_->setObjectName(QStringLiteral("reuseWindowBox"));
    reuseWindowBox_->setChecked(true);
    start->addRow(QString(), reuseWindowBox_);
    auto* viewGroup = group(QStringLiteral("Image View"));
    // A form with its own loading; this page only hands it the settings file in setSettingsFile.
    imageViewSettings_ = new ImageViewSettingsForm;
    auto* viewLayout = new QVBoxLayout(viewGroup);
    viewLayout->setContentsMargins(0, 0, 0, 0);
    viewLayout->addWidget(imageViewSettings_);
    auto* startLayout = new QVBoxLayout(startSection_);
    startLayout->setContentsMargins(16, 16, 16, 16);
    startLayout->setSpacing(16);
    startLayout->addWidget(startGroup);
    startLayout->addWidget(viewGroup);
    startLayout->addStretch(1);
}

// Leaves the list empty; fillPathsList adds the rows when the section is opened.
void SettingsPage::buildPathsSection() {
    // "Paths"
    pathsSection_ = page("pathsSection");
    pathsList_ = new QTreeWidget;
    pathsList_->setObjectName(QStringLiteral("pathsList"));
    pathsList_->setColumnCount(2);
    pathsList_->setHeaderHidden(true);
    pathsList_->setRootIsDecorated(false);
    pathsList_->setColumnWidth(0, 133);
    pathsList_->setColumnWidth(1, 333);
    auto* pathsGroup = group(QStringLiteral("Paths"));
    auto* pathsInner = new QVBoxLayout(pathsGroup);
    pathsInner->setContentsMargins(10, 10, 10, 10);
    pathsInner->addWidget(pathsList_);
    auto* paths = new QVBoxLayout(pathsSection_);
    paths->setContentsMargins(16, 16, 16, 16);
    paths->addWidget(pathsGroup);
}

void SettingsPage::buildPluginsSection() {
    // "Plugins": one row per descriptor of the plug-ins folder.
    pluginsSection_ = page("pluginsSection");
    pluginList_ = new QTreeWidget;
    pluginList_->setObjectName(QStringLiteral("pluginList"));
    pluginList_->setRootIsDecorated(false);
    // Whole rows and single selection mean that selectedItems returns one item at most, which
    // configureSelectedPlugin builds on. Sorting is left off, so rows keep the order in which
    // setPlugins added them.
    pluginList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    pluginList_->setSelectionMode(QAbstractItemView::SingleSelection);
    pluginList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pluginList_->setHeaderLabels(
        {QStringLiteral("ID"), QStringLiteral("Plugin name"), QStringLiteral("Plugin File")});
    pluginList_->setColumnWidth(0, 50);
    pluginList_->setColumnWidth(1, 250);
    // Has no command tag, so it is not part of commandButtons; its click leaves the page as
    // configurePluginClicked.
    configurePluginButton_ = pageButton("configurePluginButton", QStringLiteral("Configure"), std::nullopt);
    auto* plugGroup = group(QStringLiteral("Plugins"));
    auto* plugInner = new QVBoxLayout(plugGroup);
    plugInner->setContentsMargins(10, 10, 10, 10);
    plugInner->addWidget(pluginList_, 1);
    plugInner->addWidget(configurePluginButton_, 0, Qt::AlignRight);
    auto* plugs = new QVBoxLayout(pluginsSection_);
    plugs->setContentsMargins(16, 16, 16, 16);
    plugs->addWidget(plugGroup);
}

// Makes the empty frame once: a title label and a panel for the script host to use, with three
// tagged buttons below. The title text is a placeholder.
void SettingsPage::buildPluginSettingsSection() {
    // A plug-in's own settings page, built by its script.
    pluginSettingsSection_ = page("pluginSettingsSection");
    pluginPageArea_ = new QScrollArea;
    pluginPageArea_->setObjectName(QStringLiteral("pluginPageArea"));
    // Lets the panel grow with the visible area; it scrolls once its contents need more room than
    // that.
    pluginPageArea_->setWidgetResizable(true);
    pluginPanel_ = new QWidget;
    pluginPanel_->setObjectName(QStringLiteral("pluginPanel"));
    pluginPageArea_->setWidget(pluginPanel_);
    pluginHeaderTitle_ = new QLabel(QStringLiteral("Plugin_Name"));
    pluginHeaderTitle_->setObjectName(QStringLiteral("pluginHeaderTitle"));
    QFont headerFont = pluginHeaderTitle_->font();
    // Relative to the application's font, so a 10 point font gives a 14 point title.
    headerFont.setPointSizeF(headerFont.pointSizeF() * 1.4);
    headerFont.setBold(true);
    pluginHeaderTitle_->setFont(headerFont);
    savePluginSettingsButton_ =
        pageButton("savePluginSettingsButton", QStringLiteral("Save Settings"), Command::PluginSetSettings);
    readPluginSettingsButton_ =
        pageButton("readPluginSettingsButton", QStringLiteral("Read Settings"), Command::PluginGetSettings);
    aboutPluginButton_ =
        pageButton("aboutPluginButton", QStringLiteral("About plugin"), Command::PluginShowAbout);
    auto* cfgButtons = new QHBoxLayout;
    cfgButtons->addWidget(savePluginSettingsButton_);
    cfgButtons->addWidget(readPluginSettingsButton_);
    cfgButtons->addStretch(1);
    cfgButtons->addWidget(aboutPluginButton_);
    auto* cfg = new QVBoxLayout(pluginSettingsSection_);
    cfg->setContentsMargins(16, 16, 16, 16);
    cfg->addWidget(pluginHeaderTitle_);
    cfg->addWidget(pluginPageArea_, 1);
    cfg->addLayout(cfgButtons);
}

// Loads the controls from the file and writes nothing. The start page box is left to
// loadStartPage, and the paths list to the moment its section is opened.
void SettingsPage::setSettingsFile(const QString& cfgFile) {
    // Set before the reads below, which all use it, as do the store methods later on.
    cfgFile_ = cfgFile;
    configFileEdit_->setText(cfgFile);
    const QString section = QStringLiteral("Explorer");
    showThumbnailsBox_->setChecked(
        core::IniReadBool(section, QStringLiteral("ShowThumbnails"), true, cfgFile_));
    thumbnailMemoryBox_->setValue(
        core::IniReadInteger(section, QStringLiteral("ThumbnailMemoryMB"), 128, cfgFile_));
    // Sent on each call, even when nothing differs, so that listeners get the starting values.
    // They are taken from the controls and not from the file, so the memory figure is already
    // within the box's range.
    emit thumbnailSettingsChanged(showThumbnailsBox_->isChecked(), thumbnailMemoryBox_->value());
    // Read through the explorer's own function, while storeDeleteSetting writes with the
    // explorer's section and key names, so no second copy of those names exists here.
    moveToTrashBox_->setChecked(explorer::movesDeletedFilesToTrash(cfgFile_));
    const StartSettings start = readStartSettings(cfgFile_);
    showSplashBox_->setChecked(start.showSplash);
    reuseWindowBox_->setChecked(start.reuseWindow);
    imageViewSettings_->load(cfgFile_);
}

// Serves both thumbnail controls and writes both keys whichever one changed. The signal afterwards
// carries what the controls show, without reading the file again.
void SettingsPage::storeThumbnailSettings() {
    const QString section = QStringLiteral("Explorer");
    core::reportFailures([&] {
        core::IniWriteBool(section, QStringLiteral("ShowThumbnails"), showThumbnailsBox_->isChecked(),
                           cfgFile_);
        core::IniWriteInteger(section, QStringLiteral("ThumbnailMemoryMB"), thumbnailMemoryBox_->value(),
                              cfgFile_);
    });
    emit thumbnailSettingsChanged(showThumbnailsBox_->isChecked(), thumbnailMemoryBox_->value());
}

void SettingsPage::storeDeleteSetting() {
    core::reportFailures([&] {
        core::IniWriteBool(QLatin1String(explorer::kSettingsSection),
                           QLatin1String(explorer::kMoveDeletedFilesToTrashKey), moveToTrashBox_->isChecked(),
                           cfgFile_);
    });
}

// Shared by the two start boxes, so a click on either writes both keys. The key names are the
// constants that readStartSettings uses, which keeps writer and reader in step.
void SettingsPage::storeStartSettings() {
    const QString section = QStringLiteral("Settings");
    core::reportFailures([&] {
        core::IniWriteBool(section, QLatin1String(kShowSplashKey), showSplashBox_->isChecked(), cfgFile_);
        core::IniWriteBool(section, QLatin1String(kReuseWindowKey), reuseWindowBox_->isChecked(), cfgFile_);
    });
}

// A missing key counts as "Explorer". The comparison is case-sensitive: "Image" selects entry 1,
// while "image" or "Image View" gives Unknown and leaves the box as it was.
StartPage SettingsPage::loadStartPage() {
    const QString startup = core::IniReadString(QStringLiteral("Settings"), QStringLiteral("Startup"),
                                                QStringLiteral("Explorer"), cfgFile_);
    if (startup == QLatin1String("Explorer")) {
        startPageBox_->setCurrentIndex(0);
        return StartPage::Explorer;
    }
    if (startup == QLatin1String("Image")) {
        startPageBox_->setCurrentIndex(1);
        return StartPage::ImageView;
    }
    return StartPage::Unknown;
}

// The reverse of loadStartPage: entry 0 is stored as "Explorer" and entry 1 as "Image", not as the
// caption "Image View". Reordering the entries in buildStartSection means changing both methods.
void SettingsPage::onStartPageChanged(int index) {
    // Covers -1, the box's "nothing selected", which must not be stored as a page.
    if (index != 0 && index != 1) {
        return;
    }
    const QString page = index == 0 ? QStringLiteral("Explorer") : QStringLiteral("Image");
    core::reportFailures(
        [&] { core::IniWriteString(QStringLiteral("Settings"), QStringLiteral("Startup"), page, cfgFile_); });
}

void SettingsPage::showStartSection() {
    sections_->setCurrentWidget(startSection_);
}

void SettingsPage::showPathsSection() {
    sections_->setCurrentWidget(pathsSection_);
    // Refilled on every press, also when the section is already showing.
    fillPathsList();
}

void SettingsPage::showPluginSection() {
    sections_->setCurrentWidget(pluginsSection_);
}

// Only brings the section forward. Its content is whatever the last script left on the panel, so
// configureSelectedPlugin runs the script first.
void SettingsPage::showPluginSettingsSection() {
    sections_->setCurrentWidget(pluginSettingsSection_);
}

// Replaces the list as a whole, which also drops the selection. Row n always stands for
// plugins_[n], so the vector and the rows must be changed together.
void SettingsPage::setPlugins(std::vector<plugins::PluginDescriptor> plugins, const QString& folder) {
    plugins_ = std::move(plugins);
    pluginFolder_ = folder;
    pluginList_->clear();
    for (const plugins::PluginDescriptor& plugin : plugins_) {
        pluginList_->addTopLevelItem(
            new QTreeWidgetItem({QString::number(plugin.id), plugin.displayName, plugin.fileName}));
    }
}

// Looks the plug-in up by its row, asks which kind of settings page it has and starts that one.
// The folder given to setPlugins goes into the lookup along with the descriptor.
void SettingsPage::configureSelectedPlugin() {
    const QList<QTreeWidgetItem*> selected = pluginList_->selectedItems();
    // With single selection this means that no row is selected.
    if (selected.size() != 1) {
        core::showMessage(QStringLiteral("Select a plugin in the list first."), this);
        return;
    }
    // The row number is the index into plugins_: the third row, index 2, gives plugins_[2]. A
    // reference suffices as long as setPlugins does not replace the vector before this method
    // ends.
    const plugins::PluginDescriptor& plugin =
        plugins_.at(static_cast<size_t>(pluginList_->indexOfTopLevelItem(selected.front())));
    const plugins::SettingsPageFile settingsPage = plugins::settingsPageOf(plugin, pluginFolder_);
    switch (settingsPage.kind) {
    case plugins::SettingsPageKind::Script:
        // The section is brought forward only after the script has built its page; after a failed
        // run the plug-in list stays in view.
        if (runScriptSettingsPage(settingsPage.path)) {
            showPluginSettingsSection();
        }
        break;
    // The lambda holds settingsPage by reference, which works because runWhileBusy returns only
    // when the program is done. A returned text is the failure to report; an empty optional means
    // success.
    case plugins::SettingsPageKind::PythonProgram:
        // The program changes the configuration file; the window waits for it, still painting.
        if (const std::optional<QString> failure =
                view::runWhileBusy(this, QStringLiteral("Plugin settings"), [&settingsPage, this] {
                    plugins::runPythonSettingsPage(settingsPage.path, cfgFile_);
                })) {
            core::reportError(*failure);
        }
        break;
    case plugins::SettingsPageKind::None:
        core::showMessage(QStringLiteral("The plugin \"%1\" has no settings.").arg(plugin.displayName), this);
        break;
    }
}

// Returns false without a state, or when the script fails. The script host is made on first use
// and serves all later plug-ins, so each script works with the same panel and title label.
bool SettingsPage::runScriptSettingsPage(const QString& scriptPath) {
    // The host takes the state by reference, so setAppState has to be called before the first
    // script page is opened.
    if (state_ == nullptr) {
        core::showMessage(QStringLiteral("Script settings pages are not available here."), this);
        return false;
    }
    if (!settingsScript_) {
        settingsScript_ = std::make_unique<script::SettingsScript>(pluginPanel_, pluginHeaderTitle_, *state_,
                                                                   core::Dialogs::current());
        // Done once, when the host is made: the scripts get the abbreviated language name of the
        // system's default locale.
        settingsScript_->setLanguage(
            explorer::localeString(explorer::kSystemDefaultLocale, explorer::kAbbreviatedLanguageName));
    }
    return settingsScript_->run(scriptPath); // a fault is reported by the script host itself
}

// Goes to the one shared host, so the procedure is looked up there and not by the row now selected
// in the plug-in list.
void SettingsPage::runScriptEntryPoint(const QString& name) {
    // No host exists until a script page has been opened, so there is no procedure to call yet.
    if (!settingsScript_) {
        core::Dialogs::current().showError(this, QStringLiteral("Unknown procedure"));
        return;
    }
    settingsScript_->callEntryPoint(name);
}

// Opens the settings file anew on each call, so changes made since the last look appear. The
// entry's name goes to the first column and its value to the second.
void SettingsPage::fillPathsList() {
    pathsList_->clear();
    for (const auto& [name, value] : core::IniFile(cfgFile_).sectionEntries(QStringLiteral("Paths"))) {
        pathsList_->addTopLevelItem(new QTreeWidgetItem({name, value}));
    }
}

// The buttons created with a command. "Other" and "Configure" are left out because they carry no
// tag to act on; a new tagged button has to be added here as well.
QList<controls::FlatButton*> SettingsPage::commandButtons() const {
    return {startSectionButton_,       pathsSectionButton_,       pluginsSectionButton_,
            savePluginSettingsButton_, readPluginSettingsButton_, aboutPluginButton_};
}

} // namespace lumeno::shell
