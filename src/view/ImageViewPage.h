#pragma once

#include "ClipboardPicture.h"
#include "FolderSequence.h"
#include "SideBarRule.h"
#include "ViewerKeys.h"
#include "ViewerSettings.h"
#include "controls/Command.h"
#include "core/NewestWork.h"
#include "imaging/PictureTransform.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QScrollArea;
class QTimer;

namespace lumeno::core {
class FolderWatch;
}

namespace lumeno::controls {
class CommandDispatcher;
class LoadingNote;
} // namespace lumeno::controls

namespace lumeno::view {

class CropTool;
class FullScreenWindow;
class ImageViewToolBar;
class PictureEditing;
class PictureArea;
class PictureMenu;
class PictureView;
class Preloader;
class PrintPage;
class ScanPage;
class SideBar;
class SlideShow;
class SpriteAnimation;
class ViewerInput;
class ViewerKeysDialog;

// The image view page: puts together the tool bar, the side bar, the picture area with its
// status line, the full screen, the slide show and the viewer's input. It transforms, pastes and
// copies the process-wide current picture it is given.
class ImageViewPage : public QWidget {
    Q_OBJECT
public:
    // `currentPicture` is the picture the view shows and transforms (the program's
    // currentPicture unless a test hands in its own).
    explicit ImageViewPage(QImage& currentPicture, QWidget* parent = nullptr);

    // Connects the tool bar's buttons to `commands` and puts the handlers of the page's own
    // buttons in its table; open and save-as are the window's. The picture's context menu runs
    // its commands through `commands` too.
    void connectCommands(controls::CommandDispatcher& commands);

    // Points the side bar's file list at `folder`, showing files with the given extensions
    // (upper-case keys such as ".JPG").
    void setSideBarFolder(const QString& folder, const QStringList& extensionKeys);
    QString sideBarFolder() const;
    // The mask the file list filters with ("*.JPG;*.PNG;"), empty for every file.
    QString fileListMask() const;
    SideBarState sideBarState() const;

    // The registry the file list's mask is read from (the bare "lqformats.ini" by default).
    void setRegistryFileName(const QString& fileName);

    // What the tool bar's buttons do.
    void transformPicture(imaging::ViewTransform transform);
    void toggleScrollBars(); // and lays the page out afresh
    void switchSideBar(SideBarPage page);
    // Paste takes what the clipboard offers here and decodes it on a worker; the picture shows
    // when it arrives. Opening a file meanwhile drops it (the newest picture asked for wins).
    void pastePicture();
    void dropPaste();
    bool isPasting() const { return pasting_.isBusy(); }
    void setPasteDecode(PasteDecode decode) { pasteDecode_ = std::move(decode); }
    void copyPicture();
    // The edits (each undoable until the picture is left) and saving them into the shown file.
    void startCrop();
    void resizePicture();
    void undoEdit();
    void redoEdit();
    void saveIntoFile();
    void makeUpright();
    bool isEdited() const;
    // Before the shown picture is left (another file, another page, the window closed): an edited
    // picture asks whether to save, discard or stay. True when it may be left.
    bool mayLeavePicture();
    PictureEditing& editing() const { return *editing_; }
    CropTool* cropTool() const { return cropTool_; }

    // The viewer: the settings file its settings are read from, the preloader that decodes the
    // neighbours of the shown picture, and what makes the shown picture whole before a command
    // uses it (after a reduced first paint).
    void setSettingsFile(const QString& cfgFile) { cfgFile_ = cfgFile; }
    void setPreloader(Preloader* preloader) { preloader_ = preloader; }
    void setPictureSettler(std::function<void()> settle) { settle_ = std::move(settle); }
    // A file of the folder was opened into the view: the side list highlights it, the status
    // line names it and its neighbours are decoded ahead. The settings are those the open read
    // (the first form reads them from the settings file).
    void fileShown(const QString& path, const QStringList& extensionKeys);
    void fileShown(const QString& path, const QStringList& extensionKeys, const ViewerSettings& settings);
    QString shownFile() const { return sequence_.currentFile(); }
    const FolderSequence& sequence() const { return sequence_; }
    // Files chosen together (dropped on the window) become what the viewer steps through, once
    // one of them is shown.
    // Any other file opened afterwards steps through its folder again.
    void stepThroughFiles(const QStringList& files) {
        sequence_.setChosenFiles(files);
        keepChosenFiles_ = true;
    }
    // The size a first paint of a picture of `fullSize` needs: its place by the display rule in
    // the view (the view's size when it is not laid out yet).
    QSize firstPaintTarget(QSize fullSize) const;

    // The viewer's actions (keys, wheel, double click).
    void runAction(ViewerAction action, int times = 1, QPointF anchor = QPointF(-1, -1));
    void step(Step step);
    // One of the viewer's stepping keys (next, previous, first, last) pressed where the walk
    // through the folder left the page, on a video it reached: steps on from where the walk
    // stands. False for any other key.
    bool stepByKey(int key, Qt::KeyboardModifiers modifiers);
    void setFullScreen(bool on);
    bool isFullScreen() const { return fullScreen_ != nullptr; }
    void toggleSlideShow();
    bool isSlideShowRunning() const;
    // A file deleted on the user's request: the next picture is shown (the previous one after
    // the last; nothing when none is left).
    void fileDeleted(const QString& path);
    // The status line's text: name, index / count, size in pixels and zoom.
    QString statusText() const;
    // The picture's context menu, opened at `globalPos` (a right click or the menu key on it).
    void showPictureMenu(QPoint globalPos);
    // The list of the viewer's keys (F1 or ?), over the window the picture is in.
    void showKeys();

    // The still picture and the animation shown over it.
    PictureView* pictureView() const;
    SpriteAnimation* animation() const;
    // The print side-bar page.
    PrintPage* printPage() const;
    // The scan side-bar page.
    ScanPage* scanPage() const;

signals:
    // A file chosen in the side bar's list.
    void sideBarFileChosen(const QString& path);
    // A step asks for this file to be opened in the view.
    void openRequested(const QString& path);
    // Delete was pressed on the shown file (the window asks and deletes).
    void deleteRequested(const QString& path);
    // The shown file was written with its edits (or made upright): what shows it reads it again.
    void fileSaved(const QString& path);
    // The properties of the shown file were asked for from the picture's menu.
    void propertiesRequested(const QString& path);
    // The page wants to be laid out afresh (the window switches away and back).
    void relayoutRequested();
    // The print page was opened (its controls are to be filled) and the preview is to be redrawn.
    void printPageOpened();
    void printPreviewRedrawRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void layOut();
    void goTo(const QString& target);
    void highlightShownFile();
    void updateStatusLine();
    void preloadNeighbours();
    void settle();
    // Where a step leads; a file gone from the folder since it was listed is never the answer.
    QString stepTarget(Step step, bool wrap);
    // The folder's files changed: the steps follow.
    void followFolder();
    void connectPictureMenu();
    void runCommand(controls::Command command);
    void connectEditing();
    void offerEdits();
    void pasteArrived(const PastedPicture& pasted);

    ImageViewToolBar* toolBar_;
    QWidget* sideBarHost_;
    SideBar* sideBar_;
    QScrollArea* scrollArea_;
    QLabel* statusLine_;
    PictureArea* pictureArea_;
    FullScreenWindow* fullScreen_ = nullptr;
    SlideShow* slideShow_;
    ViewerInput* input_;
    PictureMenu* pictureMenu_;
    PictureEditing* editing_;
    CropTool* cropTool_;
    QPointer<ViewerKeysDialog> keysDialog_;
    controls::CommandDispatcher* commands_ = nullptr;

    QImage* picture_;
    QString cfgFile_;
    ViewerSettings settings_;
    FolderSequence sequence_;
    bool keepChosenFiles_ = false; // the next file shown comes from the chosen files' steps
    // Watches the sequence's folder, so files deleted, renamed or made elsewhere (the explorer)
    // leave or join the steps; changes come in bursts, so they are read once they pause.
    core::FolderWatch* folderWatch_;
    QTimer* folderTimer_;
    QString watchedFolder_;
    bool pasted_ = false; // the shown picture came from the clipboard, not from the file
    core::NewestWork<PastedPicture> pasting_{this};
    PasteDecode pasteDecode_ = &decodePastedBytes;
    controls::LoadingNote* pasteNote_;
    Preloader* preloader_ = nullptr;
    std::function<void()> settle_;
};

} // namespace lumeno::view
