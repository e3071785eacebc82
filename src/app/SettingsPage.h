#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTreeWidget;
class QScrollArea;

namespace lumeno::controls {
class TOKRButton;
}

namespace lumeno::app {

// The settings page `TS_Settings`: section buttons at the left, the section pages at the right
// ("Start and Exit", "Paths", the plug-in list and a plug-in's own settings page). The section
// buttons and the plug-in page's buttons carry the shared handler's tags.
class SettingsPage : public QWidget {
    Q_OBJECT
public:
    explicit SettingsPage(QWidget* parent = nullptr);

    controls::TOKRButton* SpeedButton44;
    controls::TOKRButton* SpeedButton14;
    controls::TOKRButton* SpeedButton43;
    controls::TOKRButton* SpeedButtonOther; // "Other": never shown
    QStackedWidget* PageControl3;
    QWidget* TS_Opt_Start;
    QWidget* TS_Opt_Paths;
    QWidget* TS_Opt_PlugList;
    QWidget* TS_Cfg_Plugin;
    QComboBox* ComboBox2;
    QLineEdit* Edit_Settings_Start_CfgFile;
    QTreeWidget* LV_Paths;
    QTreeWidget* LV_Plugin_List;
    controls::TOKRButton* SpeedButton3;
    controls::TOKRButton* SpeedButton1;
    controls::TOKRButton* SpeedButton2;
    controls::TOKRButton* SpeedButton4;
    QScrollArea* ScrollBox_PluginPage;

    // Buttons that go to the shared handler.
    QList<controls::TOKRButton*> commandButtons() const;
};

} // namespace lumeno::app
