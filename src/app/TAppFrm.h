#pragma once

#include "AppState.h"

#include <QTimer>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTreeWidget;

namespace lumeno::imaging {
class ImageViewPage;
class PictureView;
class PreviewImage;
class SpriteAnimation;
} // namespace lumeno::imaging

namespace lumeno::explorer {
class ExplorerPage;
}

namespace lumeno::app {

// Open modes of OpenFile.
enum OpenMode : int { omPreview = 0, omView = 1 };

// The main window: its page set, and the one entry that opens any file.
class TAppFrm : public QWidget {
    Q_OBJECT
public:
    explicit TAppFrm(AppState& state, QWidget* parent = nullptr);
    ~TAppFrm() override;

    // Opens a file through the format registry into the preview or the image view.
    void OpenFile(const QString& fileName, int mode);

    // The steps of the first show: start page, explorer order, the file of the command line.
    void FormShow();

    AppState& state() { return state_; }

    QStackedWidget* PageControl1;
    explorer::ExplorerPage* TS_Explorer;
    imaging::ImageViewPage* TS_ImgView;
    QWidget* TS_Settings;
    QStackedWidget* PageControl3;
    QWidget* TS_Opt_Start;
    QWidget* TS_Opt_Paths;
    QComboBox* ComboBox2;
    QLineEdit* Edit_Settings_Start_CfgFile;
    QTreeWidget* LV_Paths;
    QTimer AniTimer;

    // Shortcuts into the pages, under the names the loader uses.
    imaging::PreviewImage* Image3;
    QLabel* FastInfo_Lbl_RawRGB;
    imaging::PictureView* Image8;
    imaging::SpriteAnimation* BGRASpriteAnimation1;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    QWidget* buildSettingsPage();
    void ComboBox2Change(int index);
    void fillPathsList();

    // The loader's families, applying a decoded file to the targets of `mode`.
    void LoadRasterFile(const QString& fileName, int mode);
    void LoadWithFallbackDecoder(const QString& fileName, int mode);
    void LoadVectorFile(const QString& fileName, int mode);
    void showInView(const QImage& picture);

    AppState& state_;
    bool shownOnce_ = false;
};

// The one entry for opening a file, on the program's main window.
void OpenFile(const QString& fileName, int mode);

} // namespace lumeno::app
