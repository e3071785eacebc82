#pragma once

#include "imaging/SideBarRule.h"

#include <QImage>
#include <QWidget>

class QFileSystemModel;
class QListView;
class QScrollArea;
class QStackedWidget;
class QToolButton;

namespace lumeno::view {

class PictureView;
class SpriteAnimation;

// The image view page `TS_ImgView`: the tool bar, the picture area with the still picture and
// the animation control over it, and the side bar with its scan, print and file list pages.
// It transforms, pastes and copies the process-wide current picture it is given.
class ImageViewPage : public QWidget {
    Q_OBJECT
public:
    // `currentPicture` is the picture the view shows and transforms (the program's
    // currentPicture unless a test hands in its own).
    explicit ImageViewPage(QImage& currentPicture, QWidget* parent = nullptr);

    // Points the side bar's file list at `folder`, showing files with the given extensions
    // (upper-case keys such as ".JPG").
    void setSideBarFolder(const QString& folder, const QStringList& extensionKeys);
    QString sideBarFolder() const;
    // The mask the file list filters with ("*.JPG;*.PNG;"), empty for every file.
    QString fileListMask() const { return mask_; }
    imaging::SideBarState sideBarState() const;

    // The registry the file list's mask is read from (the bare "lqformats.ini" by default).
    void setRegistryFileName(const QString& fileName) { registryFileName_ = fileName; }

    // The button handlers, by tag.
    void transformClick(int tag);        // SpeedButton21 … 24
    void scrollBarClick(int tag);        // SpeedButton25 (and the hidden 19/20)
    void sideBarClick(int tag);          // SpeedButton26, ImageView_sb_Printing, SpeedButton28
    void pasteClick();                   // SpeedButton30
    void copyClick();                    // SpeedButton31

    QWidget* Panel17;
    QToolButton* SpeedButton17;
    QToolButton* SpeedButton18;
    QToolButton* SpeedButton20;
    QToolButton* SpeedButton19;
    QToolButton* SpeedButton25;
    QToolButton* SpeedButton21;
    QToolButton* SpeedButton22;
    QToolButton* SpeedButton23;
    QToolButton* SpeedButton24;
    QToolButton* SpeedButton26;
    QToolButton* ImageView_sb_Printing;
    QToolButton* SpeedButton28;
    QToolButton* SpeedButton30;
    QToolButton* SpeedButton31;
    QWidget* Panel29;
    QWidget* ImgViewSideBar;
    QStackedWidget* Notebook1;
    QListView* ShellListView2;
    QScrollArea* ScrollBox1;
    PictureView* Image8;
    SpriteAnimation* BGRASpriteAnimation1;

signals:
    // A file chosen in the side bar's list.
    void sideBarFileChosen(const QString& path);
    // Commands the window carries out: SpeedButton17 (the shared handler, tag 312), save-as.
    void commandClicked(QObject* sender);
    void saveAsClicked();
    // The page wants to be laid out afresh (the window switches away and back).
    void relayoutRequested();
    // The print page was opened (its controls are to be filled) and the preview is to be redrawn.
    void printPageOpened();
    void printPreviewRedrawRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* addToolButton(const char* name, int tag);
    void sideBarSelectionChanged();

    QImage* picture_;
    QFileSystemModel* sideBarModel_;
    QString mask_;
    QString registryFileName_;
};

} // namespace lumeno::view
