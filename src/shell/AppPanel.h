#pragma once

#include "controls/ImageList.h"

#include <QWidget>

class QLabel;
class QStackedWidget;

namespace lumeno::controls {
class FlatButton;
}

namespace lumeno::shell {

// The application panel `AppPanel` (the "File" menu): commands at the left, the Help links and
// the About page at the right, the web address at the bottom. Its buttons and labels carry the
// tags of the main window's shared handler; the window connects them.
class AppPanel : public QWidget {
    Q_OBJECT
public:
    explicit AppPanel(QWidget* parent = nullptr);

    QWidget* Panel2;
    controls::FlatButton* Bnt_AppPanel_Open;
    controls::FlatButton* Bnt_AppPanel_Close;
    controls::FlatButton* Bnt_AppPanel_Help;
    controls::FlatButton* Bnt_AppPanel_Settings;
    controls::FlatButton* Bnt_AppPanel_Batch;
    controls::FlatButton* Bnt_AppPanel_Update;
    QStackedWidget* PageControl2;
    QWidget* TS_Help;
    QWidget* TS_About;
    controls::FlatButton* Bnt_AppPanel_Help_Homepage;
    controls::FlatButton* Bnt_AppPanel_Help_Support;
    controls::FlatButton* Bnt_AppPanel_Help_Docs;
    controls::FlatButton* Bnt_AppPanel_Help_History;
    QLabel* Label10;
    QLabel* lbl_apppanel_about_version;
    QLabel* lbl_apppanel_about_appver_value;
    QLabel* lbl_apppanel_about_author;
    QLabel* lbl_apppanel_about_authorvalue;
    QLabel* lbl_apppanel_about_www;
    QLabel* lbl_apppanel_about_wwwvalue;
    QLabel* lbl_apppanel_about_email;
    QLabel* lbl_apppanel_about_emailvalue;
    QWidget* Panel3;
    QLabel* lbl_apppanel_down_webpage;

    // Every button and clickable label of the panel that goes to the shared handler.
    QList<controls::FlatButton*> commandButtons() const;
    QList<QLabel*> clickableLabels() const;

private:
    controls::ImageList icons_; // the commands' icons; the buttons point at it
};

} // namespace lumeno::shell
