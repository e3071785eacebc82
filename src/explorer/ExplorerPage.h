#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

class QButtonGroup;
class QComboBox;
class QFileSystemModel;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeView;
class QTreeWidget;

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
// It does not open files itself: `openFileRequested(path, mode)` asks the main window's loader
// (mode 0 preview, 1 view). The EXIF table page and the hidden tool output page are made here; the
// main window adds them to its page set.
class ExplorerPage : public QWidget {
    Q_OBJECT
public:
    explicit ExplorerPage(core::AppState& state, QWidget* parent = nullptr);
    ~ExplorerPage() override;

    // The main window's tag dispatch for the explorer's buttons (1–4, 100–105, 501).
    void runCommand(int tag);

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

    // The folder selected in the tree, and the tree's top folder (empty: the whole file system).
    QString treePath() const;
    QString treeRootFolder() const { return QString(); }
    // Where command-bar tools run: the tree's top folder, or the user's home folder when the
    // tree has none (a tool started nowhere in particular would inherit the program's folder).
    QString commandBarFolder() const;
    // The one entry selected in the list; empty when none or several are.
    QString selectedPath() const;
    void setTreePath(const QString& folder);

    // Where the loaders show the preview and the picture's kind.
    view::PreviewImage* previewImage() const { return preview_; }
    QLabel* pictureKindLabel() const;

    // The pages for the main window's page set, as plain widgets, and what they show.
    QWidget* exifPage() const;
    QWidget* toolOutputPage() const;
    QTreeWidget* exifTable() const;
    QPlainTextEdit* toolOutput() const;

    // Where metadata reads land.
    MetadataSite* metadata() const { return metadata_; }

signals:
    void openFileRequested(const QString& path, int mode);
    void openWithRequested();
    void mediaInformationRequested(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* commandButton(QWidget* parent, const char* name, const QString& caption, int tag);
    void buildTree();
    void showExifPage();
    void setListTextColour(const QColor& colour);
    void previewSelection();
    void listTreeFolder();
    void refreshTree();
    void runCommandBarTool();
    // Enter in the list: a folder is entered, a file opened in the image view.
    void openSelection();
    void markViewStyle(int style);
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
    // Pages for the main window's page set; the ones it did not take are freed with this page.
    QPointer<ExifTablePage> exifPage_;
    QPointer<ToolOutputPage> toolOutputPage_;
    MetadataSite* metadata_ = nullptr;

    QFileSystemModel* treeModel_ = nullptr;
    // The files the preview and the quick-info panel describe; empty when they are blank.
    QString previewFile_;
    QString quickInfoFile_;
    std::vector<CommandBarTool> tools_;
};

} // namespace lumeno::explorer
