#include "batch/BatchBrowser.h"
#include "view/FormatOptionDialogs.h"
#include "imaging/OutputFormats.h"
#include "batch/BatchWindow.h"
#include "controls/FlatButton.h"
#include "controls/ToggleSwitch.h"

#include "core/AppState.h"
#include "core/Dialogs.h"
#include "core/IniFile.h"
#include "core/UserError.h"
#include "TestFixtures.h"

#include <QApplication>
#include <QScreen>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>

namespace lumeno::batch {
using namespace lumeno::view;
namespace {

// A left-button press and release in the middle of one of the own buttons, as a user clicks it;
// a disabled button takes no click.
void clickOn(QWidget* button) {
    const QPointF at(button->width() / 2.0, button->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &press);
    QCoreApplication::sendEvent(button, &release);
}

// Answers the window's dialogs from queues and records the errors it shows.
class QueuedDialogs final : public core::Dialogs {
public:
    std::deque<QFont> fonts;
    std::deque<QColor> colours;
    std::deque<QString> files;
    QStringList errors;

    void showMessage(QWidget*, const QString& text) override { errors << text; }
    void showError(QWidget*, const QString& text) override { errors << text; }
    Answer askYesNo(QWidget*, const QString&, const QString&) override { return Answer::No; }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&, QString*) override { return next(); }
    QStringList openFileNames(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&, QString*) override { return next(); }
    QString folderName(QWidget*, const QString&, const QString&) override { return next(); }
    std::optional<QFont> chooseFont(QWidget*, const QFont&) override {
        if (fonts.empty()) {
            return std::nullopt;
        }
        QFont f = fonts.front();
        fonts.pop_front();
        return f;
    }
    std::optional<QColor> chooseColor(QWidget*, const QColor&) override {
        if (colours.empty()) {
            return std::nullopt;
        }
        QColor c = colours.front();
        colours.pop_front();
        return c;
    }

private:
    QString next() {
        if (files.empty()) {
            return {};
        }
        QString f = files.front();
        files.pop_front();
        return f;
    }
};

class BatchWindowTest : public testing::Test {
protected:
    QTemporaryDir dir;
    QueuedDialogs* dialogs = nullptr;
    core::AppState state;
    std::unique_ptr<BatchWindow> window;

    void SetUp() override {
        auto owned = std::make_unique<QueuedDialogs>();
        dialogs = owned.get();
        core::Dialogs::install(std::move(owned));
    }
    void TearDown() override {
        window.reset();
        core::Dialogs::install(nullptr);
    }

    QString cfgPath() const { return dir.filePath(QStringLiteral("Lumeno2.cfg")); }
    core::IniFile cfg() const { return core::IniFile(cfgPath()); }

    void open(const QString& settings = QString()) {
        if (!settings.isNull()) {
            test::writeBytes(cfgPath(), settings.toUtf8());
        }
        window = std::make_unique<BatchWindow>(state);
        window->setSettingsFile(cfgPath());
        window->show();
    }

    QString picture(const QString& name, int w, int h, const QString& fill = QStringLiteral("xc:white")) {
        const QString p = dir.filePath(name);
        QDir().mkpath(QFileInfo(p).path());
        EXPECT_EQ(test::runTool(QStringLiteral("convert"), {QStringLiteral("-size"), QStringLiteral("%1x%2").arg(w).arg(h), fill, p}), 0);
        return p;
    }

    QStringList logLines() const {
        return window->Memo_Batch_Output->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

TEST_F(BatchWindowTest, FirstStartShowsTheWindowDefaults) {
    open();
    BatchWindow& w = *window;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("OKR :: Lumeno2 :: BatchConverter"));
    EXPECT_TRUE(w.BRB_BatchMode_Rename->isChecked());
    EXPECT_TRUE(w.BRB_BatchMode_Rename_Scheme->isChecked());
    EXPECT_EQ(w.CB_BatchMode_Rename_Scheme->currentIndex(), 0);
    EXPECT_EQ(w.CB_BatchMode_Rename_Scheme->count(), 9);
    EXPECT_TRUE(w.CB_Resize_WH->isChecked());
    EXPECT_EQ(w.WH_Width->value(), 100);
    EXPECT_EQ(w.WH_Height->value(), 100);
    EXPECT_FALSE(w.TBtn_AspectRatio->isChecked());
    EXPECT_EQ(w.ComboBox2->currentText(), QStringLiteral("JPG - JPEG"));
    EXPECT_EQ(w.ComboBox2->count(), 14);
    EXPECT_EQ(w.Edt_Batch_Rename_CustomET->text(), QStringLiteral(" "));
    EXPECT_EQ(w.SE_BatchMode_Rename_Numeric_Increment->value(), 1);
    EXPECT_EQ(w.PageControl1->currentWidget(), w.TS_Batch_Explorer);
    EXPECT_TRUE(w.Edt_OutputDir->text().endsWith(QLatin1Char('/')));
    EXPECT_EQ(w.Label3->text(), QStringLiteral("-"));
    // Converter page, window defaults.
    EXPECT_EQ(w.Watermark_Lbl_FName->text(), QStringLiteral("Default"));
    EXPECT_EQ(w.Watermark_Lbl_FSize->value(), 12);
    EXPECT_EQ(w.colourPanelValue(), 255);
    EXPECT_EQ(w.TextW_X->value(), 5);
    EXPECT_EQ(w.TextW_Y->value(), 5);
    EXPECT_EQ(w.ImageW_X->value(), 5);
    EXPECT_TRUE(w.RB_PosTopLeft->isChecked());
    EXPECT_EQ(w.Watermark_Text_TextToPrint->text(), kDefaultWatermarkText);
    EXPECT_EQ(w.Organize_Edt_InputPath->text(),
              QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + QLatin1Char('/'));
    // Filling the controls writes nothing.
    EXPECT_FALSE(QFileInfo::exists(cfgPath()));
    // Named controls for the tests and the style sheet.
    EXPECT_NE(w.findChild<controls::FlatButton*>(QStringLiteral("Btn_StartBatch")), nullptr);
    EXPECT_NE(w.findChild<QPlainTextEdit*>(QStringLiteral("Memo_Batch_Output")), nullptr);
}

TEST_F(BatchWindowTest, OptionsAndBoxesWriteTheirKeysAtOnce) {
    open();
    BatchWindow& w = *window;
    w.BRB_BatchMode_Organize->setChecked(true);
    EXPECT_EQ(cfg().readInteger(kBatchSection, QStringLiteral("BatchMode"), 0), 3);
    w.BRB_BatchMode_Conversion->setChecked(true);
    EXPECT_EQ(cfg().readInteger(kBatchSection, QStringLiteral("BatchMode"), 0), 5);
    w.CB_BatchMode_Rename_Scheme->setCurrentIndex(7);
    EXPECT_EQ(cfg().readInteger(kBatchSection, QStringLiteral("Batch_Rename_Scheme"), 0), 7);
    w.SE_BatchMode_Rename_Numeric_Start->setValue(42);
    EXPECT_EQ(cfg().readInteger(kBatchSection, QStringLiteral("Batch_Rename_Numeric_Start"), 0), 42);
    w.ComboBox2->setCurrentIndex(13);
    EXPECT_EQ(cfg().readInteger(kBatchSection, QStringLiteral("ImageFormat_Save"), 0), 13);
    // The resize boxes are stored only by OK.
    w.WH_Width->setValue(640);
    EXPECT_EQ(cfg().readInteger(kBatchSection, QStringLiteral("Batch_Resize_Width"), 0), 0);
    clickOn(w.Btn_Ok);
    EXPECT_EQ(cfg().readInteger(kBatchSection, QStringLiteral("Batch_Resize_Width"), 0), 640);
    EXPECT_EQ(cfg().readInteger(kBatchSection, QStringLiteral("Batch_Resize_Mode"), 0), 1);

    // The next show selects what was stored.
    window->hide();
    window->show();
    EXPECT_TRUE(w.BRB_BatchMode_Conversion->isChecked());
    EXPECT_EQ(w.CB_BatchMode_Rename_Scheme->currentIndex(), 7);
    EXPECT_EQ(w.ComboBox2->currentIndex(), 13);
    EXPECT_EQ(w.WH_Width->value(), 640);
}

TEST_F(BatchWindowTest, SwitchesFlipUnderTheMouseAndOkStoresThem) {
    open(QStringLiteral("[BatchConverter_Organize]\nIncludeSubDirs=1\n"));
    BatchWindow& w = *window;
    clickOn(w.Btn_Advanced);
    for (controls::ToggleSwitch* toggle : {w.TBtn_AspectRatio, w.TB_WatermarkText, w.TB_WatermarkImage}) {
        EXPECT_FALSE(toggle->isChecked()) << toggle->objectName().toStdString();
        clickOn(toggle);
        EXPECT_TRUE(toggle->isChecked()) << toggle->objectName().toStdString();
    }
    clickOn(w.TB_WatermarkImage); // and back off
    clickOn(w.Btn_Ok);
    EXPECT_TRUE(cfg().readBool(kBatchSection, QStringLiteral("Batch_Resize_AspectRatio"), false));
    EXPECT_TRUE(cfg().readBool(kWatermarkSection, QStringLiteral("TextWEnabled"), false));
    EXPECT_FALSE(cfg().readBool(kWatermarkSection, QStringLiteral("ImageWEnabled"), true));

    // The font style indicators only show the stored font; a click does nothing.
    clickOn(w.Watermark_Style_Bold);
    EXPECT_FALSE(w.Watermark_Style_Bold->isChecked());

    clickOn(w.Btn_OrganizeOpt);
    EXPECT_TRUE(w.Organize_TB_SubDirs->isChecked());
    clickOn(w.Organize_TB_SubDirs);
    clickOn(w.Organize_TB_CopyFiles);
    clickOn(w.Organize_Btn_OK);
    EXPECT_FALSE(cfg().readBool(kOrganizeSection, QStringLiteral("IncludeSubDirs"), true));
    EXPECT_TRUE(cfg().readBool(kOrganizeSection, QStringLiteral("CopyFiles"), false));
}

TEST_F(BatchWindowTest, ConverterPageReloadsAndOkKeepsTheAnchorWhenNoneIsSelected) {
    open(QStringLiteral("[Watermark]\nImageBasePosition=4\nTextPositionX=77\n"));
    BatchWindow& w = *window;
    EXPECT_TRUE(w.RB_PosBottomRight->isChecked());
    clickOn(w.Btn_Advanced);
    EXPECT_EQ(w.PageControl1->currentWidget(), w.TS_Batch_ImageConverter);
    w.TextW_X->setValue(3);
    clickOn(w.SpeedButton4); // Back
    clickOn(w.Btn_Advanced);
    EXPECT_EQ(w.TextW_X->value(), 77) << "edits without OK are replaced on the next show";

    for (QRadioButton* anchor : {w.RB_PosTopLeft, w.RB_PosBottomLeft, w.RB_PosCener, w.RB_PosTopRight, w.RB_PosBottomRight}) {
        anchor->setAutoExclusive(false);
        anchor->setChecked(false);
    }
    clickOn(w.Btn_Ok);
    EXPECT_EQ(cfg().readInteger(kWatermarkSection, QStringLiteral("ImageBasePosition"), -1), 4);
    EXPECT_EQ(w.PageControl1->currentWidget(), w.TS_Batch_ImageConverter) << "the page stays shown";
}

TEST_F(BatchWindowTest, FontDialogStoresTheFaceSizeAndStylesAndColourOnlyByOk) {
    open();
    BatchWindow& w = *window;
    QFont pixelFont(QStringLiteral("DejaVu Serif"));
    pixelFont.setPixelSize(22); // no point size: 22 × 72 / 96 = 16.5 → 16 (ties to even)
    pixelFont.setBold(true);
    pixelFont.setUnderline(true);
    dialogs->fonts.push_back(pixelFont);
    clickOn(w.SpeedButton5);
    const TextWatermark stored = readWatermarkForWindow(cfg()).text;
    EXPECT_EQ(stored.fontName, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(stored.size, fontSizeFromDialog(0, -22, QGuiApplication::primaryScreen()->logicalDotsPerInchY()));
    EXPECT_TRUE(stored.bold);
    EXPECT_FALSE(stored.italic);
    EXPECT_TRUE(stored.underline);
    EXPECT_TRUE(w.Watermark_Style_Bold->isChecked());
    EXPECT_EQ(w.Watermark_Lbl_FName->text(), QStringLiteral("DejaVu Serif"));

    QFont pointFont(QStringLiteral("DejaVu Sans"), 31);
    dialogs->fonts.push_back(pointFont);
    clickOn(w.SpeedButton5);
    EXPECT_EQ(readWatermarkForWindow(cfg()).text.size, 31);
    EXPECT_EQ(w.Watermark_Lbl_FSize->value(), 31);

    dialogs->colours.push_back(QColor(0x17, 0x17, 0x20));
    clickOn(w.Panel5);
    EXPECT_EQ(w.colourPanelValue(), 0x201717);
    EXPECT_EQ(readWatermarkForWindow(cfg()).text.color, 255) << "the colour is stored by OK only";
    clickOn(w.Btn_Ok);
    EXPECT_EQ(readWatermarkForWindow(cfg()).text.color, 0x201717);
}

TEST(FontSize, FromPixelHeightWhenThePointSizeIsZero) {
    EXPECT_EQ(fontSizeFromDialog(14, -100, 96), 14);
    EXPECT_EQ(fontSizeFromDialog(0, -16, 96), 12);
    EXPECT_EQ(fontSizeFromDialog(0, -22, 96), 16); // 16.5 → 16
    EXPECT_EQ(fontSizeFromDialog(0, -18, 96), 14); // 13.5 → 14
    EXPECT_EQ(fontSizeFromDialog(0, 18, 96), 14);
    EXPECT_EQ(fontSizeFromDialog(0, -25, 120), 15);
}

TEST_F(BatchWindowTest, FileListCommandsByTagAndTheBrowserOrderAndMask) {
    const QString folder = dir.filePath(QStringLiteral("pics"));
    QDir().mkpath(folder);
    for (const char* name : {"b.JPG", "a.png", "README", "c.txt", ".hidden.jpg", "Z.jpg"}) {
        test::writeBytes(folder + QLatin1Char('/') + QLatin1String(name), "x");
    }
    QDir(folder).mkdir(QStringLiteral("sub.jpg"));
    const QString formats = dir.filePath(QStringLiteral("formats.ini"));
    test::writeBytes(formats, "[BatchConverter]\nConversion=*.jpg;*.PNG\n");
    const QStringList mask = conversionMask(formats);
    EXPECT_EQ(mask, (QStringList{"*.jpg", "*.PNG"}));
    auto names = [](const QStringList& paths) {
        QStringList n;
        for (const QString& p : paths) {
            n << QFileInfo(p).fileName();
        }
        return n;
    };
    EXPECT_EQ(names(browserFiles(folder, mask)), (QStringList{".hidden.jpg", "a.png", "b.JPG", "Z.jpg"}));
    EXPECT_EQ(names(browserFiles(folder, {"*"})), (QStringList{"README", ".hidden.jpg", "a.png", "b.JPG", "c.txt", "Z.jpg"}));
    EXPECT_EQ(conversionMask(dir.filePath(QStringLiteral("none.ini"))), (QStringList{"*.JPG", "*.PNG"}));

    open();
    BatchWindow& w = *window;
    w.setBrowserFolder(folder);
    EXPECT_EQ(w.ShellListView1->count(), 6) << "all files outside conversion mode";
    clickOn(w.Btn_File_AddAll);
    EXPECT_EQ(w.Label3->text(), QStringLiteral("6"));
    w.List_BatchFiles->item(1)->setSelected(true);
    w.List_BatchFiles->item(4)->setSelected(true);
    clickOn(w.Btn_File_Remove);
    EXPECT_EQ(w.Label3->text(), QStringLiteral("4"));
    EXPECT_EQ(names(QStringList{w.List_BatchFiles->item(0)->text(), w.List_BatchFiles->item(1)->text()}),
              (QStringList{"README", "a.png"}));
    clickOn(w.Btn_File_RemoveAll);
    EXPECT_EQ(w.Label3->text(), QStringLiteral("0"));
    w.ShellListView1->item(5)->setSelected(true);
    w.ShellListView1->item(2)->setSelected(true);
    clickOn(w.Btn_File_Add);
    ASSERT_EQ(w.List_BatchFiles->count(), 2);
    EXPECT_EQ(QFileInfo(w.List_BatchFiles->item(0)->text()).fileName(), QStringLiteral("a.png")) << "browser order";
    w.BRB_BatchMode_RenameDir->setChecked(true);
    clickOn(w.Btn_File_Add);
    EXPECT_EQ(w.List_BatchFiles->item(2)->text(), folder) << "the folder in directory mode";
    w.FormDropFiles({QStringLiteral("/x/1.jpg"), QStringLiteral("/x/2.jpg")});
    EXPECT_EQ(w.Label3->text(), QStringLiteral("5"));
    w.BRB_BatchMode_Conversion->setChecked(true);
    EXPECT_EQ(w.ShellListView1->count(), 4) << "the conversion mask (default *.JPG;*.PNG), any case";
}

TEST_F(BatchWindowTest, EmptyListCreatesAndNormalisesTheFolderAndShowsTheLog) {
    open();
    BatchWindow& w = *window;
    w.BRB_BatchMode_Conversion->setChecked(true);
    w.Memo_Batch_Output->setPlainText(QStringLiteral("old"));
    const QString out = dir.filePath(QStringLiteral("made/here"));
    w.Edt_OutputDir->setText(out);
    clickOn(w.Btn_StartBatch);
    w.waitForRun();
    EXPECT_TRUE(QFileInfo(out).isDir());
    EXPECT_EQ(w.Edt_OutputDir->text(), out + QLatin1Char('/'));
    EXPECT_TRUE(w.Memo_Batch_Output->toPlainText().isEmpty());
    EXPECT_EQ(w.PageControl1->currentWidget(), w.TS_Batch_Output);
    EXPECT_TRUE(QDir(out).isEmpty());

    // An empty box is refused instead of writing into the root folder.
    w.Edt_OutputDir->clear();
    EXPECT_THROW(w.Btn_StartBatchClick(), core::UserError);
}

TEST_F(BatchWindowTest, RunTakesTogglesLiveButTextSettingsOnlyAfterOk) {
    open(QStringLiteral("[BatchConverter]\nImageFormat_Save=2\n"));
    BatchWindow& w = *window;
    w.BRB_BatchMode_Conversion->setChecked(true);
    w.FormDropFiles({picture(QStringLiteral("in/white.png"), 800, 60)});
    clickOn(w.Btn_Advanced);
    w.CB_Resize_Percent->setChecked(true); // resize controls count at once
    w.Percent_Width->setValue(100);
    w.Percent_Height->setValue(100);
    w.TB_WatermarkText->setChecked(true); // so does the toggle
    w.Watermark_Text_TextToPrint->setText(QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWW"));
    w.Watermark_Lbl_FSize->setValue(48);
    w.TextW_Y->setValue(0);
    w.Edt_OutputDir->setText(dir.filePath(QStringLiteral("out")));
    clickOn(w.Btn_StartBatch);
    w.waitForRun();
    EXPECT_EQ(logLines(), QStringList{QStringLiteral("Conversion File: white.png - OK")});
    const QImage result = QImage(dir.filePath(QStringLiteral("out/white.png"))).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(result.size(), QSize(800, 60));
    QRect ink;
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            if (result.pixel(x, y) != qRgb(255, 255, 255)) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    // The run defaults: 18 px black text at (12, 12), the stored (default) text.
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.top(), 12);
    EXPECT_LE(ink.bottom(), 12 + 18 + 4);
    EXPECT_GE(ink.left(), 12);
    EXPECT_LT(ink.right(), 799) << "not the long edited text";
}

TEST_F(BatchWindowTest, ProgressCancelAndAFolderEntryEndingTheRun) {
    open(QStringLiteral("[BatchConverter]\nImageFormat_Save=1\n"));
    BatchWindow& w = *window;
    w.BRB_BatchMode_Conversion->setChecked(true);
    w.CB_Resize_Percent->setChecked(true);
    w.Percent_Width->setValue(50);
    w.TBtn_AspectRatio->setChecked(true);
    QStringList files;
    for (int i = 0; i < 16; ++i) {
        files << picture(QStringLiteral("in/p%1.png").arg(i, 2, 10, QLatin1Char('0')), 900, 600,
                         QStringLiteral("gradient:red-blue"));
    }
    w.FormDropFiles(files);
    w.Edt_OutputDir->setText(dir.filePath(QStringLiteral("out")));
    // Cancel as soon as the first line shows; the window keeps serving events meanwhile.
    QObject::connect(w.Memo_Batch_Output, &QPlainTextEdit::textChanged, &w, [&w] {
        if (w.Btn_CancelBatch->isEnabled()) {
            clickOn(w.Btn_CancelBatch);
        }
    });
    clickOn(w.Btn_StartBatch);
    EXPECT_FALSE(w.Btn_StartBatch->isEnabled());
    EXPECT_EQ(w.ProgressBar_Batch->maximum(), 16);
    w.waitForRun();
    EXPECT_TRUE(w.Btn_StartBatch->isEnabled());
    const QStringList lines = logLines();
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("Conversion cancelled after "))) << lines.last().toStdString();
    const int done = static_cast<int>(lines.size()) - 1;
    EXPECT_LT(done, 16);
    EXPECT_EQ(w.ProgressBar_Batch->value(), done);
    const QStringList written = QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(written.size(), done);
    for (const QString& name : written) {
        QByteArray size;
        ASSERT_EQ(test::runTool(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%w %h"),
                                                             dir.filePath(QStringLiteral("out/") + name)}, &size), 0);
        EXPECT_EQ(size, "450 300") << name.toStdString();
    }

    // A folder in the list ends the run with the error shown.
    QObject::disconnect(w.Memo_Batch_Output, nullptr, &w, nullptr);
    w.List_BatchFiles->clear();
    w.FormDropFiles({files[0], dir.filePath(QStringLiteral("in")), files[1]});
    clickOn(w.Btn_StartBatch);
    w.waitForRun();
    EXPECT_EQ(logLines(), QStringList{QStringLiteral("Conversion File: p00.png - OK")});
    ASSERT_EQ(dialogs->errors.size(), 1);
    EXPECT_TRUE(dialogs->errors[0].contains(QStringLiteral("folder")));
}

TEST_F(BatchWindowTest, OptionsOpensTheDialogOfTheSelectedFormatByCaption) {
    open();
    BatchWindow& w = *window;
    view::FormatDialogs d = FormatDialogs::create(QString(), &w);
    w.setFormatDialogs(d);
    for (view::FormatOptionsDialog* dialog : {static_cast<FormatOptionsDialog*>(d.jpeg), static_cast<FormatOptionsDialog*>(d.webp),
                                         static_cast<FormatOptionsDialog*>(d.pnm), static_cast<FormatOptionsDialog*>(d.jng),
                                         static_cast<FormatOptionsDialog*>(d.mng)}) {
        dialog->setSettingsFile(cfgPath());
    }
    const struct {
        int index;
        QDialog* expected;
    } cases[] = {{1, d.jpeg}, {7, d.webp}, {4, d.pnm}, {9, d.pnm}, {10, d.pnm}, {13, d.jng}, {11, d.mng},
                 {8, nullptr}, {2, nullptr}, {0, nullptr}, {12, nullptr}};
    for (const auto& c : cases) {
        w.ComboBox2->setCurrentIndex(c.index);
        QDialog* opened = nullptr;
        QTimer::singleShot(0, &w, [&] {
            opened = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (opened) {
                opened->reject();
            }
        });
        clickOn(w.Btn_Advanced1);
        QCoreApplication::processEvents();
        EXPECT_EQ(opened, c.expected) << c.index;
    }
}

TEST_F(BatchWindowTest, OptionDialogsShowTheirDefaultsAndWriteOnlyOnOk) {
    const QString file = dir.filePath(QStringLiteral("Lumeno2.cfg"));
    view::FormatDialogs d = FormatDialogs::create(QString());
    std::unique_ptr<QWidget> owner(d.jpeg); // the others are freed below
    for (view::FormatOptionsDialog* dialog : {static_cast<FormatOptionsDialog*>(d.jpeg), static_cast<FormatOptionsDialog*>(d.webp),
                                         static_cast<FormatOptionsDialog*>(d.pnm), static_cast<FormatOptionsDialog*>(d.jng),
                                         static_cast<FormatOptionsDialog*>(d.mng), static_cast<FormatOptionsDialog*>(d.avif)}) {
        dialog->setSettingsFile(file);
        dialog->loadSettings();
    }
    EXPECT_EQ(d.jpeg->windowTitle(), QStringLiteral("JPEG Settings"));
    EXPECT_EQ(test::child<QSpinBox>(*d.jpeg, "compressionLevelBox")->value(), 100);
    EXPECT_EQ(test::child<QSpinBox>(*d.jpeg, "compressionLevelBox")->minimum(), 20);
    EXPECT_FALSE(test::child<controls::ToggleSwitch>(*d.jpeg, "grayScaleSwitch")->isChecked());
    EXPECT_FALSE(test::child<controls::ToggleSwitch>(*d.jpeg, "progressiveSwitch")->isChecked());
    EXPECT_EQ(d.webp->windowTitle(), QStringLiteral("WEBP Settings"));
    EXPECT_EQ(test::child<QSpinBox>(*d.webp, "qualityBox")->value(), 100);
    EXPECT_EQ(test::child<controls::ToggleSwitch>(*d.webp, "losslessSwitch")->caption(),
              QStringLiteral("Lossless"));
    EXPECT_TRUE(test::child<controls::ToggleSwitch>(*d.pnm, "binarySwitch")->isChecked());
    EXPECT_EQ(d.pnm->windowTitle(), QStringLiteral("Frm_PNM"));
    EXPECT_EQ(d.jng->windowTitle(), QStringLiteral("FRM_JNG"));
    EXPECT_EQ(test::child<QSpinBox>(*d.jng, "compressionLevelBox")->value(), 100) << "the dialog shows 100";
    EXPECT_EQ(imaging::readFormatOptions(core::IniFile(file)).jngQuality, 90) << "while the encoder uses 90";
    EXPECT_EQ(test::child<QSpinBox>(*d.mng, "compressionLevelBox")->value(), 100);

    // Cancel writes nothing; OK unchanged stores 100 for JNG.
    test::child<QSpinBox>(*d.jng, "compressionLevelBox")->setValue(40);
    d.jng->reject();
    EXPECT_EQ(imaging::readFormatOptions(core::IniFile(file)).jngQuality, 90);
    d.jng->loadSettings();
    // A real click on the own OK button.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(test::child<controls::FlatButton>(*d.jng, "okButton"), &press);
    QCoreApplication::sendEvent(test::child<controls::FlatButton>(*d.jng, "okButton"), &release);
    EXPECT_EQ(imaging::readFormatOptions(core::IniFile(file)).jngQuality, 100);

    test::child<QSpinBox>(*d.jpeg, "compressionLevelBox")->setValue(55);
    test::child<controls::ToggleSwitch>(*d.jpeg, "grayScaleSwitch")->setChecked(true);
    d.jpeg->accept();
    test::child<controls::ToggleSwitch>(*d.pnm, "binarySwitch")->setChecked(false);
    d.pnm->accept();
    test::child<controls::ToggleSwitch>(*d.webp, "losslessSwitch")->setChecked(true);
    d.webp->accept();
    const imaging::FormatOptions stored = imaging::readFormatOptions(core::IniFile(file));
    EXPECT_EQ(stored.jpegQuality, 55);
    EXPECT_TRUE(stored.jpegGrayScale);
    EXPECT_FALSE(stored.pnmBinary);
    EXPECT_TRUE(stored.webpLossless);
    d.jpeg->loadSettings();
    EXPECT_EQ(test::child<QSpinBox>(*d.jpeg, "compressionLevelBox")->value(), 55);
    for (QDialog* other : std::initializer_list<QDialog*>{d.webp, d.pnm, d.jng, d.mng, d.avif}) {
        delete other;
    }
}

} // namespace
} // namespace lumeno::batch

namespace lumeno::batch {
namespace {

// The rename and organise runs with the real metadata tool from the program folder; the list
// file goes to the test's own data folder.
class BatchToolRuns : public BatchWindowTest {
protected:
    void SetUp() override {
        BatchWindowTest::SetUp();
        state.exifToolPath = test::programDir() + QStringLiteral("/bin/exiftool");
        state.cfgDir = dir.filePath(QStringLiteral("cfg/"));
    }

    QString dated(const QString& name, const char* when) {
        const QString p = picture(name, 6, 5);
        EXPECT_EQ(test::runTool(QStringLiteral("exiftool"), {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                                                             QStringLiteral("-DateTimeOriginal=%1").arg(QLatin1String(when)),
                                                             QStringLiteral("--"), p}),
                  0);
        return p;
    }
    QStringList tempFiles() const {
        return QDir(dir.filePath(QStringLiteral("cfg/Temp"))).entryList(QDir::Files);
    }
};

TEST_F(BatchToolRuns, RenameRunsInTheBackgroundLogsAndRemovesItsList) {
    open();
    BatchWindow& w = *window;
    const QString a = dated(QStringLiteral("pics/a b.jpg"), "2024:05:17 10:11:12");
    const QString q = dated(QStringLiteral("pics/-q'\"x.jpg"), "2023:01:02 03:04:05");
    w.BRB_BatchMode_Rename->setChecked(true);
    w.setBrowserFolder(dir.filePath(QStringLiteral("pics")));
    w.FormDropFiles({a, q});
    w.CB_BatchMode_Rename_Scheme->setCurrentIndex(3);
    clickOn(w.Btn_StartBatch);
    EXPECT_EQ(w.PageControl1->currentWidget(), w.TS_Batch_Output);
    w.waitForRun();
    EXPECT_FALSE(w.toolRunning());
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("pics"))).entryList(QDir::Files, QDir::Name),
              (QStringList{"2023-01-02_030405_-q'\"x.jpg", "2024-05-17_101112_a b.jpg"}));
    const QStringList log = logLines();
    EXPECT_TRUE(log.contains(QStringLiteral("======== %1 [1/2]").arg(a))) << log.join('\n').toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("    2 image files updated"))) << log.join('\n').toStdString();
    EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(' ').toStdString();

    // "Rename All Files in Directory": the list holds the folder, the pictures inside are renamed.
    w.List_BatchFiles->clear();
    w.BRB_BatchMode_RenameDir->setChecked(true);
    clickOn(w.Btn_File_Add);
    ASSERT_EQ(w.List_BatchFiles->count(), 1);
    w.CB_BatchMode_Rename_Scheme->setCurrentIndex(7);
    clickOn(w.Btn_StartBatch);
    w.waitForRun();
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("pics"))).entryList(QDir::Files, QDir::Name),
              (QStringList{"2023-01-02_030405_-q'\"x_6x5.jpg", "2024-05-17_101112_a b_6x5.jpg"}));
    EXPECT_TRUE(tempFiles().isEmpty());
}

TEST_F(BatchToolRuns, OtherRenameMethodsAndAMissingToolRunNothing) {
    open();
    BatchWindow& w = *window;
    const QString a = dated(QStringLiteral("pics/a.jpg"), "2024:05:17 10:11:12");
    w.BRB_BatchMode_Rename->setChecked(true);
    w.FormDropFiles({a});
    for (QRadioButton* method : {w.BRB_BatchMode_Rename_CustomET, w.BRB_BatchMode_Rename_Numeric}) {
        method->setChecked(true);
        w.Btn_StartBatchClick();
        w.waitForRun();
        EXPECT_TRUE(QFileInfo::exists(a));
    }
    w.BRB_BatchMode_Rename_Scheme->setChecked(true);
    // A stored scheme outside the list leaves none selected.
    w.CB_BatchMode_Rename_Scheme->setCurrentIndex(-1);
    EXPECT_THROW(w.Btn_StartBatchClick(), core::UserError);
    w.CB_BatchMode_Rename_Scheme->setCurrentIndex(0);
    state.exifToolPath = dir.filePath(QStringLiteral("no/exiftool"));
    EXPECT_THROW(w.Btn_StartBatchClick(), core::UserError);
    w.BRB_BatchMode_Organize->setChecked(true);
    w.Organize_Edt_InputPath->setText(dir.filePath(QStringLiteral("pics")));
    EXPECT_THROW(w.Btn_StartBatchClick(), core::UserError);
    EXPECT_TRUE(QFileInfo::exists(a));
    EXPECT_TRUE(tempFiles().isEmpty());
}

TEST_F(BatchToolRuns, OrganizeMovesOrCopiesIntoDatedFolders) {
    open();
    BatchWindow& w = *window;
    const QString in = dir.filePath(QStringLiteral("in box"));
    dated(QStringLiteral("in box/p.jpg"), "2024:05:17 10:11:12");
    dated(QStringLiteral("in box/deeper/d.jpg"), "2022:02:22 22:22:22");
    const QString out = dir.filePath(QStringLiteral("sorted"));
    w.BRB_BatchMode_Organize->setChecked(true);
    w.Organize_Edt_InputPath->setText(in);
    w.Organize_TB_CopyFiles->setChecked(true);
    w.Organize_TB_SubDirs->setChecked(true);
    w.Edt_OutputDir->setText(out);
    clickOn(w.Btn_StartBatch);
    EXPECT_EQ(w.PageControl1->currentWidget(), w.TS_Batch_Output);
    w.waitForRun();
    EXPECT_TRUE(QFileInfo::exists(out + QStringLiteral("/2024/05/17/p.jpg")));
    EXPECT_TRUE(QFileInfo::exists(out + QStringLiteral("/2022/02/22/d.jpg")));
    EXPECT_TRUE(QFileInfo::exists(in + QStringLiteral("/p.jpg"))); // copied
    EXPECT_TRUE(logLines().contains(QStringLiteral("    2 image files copied"))) << logLines().join('\n').toStdString();

    // Moving, this folder only.
    w.Organize_TB_CopyFiles->setChecked(false);
    w.Organize_TB_SubDirs->setChecked(false);
    w.Edt_OutputDir->setText(dir.filePath(QStringLiteral("moved/")));
    clickOn(w.Btn_StartBatch);
    w.waitForRun();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("moved/2024/05/17/p.jpg"))));
    EXPECT_FALSE(QFileInfo::exists(in + QStringLiteral("/p.jpg")));
    EXPECT_TRUE(QFileInfo::exists(in + QStringLiteral("/deeper/d.jpg")));
    EXPECT_TRUE(logLines().contains(QStringLiteral("    1 image files updated"))) << logLines().join('\n').toStdString();
}

} // namespace
} // namespace lumeno::batch
