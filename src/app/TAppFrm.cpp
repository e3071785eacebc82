/*
 * Builds the main window as a stack of image view, explorer and settings pages, and ties it to the
 * shared AppState. Work is split in two: the constructor creates the widgets and ends with
 * FormCreate, while FormShow waits for the first show to apply the stored start page and open the
 * command-line file. The start page goes through the settings file: ComboBox2Change writes it and
 * FormShow reads it on the next start.
 */
#include "TAppFrm.h"

#include "IniFile.h"
#include "Paths.h"

#include "explorer/ExplorerPage.h"
#include "imaging/ImageViewPage.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lumeno::app {

// Image3, Image8, the info label and the sprite animation are pointers to widgets the pages made,
// kept here so the loaders reach them directly. The settings pointers start as null and are set by
// buildSettingsPage.
TAppFrm::TAppFrm(AppState& state, QWidget* parent)
    : QWidget(parent), PageControl1(new QStackedWidget(this)), TS_Explorer(new explorer::ExplorerPage),
      TS_ImgView(new imaging::ImageViewPage), TS_Settings(nullptr), PageControl3(nullptr), TS_Opt_Start(nullptr),
      TS_Opt_Paths(nullptr), ComboBox2(nullptr), Edit_Settings_Start_CfgFile(nullptr), LV_Paths(nullptr),
      Image3(TS_Explorer->Image3), FastInfo_Lbl_RawRGB(TS_Explorer->FastInfo_Lbl_RawRGB),
      Image8(TS_ImgView->Image8), BGRASpriteAnimation1(TS_ImgView->BGRASpriteAnimation1), state_(state) {
    setObjectName(QStringLiteral("AppFrm"));
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    AniTimer.setObjectName(QStringLiteral("AniTimer"));
    AniTimer.setInterval(100);
    setWindowTitle(QStringLiteral("OKR :: Lumeno2"));
    resize(1200, 800);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PageControl1);
    PageControl1->addWidget(TS_ImgView);
    PageControl1->addWidget(TS_Explorer);
    PageControl1->addWidget(buildSettingsPage());
    // The image view is the page that is active until the start page is chosen.
    PageControl1->setCurrentWidget(TS_ImgView);

    connect(TS_ImgView, &imaging::ImageViewPage::sideBarFileChosen, this,
            [this](const QString& path) { OpenFile(path, omView); });
    // Must come after buildSettingsPage, because FormCreate uses PageControl3 and the
    // configuration file field.
    FormCreate();
}

TAppFrm::~TAppFrm() {
    // Clears the shared pointer only when it still names this window, so destroying one window
    // does not unregister another. The free OpenFile relies on null meaning that there is no
    // window.
    if (state_.AppFrm == this) {
        state_.AppFrm = nullptr;
    }
}

void TAppFrm::FormCreate() {
    state_.ExifToolPath = exifToolPathFor(programDir());
    state_.CurrentPicture = QImage();
    PageControl3->setCurrentWidget(TS_Opt_Start);
    // Scratch folder for the features that need one; not having it is not an error here.
    if (!state_.CfgDir.isEmpty()) {
        // With an empty CfgDir, tempDir() would be the relative path "Temp", and the folder would
        // be made in the current directory; hence the check.
        QDir().mkpath(state_.tempDir());
    }
    Edit_Settings_Start_CfgFile->setText(state_.CFGFile);
}

QWidget* TAppFrm::buildSettingsPage() {
    TS_Settings = new QWidget;
    TS_Settings->setObjectName(QStringLiteral("TS_Settings"));
    PageControl3 = new QStackedWidget(TS_Settings);
    PageControl3->setObjectName(QStringLiteral("PageControl3"));
    auto* settingsLayout = new QVBoxLayout(TS_Settings);
    settingsLayout->addWidget(PageControl3);

    TS_Opt_Start = new QWidget;
    TS_Opt_Start->setObjectName(QStringLiteral("TS_Opt_Start"));
    auto* start = new QFormLayout(TS_Opt_Start);
    auto* defaultView = new QLabel(QStringLiteral("Default View:"));
    defaultView->setObjectName(QStringLiteral("LBL_Settings_Start_DefautView"));
    ComboBox2 = new QComboBox;
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems({QStringLiteral("Explorer"), QStringLiteral("Image View")});
    // Adding items to an empty combo box selects the first one. Clearing that leaves the box blank
    // until FormShow finds a start page it knows.
    ComboBox2->setCurrentIndex(-1);
    auto* cfgLabel = new QLabel(QStringLiteral("Configuration File:"));
    cfgLabel->setObjectName(QStringLiteral("LBL_Settings_Start_CfgFile"));
    Edit_Settings_Start_CfgFile = new QLineEdit;
    Edit_Settings_Start_CfgFile->setObjectName(QStringLiteral("Edit_Settings_Start_CfgFile"));
    Edit_Settings_Start_CfgFile->setReadOnly(true);
    Edit_Settings_Start_CfgFile->setEnabled(false);
    start->addRow(defaultView, ComboBox2);
    start->addRow(cfgLabel, Edit_Settings_Start_CfgFile);
    // activated fires only for a choice made by the user, so FormShow can set the index without
    // writing the setting back to the file.
    connect(ComboBox2, &QComboBox::activated, this, &TAppFrm::ComboBox2Change);

    TS_Opt_Paths = new QWidget;
    TS_Opt_Paths->setObjectName(QStringLiteral("TS_Opt_Paths"));
    LV_Paths = new QTreeWidget;
    LV_Paths->setObjectName(QStringLiteral("LV_Paths"));
    LV_Paths->setColumnCount(2);
    LV_Paths->setHeaderHidden(true);
    LV_Paths->setRootIsDecorated(false);
    LV_Paths->setColumnWidth(0, 133);
    LV_Paths->setColumnWidth(1, 333);
    auto* paths = new QVBoxLayout(TS_Opt_Paths);
    paths->addWidget(LV_Paths);

    PageControl3->addWidget(TS_Opt_Start);
    PageControl3->addWidget(TS_Opt_Paths);
    // The list is read again each time the user turns to the paths page, so it follows changes
    // made to the settings file while the program runs.
    connect(PageControl3, &QStackedWidget::currentChanged, this, [this](int) {
        if (PageControl3->currentWidget() == TS_Opt_Paths) {
            fillPathsList();
        }
    });
    return TS_Settings;
}

// Saves the choice at once. The second entry is stored as "Image", not as its visible text "Image
// View", and FormShow compares with these same words; change both together. Other indexes write
// nothing.
void TAppFrm::ComboBox2Change(int index) {
    if (index == 0) {
        IniWriteString(QStringLiteral("Settings"), QStringLiteral("Startup"), QStringLiteral("Explorer"),
                       state_.CFGFile);
    } else if (index == 1) {
        IniWriteString(QStringLiteral("Settings"), QStringLiteral("Startup"), QStringLiteral("Image"), state_.CFGFile);
    }
}

void TAppFrm::fillPathsList() {
    // Without clearing, every visit to the page would append the same entries again.
    LV_Paths->clear();
    for (const auto& [name, value] : IniFile(state_.CFGFile).sectionEntries(QStringLiteral("Paths"))) {
        LV_Paths->addTopLevelItem(new QTreeWidgetItem({name, value}));
    }
}

void TAppFrm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The form's show steps run once, when the window first appears, not on every restore.
    if (!shownOnce_ && !event->spontaneous()) {
        shownOnce_ = true;
        FormShow();
    }
}

void TAppFrm::FormShow() {
    // A missing setting counts as "Explorer". An unknown value matches neither branch, so the
    // image view set by the constructor stays and the combo box remains blank.
    const QString startup =
        IniReadString(QStringLiteral("Settings"), QStringLiteral("Startup"), QStringLiteral("Explorer"), state_.CFGFile);
    if (startup == QLatin1String("Explorer")) {
        ComboBox2->setCurrentIndex(0);
        PageControl1->setCurrentWidget(TS_Explorer);
    } else if (startup == QLatin1String("Image")) {
        ComboBox2->setCurrentIndex(1);
        PageControl1->setCurrentWidget(TS_ImgView);
    }
    // Runs after the start page is chosen, so that a picture named on the command line can bring
    // the image view to the front even when the setting says "Explorer".
    if (!state_.FileOption.isEmpty()) {
        OpenFile(state_.FileOption, omView);
    }
}

void TAppFrm::closeEvent(QCloseEvent* event) {
    // Stops cursor frames from being drawn into a closed window. The picture is dropped too, since
    // the shared state outlives the window and would keep its pixels in memory.
    AniTimer.stop();
    state_.CurrentPicture = QImage();
    QWidget::closeEvent(event);
}

// Lets code without a window pointer open a file in the registered main window; does nothing while
// none is registered.
void OpenFile(const QString& fileName, int mode) {
    if (TAppFrm* frm = AppState::instance().AppFrm) {
        frm->OpenFile(fileName, mode);
    }
}

} // namespace lumeno::app
