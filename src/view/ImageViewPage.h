#pragma once

#include "FolderSequence.h"
#include "ViewerKeys.h"
#include "ViewerSettings.h"
#include "imaging/SideBarRule.h"

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>

class QFileSystemModel;
class QLabel;
class QListView;
class QScrollArea;
class QStackedWidget;
class QToolButton;

namespace lumeno::view {

class PictureView;
class Preloader;
class PrintPage;
class ScanPage;
class SpriteAnimation;

// The image view page: the tool bar, the picture area with the still picture and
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

    // The button commands, by tag.
    void transformPicture(int tag); // rotate left/right, flip, mirror
    void scrollBarCommand(int tag); // tag 3 toggles the scroll bars; the hidden 1 and 2 only re-lay out
    void switchSideBar(int tag);    // scan, print, file list
    void pastePicture();
    void copyPicture();

    // The viewer: the settings file its settings are read from, the preloader that decodes the
    // neighbours of the shown picture, and what makes the shown picture whole before a command
    // uses it (after a reduced first paint).
    void setSettingsFile(const QString& cfgFile) { cfgFile_ = cfgFile; }
    void setPreloader(Preloader* preloader) { preloader_ = preloader; }
    void setPictureSettler(std::function<void()> settle) { settle_ = std::move(settle); }
    // A file of the folder was opened into the view: the side list highlights it, the status
    // line names it and its neighbours are decoded ahead. `decodingShown` when its own full
    // picture is still being decoded.
    void fileShown(const QString& path, const QStringList& extensionKeys, bool decodingShown);
    QString shownFile() const { return sequence_.currentFile(); }
    const FolderSequence& sequence() const { return sequence_; }
    // The size a first paint of a picture of `fullSize` needs: its place by the display rule in
    // the view (the view's size when it is not laid out yet).
    QSize firstPaintTarget(QSize fullSize) const;

    // The viewer's actions (keys, wheel, double click).
    void runAction(ViewerAction action, int times = 1, QPointF anchor = QPointF(-1, -1));
    void step(Step step);
    void setFullScreen(bool on);
    bool isFullScreen() const { return fullScreenWindow_ != nullptr; }
    void toggleSlideShow();
    bool isSlideShowRunning() const { return slideShowTimer_.isActive(); }
    // A file deleted on the user's request: the next picture is shown (the previous one after
    // the last; nothing when none is left).
    void fileDeleted(const QString& path);
    // The status line's text: name, index / count, size in pixels and zoom.
    QString statusText() const;

    // The still picture and the animation shown over it.
    PictureView* pictureView() const { return pictureView_; }
    SpriteAnimation* animation() const { return animation_; }
    // The print side-bar page.
    PrintPage* printPage() const { return printPage_; }
    // The scan side-bar page.
    ScanPage* scanPage() const { return scanPage_; }

signals:
    // A file chosen in the side bar's list.
    void sideBarFileChosen(const QString& path);
    // A step asks for this file to be opened in the view.
    void openRequested(const QString& path);
    // Delete was pressed on the shown file (the window asks and deletes).
    void deleteRequested(const QString& path);
    // Commands the window carries out: the open button (the shared handler, tag 312), save-as.
    void commandClicked(QObject* sender);
    void saveAsClicked();
    // The page wants to be laid out afresh (the window switches away and back).
    void relayoutRequested();
    // The print page was opened (its controls are to be filled) and the preview is to be redrawn.
    void printPageOpened();
    void printPreviewRedrawRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QToolButton* addToolButton(const char* name, int tag);
    void sideBarSelectionChanged();
    void goTo(const QString& target);
    void highlightShownFile();
    void updateStatusLine();
    void preloadNeighbours(bool decodingShown);
    void settle();
    bool handleKey(QKeyEvent* event);
    void showCursorForAWhile();

    QWidget* toolBar_;
    QToolButton* openButton_ = nullptr;
    QToolButton* saveAsButton_ = nullptr;
    QToolButton* showImageViewButton_ = nullptr;
    QToolButton* relayoutButton_ = nullptr;
    QToolButton* scrollBarsButton_ = nullptr;
    QToolButton* rotateLeftButton_ = nullptr;
    QToolButton* rotateRightButton_ = nullptr;
    QToolButton* flipButton_ = nullptr;
    QToolButton* mirrorButton_ = nullptr;
    QToolButton* scanButton_ = nullptr;
    QToolButton* printButton_ = nullptr;
    QToolButton* fileListButton_ = nullptr;
    QToolButton* pasteButton_ = nullptr;
    QToolButton* copyButton_ = nullptr;
    QWidget* sideBarHost_;
    QWidget* sideBar_;
    QStackedWidget* sideBarPages_;
    QListView* sideBarFiles_;
    QScrollArea* scrollArea_;
    QLabel* statusLine_;
    PictureView* pictureView_ = nullptr;
    SpriteAnimation* animation_ = nullptr;
    PrintPage* printPage_ = nullptr;
    ScanPage* scanPage_ = nullptr;

    QImage* picture_;
    QFileSystemModel* sideBarModel_;
    QString mask_;
    QString registryFileName_;

    QString cfgFile_;
    ViewerSettings settings_;
    FolderSequence sequence_;
    Preloader* preloader_ = nullptr;
    std::function<void()> settle_;
    bool highlighting_ = false;
    int wheelPending_ = 0;
    QWidget* fullScreenWindow_ = nullptr;
    QTimer slideShowTimer_;
    QTimer cursorTimer_;
};

} // namespace lumeno::view
