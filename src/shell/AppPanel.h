#pragma once

#include "controls/ImageList.h"

#include <QWidget>

class QLabel;
class QStackedWidget;

namespace lumeno::controls {
class FlatButton;
}

namespace lumeno::shell {

// The application panel (the "File" menu): commands at the left, the Help links and
// the About page at the right, the web address at the bottom. Its buttons and labels carry the
// tags of the main window's shared handler; the window connects them.
class AppPanel : public QWidget {
    Q_OBJECT
public:
    explicit AppPanel(QWidget* parent = nullptr);

    void setVersion(const QString& version);
    void showAbout();
    void showHelp();

    // Every button and clickable label of the panel that goes to the shared handler.
    QList<controls::FlatButton*> commandButtons() const;
    QList<QLabel*> clickableLabels() const;

private:
    void buildCommandColumn();
    void buildHelpPage();
    void buildAboutPage();
    void buildLinkStrip();

    QWidget* commandColumn_;
    controls::FlatButton* openFileButton_;
    controls::FlatButton* exitButton_;
    controls::FlatButton* helpButton_;
    controls::FlatButton* settingsButton_;
    controls::FlatButton* batchButton_;
    controls::FlatButton* updateButton_;
    QStackedWidget* panelPages_;
    QWidget* helpPage_;
    QWidget* aboutPage_;
    controls::FlatButton* homePageButton_;
    controls::FlatButton* supportButton_;
    controls::FlatButton* documentationButton_;
    controls::FlatButton* historyButton_;
    QLabel* aboutTitleLabel_;
    QLabel* versionCaptionLabel_;
    QLabel* aboutVersionLabel_;
    QLabel* authorCaptionLabel_;
    QLabel* authorLabel_;
    QLabel* webSiteCaptionLabel_;
    QLabel* webSiteLabel_;
    QLabel* emailCaptionLabel_;
    QLabel* emailLabel_;
    QWidget* linkStrip_;
    QLabel* stripWebSiteLabel_;

    controls::ImageList icons_; // the commands' icons; the buttons point at it
};

} // namespace lumeno::shell
