#pragma once

#include "BatchSettings.h"
#include "view/FormatOptionDialogs.h"

#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTreeView;
class QVBoxLayout;

namespace lumeno::core {
struct AppState;
}

namespace lumeno::controls {
class FlatButton;
class TitledPanel;
class ToggleSwitch;
} // namespace lumeno::controls

namespace lumeno::batch {

class BatchConversionThread;

// The batch converter window: a list of files, one of five modes, the converter settings
// (resize and watermarks), the output format with its options, and a log. Settings are loaded
// on every show and written the moment they change. The conversion runs on a worker thread
// with a progress bar and Cancel; renaming and organising run the metadata tool in the
// background, its output going to the log; the batch-tool runs come later.
class BatchWindow : public QWidget {
    Q_OBJECT
public:
    explicit BatchWindow(core::AppState& state, QWidget* parent = nullptr);
    ~BatchWindow() override;

    // The option dialogs "Options" opens (created at start-up); without them the window makes
    // its own.
    void setFormatDialogs(const view::FormatDialogs& dialogs);
    // The batch-tool captions of the plug-in definitions, asked on every show.
    void setPluginCaptions(std::function<QStringList()> captions) { pluginCaptions_ = std::move(captions); }
    // The settings file; empty: AppState's cfgFile.
    void setSettingsFile(const QString& file) { settingsFile_ = file; }
    QString settingsFile() const;

    bool conversionRunning() const;
    // Whether a rename or organise run's tool is still working.
    bool toolRunning() const { return toolRuns_ > 0; }
    // Blocks (processing events) until the current runs have ended; for tests and shutdown.
    void waitForRun();

    // Left panel
    controls::TitledPanel* OKRGroupBox1;
    QRadioButton* BRB_BatchMode_Conversion;
    QRadioButton* BRB_BatchMode_Rename;
    QRadioButton* BRB_BatchMode_RenameDir;
    QRadioButton* BRB_BatchMode_Organize;
    QRadioButton* BRB_BatchMode_Plugins;
    QComboBox* CB_PluginList;
    controls::TitledPanel* OKRPanel1;
    QLabel* Label5;
    QComboBox* ComboBox2;
    controls::FlatButton* Btn_Advanced1;
    controls::FlatButton* Btn_Advanced;
    controls::FlatButton* Btn_CancelBatch1;
    controls::FlatButton* Btn_OrganizeOpt;
    QLabel* Label10;
    QLineEdit* Edt_OutputDir;
    controls::FlatButton* SpeedButton3;
    controls::FlatButton* Btn_StartBatch;
    controls::FlatButton* Btn_CancelBatch;
    QProgressBar* ProgressBar_Batch;

    QStackedWidget* PageControl1;
    QWidget* TS_Batch_Explorer;
    QWidget* TS_Batch_RenameOpt;
    QWidget* TS_Batch_Output;
    QWidget* TS_Batch_ImageConverter;
    QWidget* TS_Batch_Organize;

    // File list page
    QComboBox* ComboBoxEx1;
    QLineEdit* Edt_Path;
    QTreeView* ShellTreeView1;
    QListWidget* ShellListView1;
    QLabel* Lbl_FilesCount;
    QLabel* Label3;
    controls::FlatButton* Btn_File_Add;
    controls::FlatButton* Btn_File_AddAll;
    controls::FlatButton* Btn_File_Remove;
    controls::FlatButton* Btn_File_RemoveAll;
    QListWidget* List_BatchFiles;

    // Rename options page
    QRadioButton* BRB_BatchMode_Rename_Scheme;
    QComboBox* CB_BatchMode_Rename_Scheme;
    QRadioButton* BRB_BatchMode_Rename_CustomET;
    QLineEdit* Edt_Batch_Rename_CustomET;
    QRadioButton* BRB_BatchMode_Rename_Numeric;
    QSpinBox* SE_BatchMode_Rename_Numeric_Start;
    QSpinBox* SE_BatchMode_Rename_Numeric_Increment;
    controls::FlatButton* SpeedButton1;

    // Converter settings page
    controls::TitledPanel* Group_Resize;
    QRadioButton* CB_Resize_WH;
    QSpinBox* WH_Width;
    QSpinBox* WH_Height;
    QRadioButton* CB_Resize_L;
    QSpinBox* LongSide;
    QRadioButton* CB_Resize_S;
    QSpinBox* ShortSide;
    QRadioButton* CB_Resize_Percent;
    QSpinBox* Percent_Width;
    QSpinBox* Percent_Height;
    controls::ToggleSwitch* TBtn_AspectRatio;
    controls::TitledPanel* Watermark_panel;
    controls::ToggleSwitch* TB_WatermarkText;
    controls::TitledPanel* OKRPanel3;
    QSpinBox* TextW_X;
    QSpinBox* TextW_Y;
    QLabel* Watermark_Lbl_FName;
    QSpinBox* Watermark_Lbl_FSize;
    controls::ToggleSwitch* Watermark_Style_Bold;
    controls::ToggleSwitch* Watermark_Style_Italic;
    controls::ToggleSwitch* Watermark_Style_Underline;
    controls::FlatButton* SpeedButton5;
    controls::FlatButton* Panel5;
    QLineEdit* Watermark_Text_TextToPrint;
    controls::ToggleSwitch* TB_WatermarkImage;
    controls::TitledPanel* OKRPanel2;
    QSpinBox* ImageW_X;
    QSpinBox* ImageW_Y;
    QRadioButton* RB_PosTopLeft;
    QRadioButton* RB_PosBottomLeft;
    QRadioButton* RB_PosTopRight;
    QRadioButton* RB_PosBottomRight;
    QRadioButton* RB_PosCener;
    QLineEdit* Watermark_ImagePath;
    controls::FlatButton* SpeedButton9;
    controls::FlatButton* SpeedButton4;
    controls::FlatButton* Btn_Ok;

    // Organise options page
    QLineEdit* Organize_Edt_InputPath;
    controls::FlatButton* Organize_SB_OpenDir;
    controls::ToggleSwitch* Organize_TB_SubDirs;
    controls::ToggleSwitch* Organize_TB_CopyFiles;
    controls::FlatButton* Organize_Btn_Back;
    controls::FlatButton* Organize_Btn_OK;

    // Log page
    QPlainTextEdit* Memo_Batch_Output;
    controls::FlatButton* SpeedButton2;

    // Handlers, by their names.
    void FormShow();
    void LoadBatchSettings();
    void TS_Batch_ImageConverterShow();
    void BRB_BatchMode_ConversionChange(QObject* sender);
    void CB_BatchMode_Rename_SchemeChange();
    void ComboBox2Change();
    void Btn_OkClick();
    void SpeedButton5Click();
    void Panel5Click();
    void SpeedButton9Click();
    void Organize_Btn_OKClick();
    void SpeedButton3Click(QObject* sender);
    void Btn_File_AddClick(QObject* sender);
    void FormDropFiles(const QStringList& paths);
    void Btn_StartBatchClick();
    void Btn_CancelBatchClick();
    void Btn_Advanced1Click();

    // The browser's folder, and setting it (the tree follows).
    QString browserFolder() const { return browserFolder_; }
    void setBrowserFolder(const QString& folder);
    // Refills the browser with the current mode's mask.
    void refreshBrowser();

    // The resize choice as the controls hold it now.
    ResizeOptions liveResize() const;
    int colourPanelValue() const { return panelColor_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    core::AppState& state_;
    void buildLeftPanel(QVBoxLayout* layout);
    QWidget* buildExplorerPage();
    QWidget* buildRenamePage();
    QWidget* buildConverterPage();
    QWidget* buildOrganizePage();
    QWidget* buildOutputPage();
    void connectHandlers();
    void updateFileCount();
    void setPanelColor(int bgr);
    void startConversion();
    void conversionEnded();
    void startRename();
    void startOrganize();
    // Runs the metadata tool in the background on the browser's folder, output to the log;
    // `listFile`, when given, is removed once the tool has ended.
    void startToolRun(const QStringList& arguments, const QString& listFile);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeString(const QString& section, const QString& key, const QString& value);
    QString picturesFolder() const;

    view::FormatDialogs dialogs_;
    std::function<QStringList()> pluginCaptions_;
    QString settingsFile_;
    QString browserFolder_;
    QFileSystemModel* folderModel_ = nullptr;
    int panelColor_ = 255;
    bool loading_ = false;
    std::unique_ptr<BatchConversionThread> run_;
    int toolRuns_ = 0;
};

} // namespace lumeno::batch
