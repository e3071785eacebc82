#pragma once

#include "core/AppState.h"

#include "controls/ImageList.h"

#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class QTreeWidget;

namespace lumeno::controls {
class FlatButton;
}

namespace lumeno::imaging {
class AnimatedCursorPlayer;
}

namespace lumeno::view {
struct FormatDialogs;
class ImageViewPage;
class PictureView;
class PreviewImage;
class SpriteAnimation;
} // namespace lumeno::view

namespace lumeno::explorer {
class ExplorerPage;
}

namespace lumeno::album {
class AlbumWizard;
}

namespace lumeno::media {
class PdfReaderPage;
}

namespace lumeno::shell {

class AppPanel;
class FrameResizer;
class SettingsPage;
class TitleBar;

// Open modes of OpenFile.
enum OpenMode : int { omPreview = 0, omView = 1 };

// The main window: a borderless frame with its own title bar, the page set, the application
// panel, the open-with panel, and the one click handler most of its buttons share. Also the one
// entry that opens any file.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(core::AppState& state, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Opens a file through the format registry into the preview or the image view.
    void OpenFile(const QString& fileName, int mode);
    // Opens a PDF document in the PDF reader and shows its page; a failed load throws UserError.
    void openPdfFile(const QString& fileName);

    // The steps of the first show: start page, explorer order, the file of the command line.
    void FormShow();

    // The shared click handler: acts on the tag of a tool button, or of a clickable label.
    void Btn_TitlePanel_ImgViewClick(QObject* sender);
    // Minimise (tag 0), maximise or restore (1), close (2).
    void WindowCtrlButtonClick(QObject* sender);
    // Shows or hides the application panel over every page, on its About page.
    void Btn_TitleBar_AppPanel_FileClick();
    // Files dropped from the file manager: the first one opens in the image view.
    void FormDropFiles(const QStringList& fileNames);

    // Maximised by the own title bar's button (the work area of the monitor holding most of the
    // window), as opposed to the normal size.
    bool isWindowMaximised() const { return maximised_; }
    // The image the maximise button shows: 0 while maximised, 2 otherwise.
    int maximizeButtonImageIndex() const { return maximised_ ? 0 : 2; }
    // The width the main image list's 16-pixel images are used at on a screen of `ppi` pixels
    // per inch: 16 × ppi div 96.
    static int AppImgList16GetWidthForPPI(int ppi);

    core::AppState& state() { return state_; }

    // The output format option dialogs, shared by save-as and the batch window; made on first
    // use (start-up makes them after the splash).
    const view::FormatDialogs& formatDialogs();

    // The batch converter window, owned by the main window and shown by its command; made on
    // first use when start-up did not make it.
    QWidget* batchWindow();

    // The QR Code generator window, owned by the main window and shown by its command; made on
    // first use when start-up did not make it.
    QWidget* qrWindow();

    // The window's caption, as the title bar shows it.
    static QString caption() { return QStringLiteral("OKR :: Lumeno2"); }
    // The program's file version, shown on the About page.
    static QString fileVersion();
    // The filters of the open dialog `OpenDialog1`, the first one selected.
    static QString openDialogFilter();

    TitleBar* TitleBar_ = nullptr;
    QToolButton* Btn_TitleBar_AppPanel_File = nullptr;
    QToolButton* Btn_TitlePanel_ImgView = nullptr;
    QToolButton* Btn_TitlePanel_Explorer = nullptr;
    QToolButton* Btn_TitlePanel_QR = nullptr;
    QToolButton* Btn_TitlePanel_PrintScreen = nullptr;
    QToolButton* Btn_TitlePanel_Player = nullptr;
    QToolButton* Btn_TitlePanel_PDF = nullptr;
    QToolButton* Btn_TitlePanel_AlbumCreator = nullptr;
    QToolButton* bMinimize = nullptr;
    QToolButton* bMaximize = nullptr;
    QToolButton* bClose = nullptr;
    QWidget* Panel20 = nullptr;
    QWidget* Panel1 = nullptr;
    QLabel* Label12 = nullptr;

    QStackedWidget* PageControl1 = nullptr;
    explorer::ExplorerPage* TS_Explorer = nullptr;
    QWidget* TS_Exif = nullptr;
    QTreeWidget* LV_ExifInfo = nullptr;
    QWidget* TabSheet2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QWidget* TS_IconViewer = nullptr;
    view::ImageViewPage* TS_ImgView = nullptr;
    SettingsPage* SettingsPage_ = nullptr;
    QWidget* TS_Settings = nullptr;
    QWidget* TabSheet4 = nullptr;
    QWidget* TS_player = nullptr;
    QWidget* TS_PDF = nullptr;
    media::PdfReaderPage* PdfReader_ = nullptr;
    QWidget* TS_Frame = nullptr;

    QStackedWidget* PageControl3 = nullptr;
    QWidget* TS_Opt_Start = nullptr;
    QWidget* TS_Opt_Paths = nullptr;
    QWidget* TS_Opt_PlugList = nullptr;
    QWidget* TS_Cfg_Plugin = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLineEdit* Edit_Settings_Start_CfgFile = nullptr;
    QTreeWidget* LV_Paths = nullptr;

    AppPanel* AppPanel_ = nullptr;
    QWidget* Panel_OpenWith = nullptr;
    QLabel* Dlg_OpenWidth_Header = nullptr;
    QScrollArea* ScrollBox3 = nullptr;
    controls::FlatButton* OpenWith_CancelBtn = nullptr;

    QTimer AniTimer;

    // Shortcuts into the pages, under the names the loader uses.
    view::PreviewImage* Image3 = nullptr;
    QLabel* FastInfo_Lbl_RawRGB = nullptr;
    view::PictureView* Image8 = nullptr;
    view::SpriteAnimation* BGRASpriteAnimation1 = nullptr;

    // Entry points of commands whose windows and views are built elsewhere. The shared handler
    // routes each command here; until its part is connected it does nothing.
    virtual void setExplorerViewStyle(int style);  // 1 icons, 2 small icons, 3 list, 4 details
    virtual void openExplorerSelection();          // 100
    virtual void showExplorerFileProperties();     // 101
    virtual void deleteExplorerSelection();        // 102
    virtual void renameExplorerSelection();        // 103
    virtual void showExplorerExif();               // 104
    virtual void showExplorerMediaInfo();          // 105
    virtual void openPdfDocument();                // 106
    virtual void showQRWindow();                   // 202
    virtual void captureScreen();                  // 203
    virtual void showAlbumCreator();               // 206
    virtual void runUpdateCheck();                 // 292
    virtual void openBatchWindow();                // 293
    virtual void pluginSetSettings();              // 350
    virtual void pluginGetSettings();              // 351
    virtual void pluginShowAbout();                // 352
    virtual void configureSelectedPlugin();        // SpeedButton3 "Configure"
    virtual void pdfPreviousPage();                // 600
    virtual void pdfNextPage();                    // 601
    virtual void pdfNextScaleMode();               // 602
    virtual void pdfPrint();                       // 603
    virtual void saveAs();                         // the image view's save-as button
    virtual void fillPrintControls();              // the image view's print side bar opened
    virtual void redrawPrintPreview();             // after opening a file and side bar changes
    // Opens a web or mail address in the system's default program; one that cannot be opened is
    // ignored.
    virtual void openAddress(const QString& address);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormResize();
    QWidget* buildTitleBar();
    QWidget* buildPages();
    QWidget* buildOpenWithPanel(QWidget* parent);
    QToolButton* titleButton(const char* name, int tag, const QString& hint, int glyph);
    void connectShared(QObject* sender);
    void ComboBox2Change(int index);
    void fillPathsList();
    void openWithDialog();
    void hideAppPanel();
    void centreInWorkArea();
    void maximiseToWorkArea();
    void restoreNormalSize();

    // The loader's families, applying a decoded file to the targets of `mode`.
    void LoadRasterFile(const QString& fileName, int mode);
    void LoadWithFallbackDecoder(const QString& fileName, int mode);
    void LoadVectorFile(const QString& fileName, int mode);
    void LoadRawPicture(const QString& fileName, int mode);
    void LoadAnimatedCursor(const QString& fileName);
    void StepAnimatedCursor();
    void showInView(const QImage& picture);

    core::AppState& state_;
    FrameResizer* resizer_ = nullptr;
    controls::ImageList windowButtonImages_;
    bool shownOnce_ = false;
    bool maximised_ = false;
    QRect normalGeometry_;
    QPointer<album::AlbumWizard> albumFrame_;
    // The animated cursor, its file name and frame counter; stepped by AniTimer.
    std::unique_ptr<imaging::AnimatedCursorPlayer> animatedCursor_;
    std::unique_ptr<view::FormatDialogs> formatDialogs_;
    std::unique_ptr<QWidget> batchWindow_;
    std::unique_ptr<QWidget> qrWindow_;
};

} // namespace lumeno::shell
