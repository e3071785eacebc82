#include "BatchWindow.h"

#include "controls/DarkLook.h"
#include "controls/BgrColor.h"

#include "BatchBrowser.h"
#include "BatchWidgets.h"
#include "BatchConversionThread.h"
#include "ConversionRun.h"
#include "OrganizeArguments.h"
#include "imaging/OutputFormats.h"
#include "RenameSchemes.h"
#include "ToolFileList.h"
#include "Watermark.h"

#include "core/AppState.h"
#include "core/Dialogs.h"
#include "core/IniFile.h"
#include "core/UserError.h"
#include "process/CommandLineWords.h"
#include "explorer/MemoOutput.h"
#include "process/ToolRunner.h"
#include "imaging/FormatRegistry.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPalette>
#include <QPointer>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QThread>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

#include <cerrno>

namespace lumeno::batch {


BatchWindow::BatchWindow(core::AppState& state, QWidget* parent) : QWidget(parent, Qt::Window), state_(state) {
    setObjectName(QStringLiteral("LQBatchFrm"));
    setWindowTitle(QStringLiteral("OKR :: Lumeno2 :: BatchConverter"));
    setMinimumSize(1125, 875);
    setAcceptDrops(true);
    // The main window's dark look; set before the controls are made, which take their colours
    // from it.
    setPalette(controls::darkPalette());
    setAutoFillBackground(true);

    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    buildLeftPanel(left);
    layout->addLayout(left, 0);

    PageControl1 = named(new QStackedWidget(this), "PageControl1");
    TS_Batch_Explorer = buildExplorerPage();
    TS_Batch_RenameOpt = buildRenamePage();
    TS_Batch_Output = buildOutputPage();
    TS_Batch_ImageConverter = buildConverterPage();
    TS_Batch_Organize = buildOrganizePage();
    for (QWidget* page : {TS_Batch_Explorer, TS_Batch_RenameOpt, TS_Batch_Output, TS_Batch_ImageConverter,
                          TS_Batch_Organize}) {
        PageControl1->addWidget(page);
    }
    layout->addWidget(PageControl1, 1);
    connectHandlers();

    // At creation the browser shows the user's home folder and the drive list the root.
    for (int i = 0; i < ComboBoxEx1->count(); ++i) {
        if (ComboBoxEx1->itemData(i).toString() == QLatin1String("/")) {
            ComboBoxEx1->setCurrentIndex(i);
        }
    }
    setBrowserFolder(QDir::homePath());
}

BatchWindow::~BatchWindow() {
    if (run_) {
        run_->cancel();
        waitForRun();
    }
}

QString BatchWindow::settingsFile() const {
    return settingsFile_.isEmpty() ? state_.cfgFile : settingsFile_;
}

void BatchWindow::setFormatDialogs(const view::FormatDialogs& dialogs) {
    dialogs_ = dialogs;
}

void BatchWindow::connectHandlers() {
    for (QRadioButton* option : {BRB_BatchMode_Conversion, BRB_BatchMode_Rename, BRB_BatchMode_RenameDir,
                                 BRB_BatchMode_Organize, BRB_BatchMode_Plugins, BRB_BatchMode_Rename_Scheme,
                                 BRB_BatchMode_Rename_CustomET, BRB_BatchMode_Rename_Numeric}) {
        connect(option, &QRadioButton::toggled, this, [this, option](bool on) {
            if (on) {
                BRB_BatchMode_ConversionChange(option);
            }
        });
    }
    for (QSpinBox* box : {SE_BatchMode_Rename_Numeric_Start, SE_BatchMode_Rename_Numeric_Increment}) {
        connect(box, &QSpinBox::valueChanged, this, [this, box] { BRB_BatchMode_ConversionChange(box); });
    }
    connect(Edt_Batch_Rename_CustomET, &QLineEdit::editingFinished, this,
            [this] { BRB_BatchMode_ConversionChange(Edt_Batch_Rename_CustomET); });
    connect(CB_PluginList, &QComboBox::activated, this, [this] { BRB_BatchMode_ConversionChange(CB_PluginList); });
    connect(CB_BatchMode_Rename_Scheme, &QComboBox::currentIndexChanged, this,
            [this] { CB_BatchMode_Rename_SchemeChange(); });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { ComboBox2Change(); });
    connect(Btn_Ok, &controls::FlatButton::OnClick, this, [this] { Btn_OkClick(); });
    connect(SpeedButton5, &controls::FlatButton::OnClick, this, [this] { SpeedButton5Click(); });
    connect(Panel5, &controls::FlatButton::OnClick, this, [this] { Panel5Click(); });
    connect(SpeedButton9, &controls::FlatButton::OnClick, this, [this] { SpeedButton9Click(); });
    connect(Organize_Btn_OK, &controls::FlatButton::OnClick, this, [this] { Organize_Btn_OKClick(); });
    for (controls::FlatButton* b : {SpeedButton3, Organize_SB_OpenDir}) {
        connect(b, &controls::FlatButton::OnClick, this, [this, b] { SpeedButton3Click(b); });
    }
    for (controls::FlatButton* b : {Btn_File_Add, Btn_File_AddAll, Btn_File_Remove, Btn_File_RemoveAll, SpeedButton1,
                           SpeedButton2, SpeedButton4, Organize_Btn_Back, Btn_CancelBatch1, Btn_Advanced,
                           Btn_OrganizeOpt}) {
        connect(b, &controls::FlatButton::OnClick, this, [this, b] { Btn_File_AddClick(b); });
    }
    connect(Btn_StartBatch, &controls::FlatButton::OnClick, this, [this] { Btn_StartBatchClick(); });
    connect(Btn_CancelBatch, &controls::FlatButton::OnClick, this, [this] { Btn_CancelBatchClick(); });
    connect(Btn_Advanced1, &controls::FlatButton::OnClick, this, [this] { Btn_Advanced1Click(); });
    connect(ComboBoxEx1, &QComboBox::activated, this, [this](int index) {
        setBrowserFolder(ComboBoxEx1->itemData(index).toString());
    });
    connect(ShellTreeView1, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        setBrowserFolder(folderModel_->filePath(index));
    });
    connect(PageControl1, &QStackedWidget::currentChanged, this, [this](int) {
        if (PageControl1->currentWidget() == TS_Batch_ImageConverter) {
            TS_Batch_ImageConverterShow();
        }
    });
    // After every key press in the browser the path box shows its folder.
    ShellListView1->installEventFilter(this);
}

bool BatchWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ShellListView1 && event->type() == QEvent::KeyRelease) {
        Edt_Path->setText(browserFolder_);
    }
    return QWidget::eventFilter(watched, event);
}

void BatchWindow::writeInteger(const QString& section, const QString& key, int value) {
    if (!loading_) {
        core::IniWriteInteger(section, key, value, settingsFile());
    }
}

void BatchWindow::writeString(const QString& section, const QString& key, const QString& value) {
    if (!loading_) {
        core::IniWriteString(section, key, value, settingsFile());
    }
}

QString BatchWindow::picturesFolder() const {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty()) {
        folder = QDir::homePath();
    }
    return withSeparator(folder);
}

void BatchWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        FormShow();
    }
}

void BatchWindow::FormShow() {
    LoadBatchSettings();
    TS_Batch_ImageConverterShow();
    CB_PluginList->clear();
    if (pluginCaptions_) {
        CB_PluginList->addItems(pluginCaptions_());
    }
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    setBrowserFolder(QFileInfo(desktop).isDir() ? desktop : QDir::homePath());
}

void BatchWindow::LoadBatchSettings() {
    const core::IniFile cfg(settingsFile());
    const BatchModeSettings mode = readModeForWindow(cfg);
    loading_ = true;
    for (QRadioButton* option : {BRB_BatchMode_Rename, BRB_BatchMode_RenameDir, BRB_BatchMode_Organize,
                                 BRB_BatchMode_Plugins, BRB_BatchMode_Conversion}) {
        if (tagOf(option) == mode.batchMode) {
            option->setChecked(true);
        }
    }
    for (QRadioButton* option :
         {BRB_BatchMode_Rename_Scheme, BRB_BatchMode_Rename_CustomET, BRB_BatchMode_Rename_Numeric}) {
        if (tagOf(option) == mode.renameMode) {
            option->setChecked(true);
        }
    }
    CB_BatchMode_Rename_Scheme->setCurrentIndex(mode.renameScheme);
    Edt_Batch_Rename_CustomET->setText(mode.customCommand);
    SE_BatchMode_Rename_Numeric_Increment->setValue(mode.numericIncrement);
    SE_BatchMode_Rename_Numeric_Start->setValue(mode.numericStart);

    const ResizeOptions resize = readResizeForWindow(cfg);
    const QRadioButton* resizeOptions[] = {nullptr, CB_Resize_WH, CB_Resize_L, CB_Resize_S, CB_Resize_Percent};
    if (resize.mode >= 1 && resize.mode <= 4) {
        const_cast<QRadioButton*>(resizeOptions[resize.mode])->setChecked(true);
    }
    WH_Width->setValue(resize.width);
    WH_Height->setValue(resize.height);
    LongSide->setValue(resize.longSide);
    ShortSide->setValue(resize.shortSide);
    Percent_Width->setValue(resize.percentWidth);
    Percent_Height->setValue(resize.percentHeight);
    TBtn_AspectRatio->setChecked(resize.keepAspect);

    ComboBox2->setCurrentIndex(mode.formatIndex);

    const OrganizeSettings organize = readOrganizeForWindow(cfg, picturesFolder());
    Organize_Edt_InputPath->setText(organize.inputPath);
    Organize_TB_SubDirs->setChecked(organize.includeSubDirs);
    Organize_TB_CopyFiles->setChecked(organize.copyFiles);
    loading_ = false;

    PageControl1->setCurrentWidget(TS_Batch_Explorer);
    Edt_OutputDir->setText(picturesFolder());
    refreshBrowser();
}

void BatchWindow::TS_Batch_ImageConverterShow() {
    const WatermarkWindowSettings w = readWatermarkForWindow(core::IniFile(settingsFile()));
    Watermark_Style_Bold->setChecked(false);
    Watermark_Style_Italic->setChecked(false);
    Watermark_Style_Underline->setChecked(false);
    Watermark_Lbl_FName->setText(w.text.fontName);
    Watermark_Lbl_FSize->setValue(w.text.size);
    setPanelColor(w.text.color);
    Watermark_Style_Bold->setChecked(w.text.bold);
    Watermark_Style_Italic->setChecked(w.text.italic);
    Watermark_Style_Underline->setChecked(w.text.underline);
    TextW_X->setValue(w.text.x);
    TextW_Y->setValue(w.text.y);
    TB_WatermarkText->setChecked(w.textEnabled);
    TB_WatermarkImage->setChecked(w.imageEnabled);
    Watermark_ImagePath->setText(w.imagePath);
    ImageW_X->setValue(w.picture.x);
    ImageW_Y->setValue(w.picture.y);
    Watermark_Text_TextToPrint->setText(w.text.text);
    QRadioButton* anchors[] = {RB_PosTopLeft, RB_PosBottomLeft, RB_PosCener, RB_PosTopRight, RB_PosBottomRight};
    if (w.picture.anchor >= 0 && w.picture.anchor <= 4) {
        anchors[w.picture.anchor]->setChecked(true);
    }
}

void BatchWindow::BRB_BatchMode_ConversionChange(QObject* sender) {
    const int tag = tagOf(sender);
    if (auto* option = qobject_cast<QRadioButton*>(sender)) {
        if (tag >= 1 && tag <= 5) {
            writeInteger(kBatchSection, QStringLiteral("BatchMode"), tag);
            if (!loading_) {
                refreshBrowser();
            }
        } else if (tag >= 50 && tag <= 52) {
            writeInteger(kBatchSection, QStringLiteral("Batch_Rename_Mode"), tag);
        }
        (void)option;
    } else if (auto* box = qobject_cast<QSpinBox*>(sender)) {
        if (tag == 0) {
            writeInteger(kBatchSection, QStringLiteral("Batch_Rename_Numeric_Start"), box->value());
        } else if (tag == 1) {
            writeInteger(kBatchSection, QStringLiteral("Batch_Rename_Numeric_Increment"), box->value());
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(sender)) {
        if (tag == 10) {
            writeString(kBatchSection, QStringLiteral("Batch_Rename_CustomET_Command"), edit->text());
        }
    }
}

void BatchWindow::CB_BatchMode_Rename_SchemeChange() {
    writeInteger(kBatchSection, QStringLiteral("Batch_Rename_Scheme"), CB_BatchMode_Rename_Scheme->currentIndex());
}

void BatchWindow::ComboBox2Change() {
    writeInteger(kBatchSection, QStringLiteral("ImageFormat_Save"), ComboBox2->currentIndex());
}

ResizeOptions BatchWindow::liveResize() const {
    ResizeOptions r;
    r.mode = CB_Resize_WH->isChecked() ? 1
             : CB_Resize_L->isChecked() ? 2
             : CB_Resize_S->isChecked() ? 3
             : CB_Resize_Percent->isChecked() ? 4
                                          : 0;
    r.width = WH_Width->value();
    r.height = WH_Height->value();
    r.longSide = LongSide->value();
    r.shortSide = ShortSide->value();
    r.percentWidth = Percent_Width->value();
    r.percentHeight = Percent_Height->value();
    r.keepAspect = TBtn_AspectRatio->Checked();
    return r;
}

void BatchWindow::Btn_OkClick() {
    WatermarkWindowSettings w;
    w.text.size = Watermark_Lbl_FSize->value();
    w.text.text = Watermark_Text_TextToPrint->text();
    w.textEnabled = TB_WatermarkText->Checked();
    w.text.color = panelColor_;
    w.text.x = TextW_X->value();
    w.text.y = TextW_Y->value();
    w.imageEnabled = TB_WatermarkImage->Checked();
    w.imagePath = Watermark_ImagePath->text();
    w.picture.x = ImageW_X->value();
    w.picture.y = ImageW_Y->value();
    const QRadioButton* anchors[] = {RB_PosTopLeft, RB_PosBottomLeft, RB_PosCener, RB_PosTopRight, RB_PosBottomRight};
    int anchor = -1;
    for (int i = 0; i < 5; ++i) {
        if (anchors[i]->isChecked()) {
            anchor = i;
        }
    }
    core::IniFile cfg(settingsFile());
    writeConverterSettings(cfg, liveResize(), w, anchor);
    cfg.save();
}

void BatchWindow::SpeedButton5Click() {
    QFont initial = Watermark_Lbl_FName->text().compare(QLatin1String("default"), Qt::CaseInsensitive) == 0
                        ? QGuiApplication::font()
                        : QFont(Watermark_Lbl_FName->text());
    initial.setPointSize(std::max(1, Watermark_Lbl_FSize->value()));
    initial.setBold(Watermark_Style_Bold->Checked());
    initial.setItalic(Watermark_Style_Italic->Checked());
    initial.setUnderline(Watermark_Style_Underline->Checked());
    const std::optional<QFont> chosen = core::Dialogs::current().chooseFont(this, initial);
    if (!chosen) {
        return;
    }
    TextWatermark font;
    const QString family = chosen->family();
    if (!family.isEmpty() && family.compare(QLatin1String("default"), Qt::CaseInsensitive) != 0) {
        font.fontName = family;
    } else {
        // The face the system resolved for the chosen font.
        font.fontName = QFontInfo(*chosen).family();
    }
    Watermark_Lbl_FName->setText(font.fontName);
    const double ppi = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->logicalDotsPerInchY() : 96;
    font.size = fontSizeFromDialog(chosen->pointSize() > 0 ? chosen->pointSize() : 0, chosen->pixelSize(), ppi);
    Watermark_Lbl_FSize->setValue(font.size);
    font.bold = chosen->bold();
    font.italic = chosen->italic();
    font.underline = chosen->underline();
    Watermark_Style_Bold->setChecked(font.bold);
    Watermark_Style_Italic->setChecked(font.italic);
    Watermark_Style_Underline->setChecked(font.underline);
    core::IniFile cfg(settingsFile());
    writeFontSettings(cfg, font);
    cfg.save();
}

void BatchWindow::setPanelColor(int bgr) {
    panelColor_ = bgr;
    const QColor c = controls::fromBgr(static_cast<quint32>(bgr));
    // The button shows the chosen colour, its caption in black or white to stay readable.
    Panel5->setColorNormal(c);
    Panel5->setColorHover(c);
    QPalette caption = Panel5->palette();
    caption.setColor(QPalette::WindowText, c.lightness() > 128 ? Qt::black : Qt::white);
    Panel5->setPalette(caption);
}

void BatchWindow::Panel5Click() {
    const std::optional<QColor> chosen = core::Dialogs::current().chooseColor(this, controls::fromBgr(static_cast<quint32>(panelColor_)));
    if (chosen && chosen->isValid()) {
        setPanelColor(bgrFromColor(*chosen));
    }
}

void BatchWindow::SpeedButton9Click() {
    QString selected = QStringLiteral("Portable Network Graphics (*.png)");
    const QString file = core::Dialogs::current().openFileName(
        this, QStringLiteral("Open"), QFileInfo(Watermark_ImagePath->text()).path(),
        QStringLiteral("Bitmap Files (*.bmp);;JPEG Files (*.jpeg *.jpg *.jpe *.jfif);;"
                       "Tagged Image File Format Files (*.tif *.tiff);;Portable Network Graphics (*.png)"),
        &selected);
    if (!file.isEmpty()) {
        Watermark_ImagePath->setText(file);
    }
}

void BatchWindow::Organize_Btn_OKClick() {
    core::IniFile cfg(settingsFile());
    writeOrganizeSettings(cfg, {Organize_Edt_InputPath->text(), Organize_TB_SubDirs->Checked(),
                                Organize_TB_CopyFiles->Checked()});
    cfg.save();
}

void BatchWindow::SpeedButton3Click(QObject* sender) {
    const int tag = tagOf(sender);
    const QString start = tag == 0 ? Edt_OutputDir->text() : Organize_Edt_InputPath->text();
    const QString folder = core::Dialogs::current().folderName(this, QStringLiteral("Select Directory"), start);
    if (folder.isEmpty()) {
        return;
    }
    if (tag == 0) {
        Edt_OutputDir->setText(withSeparator(folder));
    } else if (tag == 1) {
        Organize_Edt_InputPath->setText(folder);
    }
}

void BatchWindow::setBrowserFolder(const QString& folder) {
    browserFolder_ = folder;
    Edt_Path->setText(folder);
    const QModelIndex index = folderModel_->index(folder);
    if (index.isValid()) {
        ShellTreeView1->setCurrentIndex(index);
        ShellTreeView1->scrollTo(index);
    }
    refreshBrowser();
}

void BatchWindow::refreshBrowser() {
    const QStringList mask = BRB_BatchMode_Conversion->isChecked()
                                 ? conversionMask(QString::fromLatin1(imaging::kRegistryFileName))
                                 : QStringList{QStringLiteral("*")};
    ShellListView1->clear();
    for (const QString& path : browserFiles(browserFolder_, mask)) {
        auto* item = new QListWidgetItem(QFileInfo(path).fileName(), ShellListView1);
        item->setData(Qt::UserRole, path);
    }
}

void BatchWindow::updateFileCount() {
    Label3->setText(QString::number(List_BatchFiles->count()));
}

void BatchWindow::Btn_File_AddClick(QObject* sender) {
    switch (tagOf(sender)) {
    case 1:
        if (BRB_BatchMode_RenameDir->isChecked()) {
            List_BatchFiles->addItem(browserFolder_);
        } else {
            for (int i = 0; i < ShellListView1->count(); ++i) {
                if (ShellListView1->item(i)->isSelected()) {
                    List_BatchFiles->addItem(ShellListView1->item(i)->data(Qt::UserRole).toString());
                }
            }
        }
        break;
    case 2:
        for (int i = 0; i < ShellListView1->count(); ++i) {
            List_BatchFiles->addItem(ShellListView1->item(i)->data(Qt::UserRole).toString());
        }
        break;
    case 3:
        for (int i = List_BatchFiles->count() - 1; i >= 0; --i) {
            if (List_BatchFiles->item(i)->isSelected()) {
                delete List_BatchFiles->takeItem(i);
            }
        }
        break;
    case 4: List_BatchFiles->clear(); break;
    case 100: PageControl1->setCurrentWidget(TS_Batch_Explorer); break;
    case 101: PageControl1->setCurrentWidget(TS_Batch_RenameOpt); break;
    case 102: PageControl1->setCurrentWidget(TS_Batch_ImageConverter); break;
    case 103: PageControl1->setCurrentWidget(TS_Batch_Organize); break;
    default: break;
    }
    updateFileCount();
}

void BatchWindow::FormDropFiles(const QStringList& paths) {
    for (const QString& path : paths) {
        List_BatchFiles->addItem(path);
    }
    updateFileCount();
}

void BatchWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
    }
}

void BatchWindow::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) {
            paths << url.toLocalFile();
        }
    }
    FormDropFiles(paths);
    event->acceptProposedAction();
}

void BatchWindow::Btn_StartBatchClick() {
    if (BRB_BatchMode_Conversion->isChecked()) {
        startConversion();
    } else if ((BRB_BatchMode_Rename->isChecked() || BRB_BatchMode_RenameDir->isChecked()) &&
               BRB_BatchMode_Rename_Scheme->isChecked()) {
        startRename();
    } else if (BRB_BatchMode_Organize->isChecked()) {
        startOrganize();
    }
    // Batch tools are run by a later part of the window.
}

namespace {

// The tool is checked before anything is written or started: on its worker a tool that cannot
// start would end the run without a word.
void requireTool(const QString& tool, const QStringList& arguments) {
    const bool found = tool.contains(QLatin1Char('/')) ? QFileInfo(tool).isExecutable()
                                                       : !QStandardPaths::findExecutable(tool).isEmpty();
    if (!found) {
        throw process::ToolStartError(process::joinCommandLine(tool, arguments), ENOENT);
    }
}

QString temporaryFolder(const core::AppState& state) {
    return state.cfgDir.isEmpty() ? QDir::tempPath() + QStringLiteral("/Lumeno2") : state.tempDir();
}

} // namespace

void BatchWindow::startRename() {
    QStringList entries;
    for (int i = 0; i < List_BatchFiles->count(); ++i) {
        entries << List_BatchFiles->item(i)->text();
    }
    PageControl1->setCurrentWidget(TS_Batch_Output);
    if (entries.isEmpty()) {
        return; // nothing to rename; the tool would only complain
    }
    const int scheme = CB_BatchMode_Rename_Scheme->currentIndex();
    requireTool(state_.exifToolPath, renameArguments(scheme, QString()));
    const QString listFile = writeFileList(temporaryFolder(state_), entries);
    startToolRun(renameArguments(scheme, listFile), listFile);
}

void BatchWindow::startOrganize() {
    const QStringList arguments = organizeArguments(
        {Organize_TB_SubDirs->Checked(), Organize_TB_CopyFiles->Checked(), Edt_OutputDir->text(),
         Organize_Edt_InputPath->text()});
    requireTool(state_.exifToolPath, arguments);
    PageControl1->setCurrentWidget(TS_Batch_Output);
    startToolRun(arguments, QString());
}

void BatchWindow::startToolRun(const QStringList& arguments, const QString& listFile) {
    process::ToolProcess* run =
        process::runToolAsync(state_.exifToolPath, browserFolder_, arguments, false,
                               std::make_shared<explorer::MemoOutput>(Memo_Batch_Output));
    ++toolRuns_;
    // The run may already be over when the connections are made; whichever comes first does the
    // cleaning, once. Both run on this thread.
    auto done = std::make_shared<bool>(false);
    const auto ended = [done, listFile] {
        if (*done) {
            return false;
        }
        *done = true;
        if (!listFile.isEmpty()) {
            QFile::remove(listFile);
        }
        return true;
    };
    QPointer<BatchWindow> self(this);
    const auto finish = [self, ended] {
        if (ended() && self) {
            --self->toolRuns_;
        }
    };
    // The list is removed even when the window is gone by then.
    connect(run, &QThread::finished, QCoreApplication::instance(), finish, Qt::QueuedConnection);
    if (run->isFinished()) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), finish, Qt::QueuedConnection);
    }
}

void BatchWindow::startConversion() {
    if (run_) {
        return; // one run at a time; Start is disabled while one works
    }
    // An empty box would put every file into the root folder.
    if (Edt_OutputDir->text().trimmed().isEmpty()) {
        throw core::UserError(QStringLiteral("Choose an output folder first."));
    }
    ConversionJob job;
    job.outputDir = prepareOutputFolder(Edt_OutputDir->text());
    Edt_OutputDir->setText(job.outputDir);
    Memo_Batch_Output->clear();
    PageControl1->setCurrentWidget(TS_Batch_Output);
    for (int i = 0; i < List_BatchFiles->count(); ++i) {
        job.entries << List_BatchFiles->item(i)->text();
    }
    job.resize = liveResize();
    job.textWatermark = TB_WatermarkText->Checked();
    job.pictureWatermark = TB_WatermarkImage->Checked();
    job.watermarkPath = Watermark_ImagePath->text();
    job.cfgFile = settingsFile();
    ProgressBar_Batch->setRange(0, std::max<int>(1, static_cast<int>(job.entries.size())));
    ProgressBar_Batch->setValue(0);
    if (job.entries.isEmpty()) {
        return;
    }

    BatchConversionThread::Sinks sinks;
    sinks.line = [this](const QString& line) { Memo_Batch_Output->appendPlainText(line); };
    sinks.progress = [this](int done, int) { ProgressBar_Batch->setValue(done); };
    sinks.fatal = [this](const QString& message) { core::Dialogs::current().showError(this, message); };
    run_ = std::make_unique<BatchConversionThread>(std::move(job), std::move(sinks), this);
    connect(run_.get(), &QThread::finished, this, [this] { conversionEnded(); }, Qt::QueuedConnection);
    Btn_StartBatch->setEnabled(false);
    Btn_CancelBatch->setEnabled(true);
    run_->start();
}

void BatchWindow::conversionEnded() {
    if (!run_) {
        return;
    }
    run_->wait();
    run_.reset();
    Btn_StartBatch->setEnabled(true);
    Btn_CancelBatch->setEnabled(false);
}

void BatchWindow::Btn_CancelBatchClick() {
    if (run_) {
        run_->cancel();
        Btn_CancelBatch->setEnabled(false);
    }
}

bool BatchWindow::conversionRunning() const {
    return run_ != nullptr;
}

void BatchWindow::waitForRun() {
    // The worker hands its lines to this thread and waits for them, so keep serving events.
    while (toolRuns_ > 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    while (run_ && !run_->isFinished()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (run_) {
            run_->wait(5);
        }
    }
    QCoreApplication::processEvents();
    conversionEnded();
}

void BatchWindow::closeEvent(QCloseEvent* event) {
    if (run_) {
        run_->cancel();
        waitForRun();
    }
    QWidget::closeEvent(event);
}

void BatchWindow::Btn_Advanced1Click() {
    if (!dialogs_.jpeg) {
        dialogs_ = view::FormatDialogs::create(settingsFile(), this);
    }
    if (view::FormatOptionsDialog* dialog = dialogs_.forBatchCaption(ComboBox2->currentText())) {
        dialog->exec();
    }
}

} // namespace lumeno::batch
