#pragma once

#include "controls/Command.h"
#include "controls/OpenMode.h"

#include <QPointer>
#include <QWidget>
#include <vector>

class QButtonGroup;
class QComboBox;
class QFileSystemModel;
class QFrame;
class QLabel;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeView;
class QTreeWidget;

namespace lumeno::controls {
class CommandDispatcher;
}

namespace lumeno::core {
struct AppState;
}

namespace lumeno::view {
class PreviewImage;
}

namespace lumeno::explorer {

class ExifTablePage;
class MetadataSite;
class QuickInfoPanel;
class QuickInfoReads;
class ShellListView;
class ToolOutputPage;
class TreePopupMenu;

// One tool of the command bar, as the plug-ins declare it. The run button passes the whole
// parameter text as one argument (also when empty); a command-processor entry only shows its
// path.
struct CommandBarTool {
    QString caption;
    QString toolPath;
    bool useCommandLine = false;
};

// The explorer page: folder tree, file list, preview with the quick-info panel, the pop-up panel of
// file commands and the command bar.
//
// It does not open files itself: `openFileRequested(path, mode)` asks the main window's loader.
// Its buttons carry `controls::Command`s and go, with the list's keys, to the main window's
// dispatcher (`connectCommands`), whose table calls the commands below. The EXIF table page and
// the hidden tool output page are made here; the main window adds them to its page set.
class ExplorerPage : public QWidget {
    Q_OBJECT
public:
    explicit ExplorerPage(core::AppState& state, QWidget* parent = nullptr);
    ~ExplorerPage() override;

    // Sends the page's buttons and the list's keys (F2, Delete, Enter on a file) to `commands`.
    void connectCommands(controls::CommandDispatcher& commands);

    // The commands of the page's buttons. A list style of `ShellListView` (IconsView … DetailsView).
    void showViewStyle(int style);
    // The file commands act on the one selected entry, and hide the pop-up panel; without one
    // selected entry they do nothing. OpenSelection: the file in the image view.
    void openSelectedFile();
    void showSelectedFileProperties();
    // Asks once and deletes the selected files (never a folder: one selected alone is refused,
    // among several it is left out), then lists the tree's folder afresh.
    void deleteSelectedFile();
    // Ctrl+C: the selected entries on the clipboard as files.
    void copySelectedFiles();
    // Opens the entry's name for editing in the list.
    void renameSelectedFile();
    // Reads the entry's metadata with the tool into the EXIF table page and shows that page.
    void showSelectedFileExif();
    // The MediaInfo rows of the entry on the EXIF table page.
    void showSelectedMediaInfo();
    // Before the main window's Open With panel shows.
    void hidePopupPanel();
    // Runs the command bar's chosen tool with the parameter text in `commandBarFolder()`.
    void runCommandBarTool();

    void setCommandBarTools(std::vector<CommandBarTool> tools);

    // Whether the icon styles show thumbnails, and the memory they may take.
    void setThumbnailSettings(bool shown, int memoryMB);

    // Shows the pop-up panel for a point in the list's coordinates.
    void showPopupPanel(const QPoint& at);

    // Enters the selected entry when it is a folder (a double-click in the list).
    void enterSelectedFolder();
    // Shows the folder above the list's folder (Backspace in the list); the tree stays.
    void showParentFolder();
    // Renames the entry at `fullPath` to `text` (an edit in the list ends); a refusal is shown.
    void renameFile(const QString& fullPath, const QString& text);
    // Lists the list's folder afresh.
    void refreshFileList();

    // The folder selected in the tree.
    QString treePath() const;
    // The folder the tree shows at its top; empty when the tree shows the whole file system (its
    // top level is then the root's folders), as it does from the start.
    QString treeRootFolder() const;
    // Where command-bar tools run: the tree's top folder, or the user's home folder when the
    // tree has none (a tool started nowhere in particular would inherit the program's folder).
    QString commandBarFolder() const;
    // The one entry selected in the list; empty when none or several are.
    QString selectedPath() const;
    // Every selected entry, in list order.
    QStringList selectedPaths() const;
    void setTreePath(const QString& folder);
    // Moves the tree and the list to the folder of `file` and selects the file there, once the
    // folder is listed.
    void showFileSelected(const QString& file);

    // Where the loaders show the preview and the picture's kind.
    view::PreviewImage* previewImage() const { return preview_; }
    QLabel* pictureKindLabel() const;
    // The preview now shows the picture of `path` (the loader's answer arrived).
    void previewShown(const QString& path) { previewFile_ = path; }
    // Reads the quick info of the selection's JPEG and TIFF files off the user-interface thread.
    QuickInfoReads& quickInfoReads() { return *quickInfoReads_; }

    // The pages for the main window's page set, as plain widgets, and what they show.
    QWidget* exifPage() const;
    QWidget* toolOutputPage() const;
    QTreeWidget* exifTable() const;
    QPlainTextEdit* toolOutput() const;

    // Where metadata reads land.
    MetadataSite* metadata() const { return metadata_; }

signals:
    void openFileRequested(const QString& path, controls::OpenMode mode);
    // A key of the list asks for a command of the main window's table.
    void commandRequested(controls::Command command);
    void mediaInformationRequested(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* commandButton(QWidget* parent, const char* name, const QString& caption,
                               controls::Command command);
    QLayout* buildTopBar();
    void buildBrowser();
    void buildPopupPanel();
    void buildCommandBar();
    void connectFileList();
    // The one selected entry for a file command, the pop-up panel hidden; empty when none.
    QString takeSelectionForCommand();
    void buildTree();
    void showExifPage();
    void setListTextColour(const QColor& colour);
    void previewSelection();
    void listTreeFolder();
    void refreshTree();
    // Enter in the list: a folder is entered, a file opened in the image view.
    void openOrEnterSelection();
    void markViewStyle(int style);
    // Selects the file `showFileSelected` asked for when the list holds it.
    void selectAwaitedFile();
    // Empties the preview and the quick-info panel when the file they describe is gone from the
    // list: deleted, renamed away, or the list shows another folder.
    void clearStalePanels();

    core::AppState& state_;
    view::PreviewImage* preview_;
    QuickInfoPanel* quickInfo_;
    QWidget* browser_; // the tree and the list
    QTreeView* folderTree_;
    ShellListView* fileList_;
    TreePopupMenu* treeMenu_;
    QFrame* popupPanel_;
    QWidget* viewButtons_;
    QButtonGroup* viewStyleGroup_;
    QWidget* fileButtons_;
    QWidget* commandBar_;
    QComboBox* toolBox_;
    QLineEdit* toolParametersEdit_;
    QPushButton* runToolButton_;
    QLabel* commandIcon_;
    std::vector<QPushButton*> commandButtons_; // every button that carries a command
    // Pages for the main window's page set; the ones it did not take are freed with this page.
    QPointer<ExifTablePage> exifPage_;
    QPointer<ToolOutputPage> toolOutputPage_;
    MetadataSite* metadata_ = nullptr;
    QuickInfoReads* quickInfoReads_ = nullptr;

    QFileSystemModel* treeModel_ = nullptr;
    // The files the preview and the quick-info panel describe; empty when they are blank.
    QString previewFile_;
    QString quickInfoFile_;
    QString awaitedFile_; // to be selected once its folder is listed
    std::vector<CommandBarTool> tools_;
};

} // namespace lumeno::explorer
