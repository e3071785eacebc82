#include "SettingsPage.h"

#include "controls/FlatButton.h"
#include "controls/TitledPanel.h"
#include "controls/Tag.h"
#include "controls/BgrColor.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lumeno::shell {

namespace {

const QColor kColumn = controls::fromBgr(0x201717);
const QColor kHover = controls::fromBgr(0x4A3A3A);
const QColor kText(0xE6, 0xE6, 0xE6);

controls::FlatButton* sectionButton(const char* name, const QString& caption, int tag) {
    auto* b = new controls::FlatButton(caption);
    b->setObjectName(QLatin1String(name));
    controls::setTag(b, tag);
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

controls::FlatButton* pageButton(const char* name, const QString& caption, int tag) {
    auto* b = sectionButton(name, caption, tag);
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

controls::TitledPanel* group(const QString& caption) {
    auto* panel = new controls::TitledPanel;
    panel->setCaption(caption);
    panel->setBorderVisible(true);
    return panel;
}

} // namespace

SettingsPage::SettingsPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TS_Settings"));

    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("Panel_SettingsSections"));
    column->setFixedWidth(200);
    column->setAutoFillBackground(true);
    QPalette pal = column->palette();
    pal.setColor(QPalette::Window, kColumn);
    column->setPalette(pal);
    SpeedButton44 = sectionButton("SpeedButton44", QStringLiteral("Start and Exit"), 400);
    SpeedButton14 = sectionButton("SpeedButton14", QStringLiteral("Paths"), 401);
    SpeedButton43 = sectionButton("SpeedButton43", QStringLiteral("Plugins"), 402);
    SpeedButtonOther = sectionButton("SpeedButton45", QStringLiteral("Other"), 0);
    SpeedButtonOther->hide();
    auto* sections = new QVBoxLayout(column);
    sections->setContentsMargins(0, 8, 0, 8);
    sections->setSpacing(0);
    for (auto* b : {SpeedButton44, SpeedButton14, SpeedButton43, SpeedButtonOther}) {
        sections->addWidget(b);
    }
    sections->addStretch(1);

    PageControl3 = new QStackedWidget;
    PageControl3->setObjectName(QStringLiteral("PageControl3"));
    PageControl3->setAutoFillBackground(true);
    QPalette pagesPalette = PageControl3->palette();
    pagesPalette.setColor(QPalette::Window, controls::fromBgr(0x1C1818));
    PageControl3->setPalette(pagesPalette);

    // "Start and Exit"
    TS_Opt_Start = page("TS_Opt_Start");
    auto* startGroup = group(QStringLiteral("Start and Exit"));
    auto* start = new QFormLayout(startGroup);
    start->setContentsMargins(10, 10, 10, 10);
    start->setHorizontalSpacing(12);
    start->setVerticalSpacing(10);
    auto* defaultView = new QLabel(QStringLiteral("Default View:"));
    defaultView->setObjectName(QStringLiteral("LBL_Settings_Start_DefautView"));
    ComboBox2 = new QComboBox;
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems({QStringLiteral("Explorer"), QStringLiteral("Image View")});
    ComboBox2->setCurrentIndex(-1);
    auto* cfgLabel = new QLabel(QStringLiteral("Configuration File:"));
    cfgLabel->setObjectName(QStringLiteral("LBL_Settings_Start_CfgFile"));
    Edit_Settings_Start_CfgFile = new QLineEdit;
    Edit_Settings_Start_CfgFile->setObjectName(QStringLiteral("Edit_Settings_Start_CfgFile"));
    Edit_Settings_Start_CfgFile->setReadOnly(true);
    Edit_Settings_Start_CfgFile->setEnabled(false);
    start->addRow(defaultView, ComboBox2);
    start->addRow(cfgLabel, Edit_Settings_Start_CfgFile);
    auto* startLayout = new QVBoxLayout(TS_Opt_Start);
    startLayout->setContentsMargins(16, 16, 16, 16);
    startLayout->addWidget(startGroup);
    startLayout->addStretch(1);

    // "Paths"
    TS_Opt_Paths = page("TS_Opt_Paths");
    LV_Paths = new QTreeWidget;
    LV_Paths->setObjectName(QStringLiteral("LV_Paths"));
    LV_Paths->setColumnCount(2);
    LV_Paths->setHeaderHidden(true);
    LV_Paths->setRootIsDecorated(false);
    LV_Paths->setColumnWidth(0, 133);
    LV_Paths->setColumnWidth(1, 333);
    auto* pathsGroup = group(QStringLiteral("Paths"));
    auto* pathsInner = new QVBoxLayout(pathsGroup);
    pathsInner->setContentsMargins(10, 10, 10, 10);
    pathsInner->addWidget(LV_Paths);
    auto* paths = new QVBoxLayout(TS_Opt_Paths);
    paths->setContentsMargins(16, 16, 16, 16);
    paths->addWidget(pathsGroup);

    // "Plugins": the list is filled by the plug-in machinery.
    TS_Opt_PlugList = page("TS_Opt_PlugList");
    LV_Plugin_List = new QTreeWidget;
    LV_Plugin_List->setObjectName(QStringLiteral("LV_Plugin_List"));
    LV_Plugin_List->setRootIsDecorated(false);
    LV_Plugin_List->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Description")});
    LV_Plugin_List->setColumnWidth(0, 200);
    SpeedButton3 = pageButton("SpeedButton3", QStringLiteral("Configure"), 0);
    auto* plugGroup = group(QStringLiteral("Plugins"));
    auto* plugInner = new QVBoxLayout(plugGroup);
    plugInner->setContentsMargins(10, 10, 10, 10);
    plugInner->addWidget(LV_Plugin_List, 1);
    plugInner->addWidget(SpeedButton3, 0, Qt::AlignRight);
    auto* plugs = new QVBoxLayout(TS_Opt_PlugList);
    plugs->setContentsMargins(16, 16, 16, 16);
    plugs->addWidget(plugGroup);

    // A plug-in's own settings page, built by its script.
    TS_Cfg_Plugin = page("TS_Cfg_Plugin");
    ScrollBox_PluginPage = new QScrollArea;
    ScrollBox_PluginPage->setObjectName(QStringLiteral("ScrollBox_PluginPage"));
    ScrollBox_PluginPage->setWidgetResizable(true);
    SpeedButton1 = pageButton("SpeedButton1", QStringLiteral("Save Settings"), 350);
    SpeedButton2 = pageButton("SpeedButton2", QStringLiteral("Read Settings"), 351);
    SpeedButton4 = pageButton("SpeedButton4", QStringLiteral("About plugin"), 352);
    auto* cfgButtons = new QHBoxLayout;
    cfgButtons->addWidget(SpeedButton1);
    cfgButtons->addWidget(SpeedButton2);
    cfgButtons->addStretch(1);
    cfgButtons->addWidget(SpeedButton4);
    auto* cfg = new QVBoxLayout(TS_Cfg_Plugin);
    cfg->setContentsMargins(16, 16, 16, 16);
    cfg->addWidget(ScrollBox_PluginPage, 1);
    cfg->addLayout(cfgButtons);

    for (QWidget* p : {TS_Opt_Start, TS_Opt_Paths, TS_Opt_PlugList, TS_Cfg_Plugin}) {
        PageControl3->addWidget(p);
    }

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(column);
    layout->addWidget(PageControl3, 1);
}

QList<controls::FlatButton*> SettingsPage::commandButtons() const {
    return {SpeedButton44, SpeedButton14, SpeedButton43, SpeedButton1, SpeedButton2, SpeedButton4};
}

} // namespace lumeno::shell
