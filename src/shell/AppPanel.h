#pragma once

#include "controls/ImageList.h"

#include <QWidget>

class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace lumeno::controls {
class FlatButton;
}

namespace lumeno::shell {

// The application panel (the "File" menu): commands at the left, the Help links and
// the About page at the right, the web address at the bottom. Its buttons and labels carry the
// tags of the main window's shared handler; the window connects them. Like a menu, it closes on
// Esc and on a click anywhere outside it.
class AppPanel : public QWidget {
    Q_OBJECT
public:
    explicit AppPanel(QWidget* parent = nullptr);

    void setVersion(const QString& version);
    // The button that opens and closes the panel: a click on it is left to it.
    void setOpener(QWidget* opener) { opener_ = opener; }
    void showAbout();
    void showHelp();
    // The page of the files opened last (newest first), each entry opening its file.
    void showRecentFiles();
    void setRecentFiles(const QStringList& files);

    // Every button and clickable label of the panel that goes to the shared handler.
    QList<controls::FlatButton*> commandButtons() const;
    QList<QLabel*> clickableLabels() const;

signals:
    void recentFileChosen(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Whether a click at `global` (screen coordinates) on `target` is on `area`.
    static bool hits(const QWidget* area, const QWidget* target, QPointF global);
    void buildCommandColumn();
    void buildHelpPage();
    void buildAboutPage();
    void buildRecentPage();
    void buildLinkStrip();

    QWidget* opener_ = nullptr;
    QWidget* commandColumn_ = nullptr;
    controls::FlatButton* openFileButton_ = nullptr;
    controls::FlatButton* recentFilesButton_ = nullptr;
    controls::FlatButton* exitButton_ = nullptr;
    controls::FlatButton* helpButton_ = nullptr;
    controls::FlatButton* settingsButton_ = nullptr;
    controls::FlatButton* batchButton_ = nullptr;
    controls::FlatButton* updateButton_ = nullptr;
    QStackedWidget* panelPages_ = nullptr;
    QWidget* helpPage_ = nullptr;
    QWidget* aboutPage_ = nullptr;
    QWidget* recentPage_ = nullptr;
    QVBoxLayout* recentList_ = nullptr;
    QLabel* noRecentLabel_ = nullptr;
    controls::FlatButton* homePageButton_ = nullptr;
    controls::FlatButton* supportButton_ = nullptr;
    controls::FlatButton* documentationButton_ = nullptr;
    controls::FlatButton* historyButton_ = nullptr;
    QLabel* aboutTitleLabel_ = nullptr;
    QLabel* versionCaptionLabel_ = nullptr;
    QLabel* aboutVersionLabel_ = nullptr;
    QLabel* authorCaptionLabel_ = nullptr;
    QLabel* authorLabel_ = nullptr;
    QLabel* webSiteCaptionLabel_ = nullptr;
    QLabel* webSiteLabel_ = nullptr;
    QLabel* emailCaptionLabel_ = nullptr;
    QLabel* emailLabel_ = nullptr;
    QWidget* linkStrip_ = nullptr;
    QLabel* stripWebSiteLabel_ = nullptr;

    controls::ImageList icons_; // the commands' icons; the buttons point at it
};

} // namespace lumeno::shell
