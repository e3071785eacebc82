#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTreeWidget;
class QScrollArea;

namespace lumeno::controls {
class FlatButton;
}

namespace lumeno::shell {

// The settings page `TS_Settings`: section buttons at the left, the section pages at the right
// ("Start and Exit", "Paths", the plug-in list and a plug-in's own settings page). The section
// buttons and the plug-in page's buttons carry the shared handler's tags.
class SettingsPage : public QWidget {
    Q_OBJECT
public:
    explicit SettingsPage(QWidget* parent = nullptr);

    controls::FlatButton* SpeedButton44;
    controls::FlatButton* SpeedButton14;
    controls::FlatButton* SpeedButton43;
    controls::FlatButton* SpeedButtonOther; // "Other": never shown
    QStackedWidget* PageControl3;
    QWidget* TS_Opt_Start;
    QWidget* TS_Opt_Paths;
    QWidget* TS_Opt_PlugList;
    QWidget* TS_Cfg_Plugin;
    QComboBox* ComboBox2;
    QLineEdit* Edit_Settings_Start_CfgFile;
    QTreeWidget* LV_Paths;
    QTreeWidget* LV_Plugin_List;
    controls::FlatButton* SpeedButton3;
    controls::FlatButton* SpeedButton1;
    controls::FlatButton* SpeedButton2;
    controls::FlatButton* SpeedButton4;
    QScrollArea* ScrollBox_PluginPage;

    // Buttons that go to the shared handler.
    QList<controls::FlatButton*> commandButtons() const;
};

} // namespace lumeno::shell
