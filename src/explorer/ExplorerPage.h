#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

class QComboBox;
class QFileSystemModel;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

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

// One tool of the command bar, as the plug-ins declare it.
struct CommandBarTool {
    QString caption;
    QString toolPath;
    bool useCommandLine = false;
};

// The explorer page `TS_Explorer`: folder tree, file list, preview with the quick-info panel, the
// pop-up panel of file commands and the command bar.
//
// It does not open files itself: `openFileRequested(path, mode)` asks the main window's loader
// (mode 0 preview, 1 view). The EXIF table page `TS_Exif` and the hidden text page `TabSheet2`
// are made here; the main window adds them to its page set.
class ExplorerPage : public QWidget {
    Q_OBJECT
public:
    explicit ExplorerPage(core::AppState& state, QWidget* parent = nullptr);
    ~ExplorerPage() override;

    // The main window's tag dispatch for the explorer's buttons (1–4, 100–105, 501).
    void ExplorerCommand(int tag);

    void setCommandBarTools(std::vector<CommandBarTool> tools);

    // Shows the pop-up panel for a point in the list's coordinates.
    void showPopupPanel(const QPoint& at);

    // Event handlers, public so the window's wiring and tests can reach them.
    void ShellListView1SelectItem();
    void ShellListView1DblClick();
    void ShellListView1Edited(const QString& fullPath, const QString& text);
    void ShellTreeView1Change();
    void MenuItem1Click();
    void SpeedButton34Click();

    // The folder selected in the tree, and the tree's top folder (empty: the whole file system).
    QString treePath() const;
    QString treeRootFolder() const { return QString(); }
    void setTreePath(const QString& folder);

    view::PreviewImage* Image3;
    QuickInfoPanel* Panel9;
    QLabel* FastInfo_Lbl_RawRGB;
    QWidget* Panel11;
    QTreeView* ShellTreeView1;
    ShellListView* ShellListView1;
    TreePopupMenu* TV_popup;
    QFrame* Panel18;
    QWidget* Container_Explorer_ViewButtons;
    QWidget* Container_Explorer_ButtonGroup1;
    QWidget* Panel12;
    QComboBox* CMD_ComboBox;
    QLineEdit* Edit_cmd_params;
    QPushButton* SpeedButton34;
    QLabel* Image_CMDInput;

    // The pages for the main window's page set, as plain widgets.
    QWidget* exifPage() const;
    QWidget* toolOutputPage() const;

    // Pages for the main window's page set, and where metadata reads land.
    QPointer<ExifTablePage> TS_Exif;
    QPointer<ToolOutputPage> TabSheet2;
    MetadataSite* metadata;

signals:
    void openFileRequested(const QString& path, int mode);
    void openWithRequested();
    void mediaInformationRequested(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    core::AppState& state_;
    QPushButton* commandButton(QWidget* parent, const char* name, const QString& caption, int tag);
    void buildTree();
    void showExifPage();
    void setListTextColour(const QColor& colour);

    QFileSystemModel* treeModel_ = nullptr;
    std::vector<CommandBarTool> tools_;
};

} // namespace lumeno::explorer
