/*
 * Drives a real batch window through its named controls and checks what it shows, what it writes
 * to the settings file and what its runs leave on disk. The main fixture replaces the
 * application's dialogs with queued answers, so no box waits for a user, and opens the window on a
 * settings file in a temporary folder. Two fixtures build on it for runs with the metadata tool
 * and with plug-in programs. Runs are started through the window, and for conversions, renames and
 * organising waitForRun must return before the results of the run are read.
 */
#include "batch/BatchWindow.h"

#include "TestFixtures.h"
#include "batch/FolderListing.h"
#include "batch/Watermark.h"
#include "controls/BgrColor.h"
#include "controls/FlatButton.h"
#include "controls/ToggleSwitch.h"
#include "core/AppState.h"
#include "core/Dialogs.h"
#include "core/IniFile.h"
#include "core/UserError.h"
#include "imaging/OutputFormats.h"
#include "imaging/RasterLoader.h"
#include "process/ToolRunner.h"
#include "view/FormatOptionDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <gtest/gtest.h>

namespace lumeno::batch {
using namespace lumeno::view;
namespace {

// One of the window's controls by its object name.
template <typename T> T* part(const QWidget& window, const char* name) {
    // The window may be const while the control comes back writable, so read-only helpers such as
    // logLines use the same lookup as the code that clicks and types.
    return test::child<T>(window, name);
}

// A left-button press and release in the middle of one of the own buttons, as a user clicks it;
// a disabled button takes no click.
void clickOn(QWidget* button) {
    // One point serves as the local and the global position: the events are sent straight to the
    // button, without a window system that would tell the two apart.
    const QPointF at(button->width() / 2.0, button->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent returns after the event was handled, so what the button does directly on a click
    // is done before the next line of a test; the checks right after a click rely on this.
    QCoreApplication::sendEvent(button, &press);
    QCoreApplication::sendEvent(button, &release);
}

// A click at a point of a control, for those whose caption takes less than their width (a check
// box or an option is clicked on its indicator).
void clickAt(QWidget* control, QPoint at) {
    const QPointF p(at);
    QMouseEvent press(QEvent::MouseButtonPress, p, p, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, p, p, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &press);
    QCoreApplication::sendEvent(control, &release);
}

// Answers the window's dialogs from queues and records the errors it shows.
class QueuedDialogs final : public core::Dialogs {
public:
    // Answers are taken from the front, one for each dialog asked, and an exhausted queue answers
    // like a dialog the user cancelled.
    std::deque<QFont> fonts;
    std::deque<QColor> colours;
    // One queue for opening, saving and choosing a folder, so a test must fill it in the order in
    // which the window asks.
    std::deque<QString> files;
    // Plain messages are recorded here together with errors, so a check on the number of entries
    // also notices a message nobody expected.
    QStringList errors;

    void showMessage(QWidget*, const QString& text) override { errors << text; }
    void showError(QWidget*, const QString& text) override { errors << text; }
    Answer askYesNo(QWidget*, const QString&, const QString&) override { return Answer::No; }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&, QString*) override {
        return next();
    }
    QStringList openFileNames(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&, QString*) override {
        return next();
    }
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

// Gives each test its own folder, settings file, dialogs and window. GoogleTest makes a new object
// per test, so nothing stored by one test is seen by the next. The window is declared last and so
// would be destroyed first, before the state and the folder it works with; TearDown resets it even
// earlier.
class BatchWindowTest : public testing::Test {
protected:
    QTemporaryDir dir;
    // Borrowed: core::Dialogs owns the object after SetUp, and the pointer must not be used once
    // TearDown has installed something else.
    QueuedDialogs* dialogs = nullptr;

    // Start is refused: the error box shows what the refusal says, once.
    void expectStartRefused(BatchWindow& w, const QString& says) {
        // Measured against the present count, so a test can expect several refusals in a row. The
        // assertion below it leaves this helper and not the calling test.
        const qsizetype before = dialogs->errors.size();
        w.start();
        ASSERT_EQ(dialogs->errors.size(), before + 1);
        EXPECT_TRUE(dialogs->errors.back().contains(says)) << dialogs->errors.back().toStdString();
    }
    // Given to the window when it is made. Tests change it afterwards, the tool's path for one,
    // and the next start works with the changed value.
    core::AppState state;
    std::unique_ptr<BatchWindow> window;

    void SetUp() override {
        auto owned = std::make_unique<QueuedDialogs>();
        dialogs = owned.get();
        core::Dialogs::install(std::move(owned));
    }
    void TearDown() override {
        // The window goes while the queued dialogs are still in place, so nothing it shows while
        // closing can reach a real box.
        window.reset();
        core::Dialogs::install(nullptr);
    }

    QString cfgPath() const { return dir.filePath(QStringLiteral("Lumeno2.cfg")); }
    // A new reader for each call, so a check sees what is in the file at that moment; a kept one
    // could hold values from before the click under test.
    core::IniFile cfg() const { return core::IniFile(cfgPath()); }

    // Null and empty differ here: without an argument no file is written and the window starts as
    // on a first run, while an empty text would leave an empty file. The file has to be there
    // before show(), which loads the settings into the controls. A test may call this again; the
    // new window then replaces the old one.
    void open(const QString& settings = QString()) {
        if (!settings.isNull()) {
            test::writeBytes(cfgPath(), settings.toUtf8());
        }
        window = std::make_unique<BatchWindow>(state);
        window->setSettingsFile(cfgPath());
        window->show();
    }

    // Makes a picture with ImageMagick's convert; the extension of the name picks the format and
    // folders in it are made first. The fill is a convert source, a white area unless given.
    QString picture(const QString& name, int w, int h, const QString& fill = QStringLiteral("xc:white")) {
        const QString p = dir.filePath(name);
        QDir().mkpath(QFileInfo(p).path());
        // EXPECT rather than ASSERT, because an ASSERT returns without a value and so cannot stand
        // in a function that returns one.
        EXPECT_EQ(test::runTool(QStringLiteral("convert"),
                                {QStringLiteral("-size"), QStringLiteral("%1x%2").arg(w).arg(h), fill, p}),
                  0);
        return p;
    }

    QStringList logLines() const {
        // Empty parts are dropped, so a trailing line break or an empty log gives no extra entry
        // and the tests can compare whole lists.
        return part<QPlainTextEdit>(*window, "log")
            ->toPlainText()
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

// No settings file exists here, so the values come from the window itself. The counts of the combo
// boxes, 9 schemes and 15 formats, matter beyond the look: other tests and the settings file refer
// to entries by index.
TEST_F(BatchWindowTest, FirstStartShowsTheWindowDefaults) {
    open();
    BatchWindow& w = *window;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("OKR :: Lumeno2 :: BatchConverter"));
    EXPECT_TRUE(part<QRadioButton>(w, "renameFilesMode")->isChecked());
    EXPECT_TRUE(part<QRadioButton>(w, "schemeMethod")->isChecked());
    EXPECT_EQ(part<QComboBox>(w, "schemeBox")->currentIndex(), 0);
    EXPECT_EQ(part<QComboBox>(w, "schemeBox")->count(), 9);
    EXPECT_TRUE(part<QRadioButton>(w, "resizeWidthHeight")->isChecked());
    EXPECT_EQ(part<QSpinBox>(w, "widthBox")->value(), 100);
    EXPECT_EQ(part<QSpinBox>(w, "heightBox")->value(), 100);
    EXPECT_FALSE(part<controls::ToggleSwitch>(w, "keepAspectSwitch")->isChecked());
    EXPECT_EQ(part<QComboBox>(w, "outputFormatBox")->currentText(), QStringLiteral("JPG - JPEG"));
    EXPECT_EQ(part<QComboBox>(w, "outputFormatBox")->count(), 15);
    EXPECT_EQ(part<QLineEdit>(w, "customCommandEdit")->text(), QStringLiteral(" "));
    EXPECT_EQ(part<QSpinBox>(w, "numericIncrementBox")->value(), 1);
    EXPECT_EQ(part<QStackedWidget>(w, "pages")->currentWidget(), part<QWidget>(w, "fileListPage"));
    // The folder itself depends on the machine, so the check is on the closing slash, which the
    // window also adds to a folder typed without one.
    EXPECT_TRUE(part<QLineEdit>(w, "outputFolderEdit")->text().endsWith(QLatin1Char('/')));
    EXPECT_EQ(part<QLabel>(w, "fileCount")->text(), QStringLiteral("-"));
    // Converter page, window defaults.
    EXPECT_EQ(part<QLabel>(w, "fontNameLabel")->text(), QStringLiteral("Default"));
    EXPECT_EQ(part<QSpinBox>(w, "fontSizeBox")->value(), 12);
    // 255 is pure red: the number holds red in the lowest byte, then green, then blue, as the
    // colour test further down shows with 0x201717.
    EXPECT_EQ(w.textColour(), 255);
    EXPECT_EQ(part<QSpinBox>(w, "textXBox")->value(), 5);
    EXPECT_EQ(part<QSpinBox>(w, "textYBox")->value(), 5);
    EXPECT_EQ(part<QSpinBox>(w, "imageXBox")->value(), 5);
    EXPECT_TRUE(part<QRadioButton>(w, "anchorTopLeft")->isChecked());
    EXPECT_EQ(part<QLineEdit>(w, "watermarkTextEdit")->text(), kDefaultWatermarkText);
    EXPECT_EQ(part<QLineEdit>(w, "inputFolderEdit")->text(),
              QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + QLatin1Char('/'));
    // Filling the controls writes nothing.
    EXPECT_FALSE(QFileInfo::exists(cfgPath()));
    // Named controls for the tests and the style sheet.
    EXPECT_NE(w.findChild<controls::FlatButton*>(QStringLiteral("startButton")), nullptr);
    EXPECT_NE(w.findChild<QPlainTextEdit*>(QStringLiteral("log")), nullptr);
}

// Fits the window to three screen areas and checks that Start, Cancel and the progress bar stay
// whole in view while the rest can be scrolled to. The first two areas are too low for the 875
// pixels the window asks for, so its height is capped and the scroll bar appears; the third has
// room for the full minimum.
TEST_F(BatchWindowTest, CappedToASmallScreenStartAndCancelStayInViewAndTheRestScrollsIntoReach) {
    open();
    BatchWindow& w = *window;
    auto* scroller = part<QScrollArea>(w, "contentScroller");
    struct Case {
        QRect area;
        bool capped;
    };
    const Case cases[] = {
        {QRect(0, 0, 1280, 800), true},
        {QRect(0, 0, 1366, 768), true},
        {QRect(100, 50, 1920, 1080), false},
    };
    // The commands in the scrolled part and what must be shown first to reach them.
    const std::pair<const char*, const char*> commands[] = {
        {"formatOptionsButton", nullptr},
        {"skipUnreadableBox", nullptr},
        {"browseOutputFolderButton", nullptr},
        {"converterBackButton", "converterPageButton"},
        {"converterOkButton", "converterPageButton"},
        {"organizeOkButton", "organizePageButton"},
        {"renameBackButton", "renamePageButton"},
    };
    // Whole in the window as it is drawn, wherever the rest is scrolled to.
    auto wholeInView = [&w](const char* name) {
        QWidget* command = part<QWidget>(w, name);
        const QRect inWindow(command->mapTo(&w, QPoint(0, 0)), command->size());
        // visibleRegion shrinks when a parent clips the control, so comparing it with the whole
        // rectangle finds a control that is cut by the scrolled part; the last test covers the
        // edges of the window itself.
        return command->isVisible() && command->visibleRegion() == QRegion(command->rect()) &&
               w.rect().contains(inWindow);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.area.width() << " x " << c.area.height());
        w.fitToArea(c.area);
        // Layout changes are posted as events; they are delivered here so that the sizes read
        // below are the final ones.
        QCoreApplication::sendPostedEvents();
        // The documented minimum where the screen holds it; capped to the screen (less the
        // window's frame) otherwise, a scroll bar wider so only the height scrolls.
        if (c.capped) {
            EXPECT_LT(w.minimumHeight(), 875);
            EXPECT_GE(w.minimumHeight(), c.area.height() - 40);
            EXPECT_GT(w.minimumWidth(), 1125);
        } else {
            EXPECT_EQ(w.minimumSize(), QSize(1125, 875));
        }
        // The frame fits the area; where it goes there is the window manager's choice.
        EXPECT_LE(w.frameGeometry().width(), c.area.width());
        EXPECT_LE(w.frameGeometry().height(), c.area.height());
        EXPECT_EQ(scroller->verticalScrollBar()->isVisible(), c.capped);
        EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible());
        QScrollBar* bar = scroller->verticalScrollBar();
        // Both ends of the range are tried, since a control inside the scrolled part would be lost
        // at one of them.
        for (const int at : {bar->minimum(), bar->maximum()}) {
            bar->setValue(at);
            QCoreApplication::sendPostedEvents();
            for (const char* name : {"startButton", "cancelButton", "progressBar"}) {
                EXPECT_TRUE(wholeInView(name)) << name << " with the rest scrolled to " << at;
            }
        }
        for (const auto& [name, pageButton] : commands) {
            // A null second name means that no page has to be opened first. Otherwise the page's
            // button is scrolled to and clicked, as the command is on a page the stack may not be
            // showing.
            if (pageButton) {
                w.scrollTo(part<QWidget>(w, pageButton));
                clickOn(part<QWidget>(w, pageButton));
            }
            QWidget* command = part<QWidget>(w, name);
            w.scrollTo(command);
            QCoreApplication::sendPostedEvents();
            // Measured against the viewport and not the window: inside the scroll area this is the
            // part that can be seen.
            const QRect shown(command->mapTo(scroller->viewport(), QPoint(0, 0)), command->size());
            EXPECT_TRUE(scroller->viewport()->rect().contains(shown)) << name;
        }
    }
}

// Separates two kinds of controls. Modes, scheme, numbering and output format write their key on
// the change; the resize boxes wait for the OK of the converter page.
TEST_F(BatchWindowTest, OptionsAndBoxesWriteTheirKeysAtOnce) {
    open();
    BatchWindow& w = *window;
    part<QRadioButton>(w, "organizeMode")->setChecked(true);
    // The default passed to the reader differs from the expected number, so a key that was never
    // written fails the check as well.
    EXPECT_EQ(cfg().readInteger(kBatchSection, QStringLiteral("BatchMode"), 0), 3);
    part<QRadioButton>(w, "conversionMode")->setChecked(true);
    EXPECT_EQ(cfg().readInteger(kBatchSection, QStringLiteral("BatchMode"), 0), 5);
    part<QComboBox>(w, "schemeBox")->setCurrentIndex(7);
    EXPECT_EQ(cfg().readInteger(kBatchSection, QStringLiteral("Batch_Rename_Scheme"), 0), 7);
    part<QSpinBox>(w, "numericStartBox")->setValue(42);
    EXPECT_EQ(cfg().readInteger(kBatchSection, QStringLiteral("Batch_Rename_Numeric_Start"), 0), 42);
    part<QComboBox>(w, "outputFormatBox")->setCurrentIndex(13);
    EXPECT_EQ(cfg().readInteger(kBatchSection, QStringLiteral("ImageFormat_Save"), 0), 13);
    // The resize boxes are stored only by OK.
    part<QSpinBox>(w, "widthBox")->setValue(640);
    // The 0 is the reader's default and shows that the key is still missing although the box
    // already holds 640.
    EXPECT_EQ(cfg().readInteger(kBatchSection, QStringLiteral("Batch_Resize_Width"), 0), 0);
    clickOn(part<controls::FlatButton>(w, "converterOkButton"));
    EXPECT_EQ(cfg().readInteger(kBatchSection, QStringLiteral("Batch_Resize_Width"), 0), 640);
    EXPECT_EQ(cfg().readInteger(kBatchSection, QStringLiteral("Batch_Resize_Mode"), 0), 1);

    // The next show selects what was stored.
    window->hide();
    // A hidden window loads its settings again when shown; the tests use hide and show in place of
    // a second start.
    window->show();
    EXPECT_TRUE(part<QRadioButton>(w, "conversionMode")->isChecked());
    EXPECT_EQ(part<QComboBox>(w, "schemeBox")->currentIndex(), 7);
    EXPECT_EQ(part<QComboBox>(w, "outputFormatBox")->currentIndex(), 13);
    EXPECT_EQ(part<QSpinBox>(w, "widthBox")->value(), 640);
}

// Switches are clicked with mouse events here, not set by a call, so their own handling of the
// mouse is covered too. The path followed is click, OK, key in the file and, for two of them, the
// next show.
TEST_F(BatchWindowTest, SwitchesFlipUnderTheMouseAndOkStoresThem) {
    open(QStringLiteral("[BatchConverter_Organize]\nIncludeSubDirs=1\n"));
    BatchWindow& w = *window;
    clickOn(part<controls::FlatButton>(w, "converterPageButton"));
    for (controls::ToggleSwitch* toggle : {part<controls::ToggleSwitch>(w, "keepAspectSwitch"),
                                           part<controls::ToggleSwitch>(w, "textWatermarkSwitch"),
                                           part<controls::ToggleSwitch>(w, "imageWatermarkSwitch")}) {
        // The starting state is checked first, because a click turns a switch over: one that began
        // as on would end as off.
        EXPECT_FALSE(toggle->isChecked()) << toggle->objectName().toStdString();
        clickOn(toggle);
        EXPECT_TRUE(toggle->isChecked()) << toggle->objectName().toStdString();
    }
    clickOn(part<controls::ToggleSwitch>(w, "imageWatermarkSwitch")); // and back off
    // Metadata is kept unless the user says otherwise: on at first, off for the web.
    auto* keepMetadata = part<controls::ToggleSwitch>(w, "keepMetadataSwitch");
    EXPECT_TRUE(keepMetadata->isChecked());
    clickOn(keepMetadata);
    EXPECT_FALSE(keepMetadata->isChecked());
    // Turning JPEGs upright losslessly is off until chosen.
    auto* turnUpright = part<controls::ToggleSwitch>(w, "turnUprightSwitch");
    EXPECT_FALSE(turnUpright->isChecked());
    clickOn(turnUpright);
    clickOn(part<controls::FlatButton>(w, "converterOkButton"));
    // Read with the opposite of the expected value as default, so a missing key cannot pass for a
    // stored one. The checks of the other keys below do the same.
    EXPECT_FALSE(cfg().readBool(kBatchSection, kKeepMetadataKey, true));
    EXPECT_TRUE(cfg().readBool(kBatchSection, kTurnUprightLosslesslyKey, false));
    window->hide();
    window->show();
    EXPECT_FALSE(part<controls::ToggleSwitch>(w, "keepMetadataSwitch")->isChecked());
    EXPECT_TRUE(part<controls::ToggleSwitch>(w, "turnUprightSwitch")->isChecked());
    EXPECT_TRUE(cfg().readBool(kBatchSection, QStringLiteral("Batch_Resize_AspectRatio"), false));
    EXPECT_TRUE(cfg().readBool(kWatermarkSection, QStringLiteral("TextWEnabled"), false));
    EXPECT_FALSE(cfg().readBool(kWatermarkSection, QStringLiteral("ImageWEnabled"), true));

    // The font style indicators only show the stored font: drawn disabled (grey track), a click
    // does nothing.
    for (const char* name : {"boldIndicator", "italicIndicator"}) {
        auto* indicator = part<controls::ToggleSwitch>(w, name);
        EXPECT_FALSE(indicator->isEnabled()) << name;
        EXPECT_EQ(indicator->renderToImage().pixel(30, 15), qRgb(0x80, 0x80, 0x80)) << name;
        clickOn(indicator);
        EXPECT_FALSE(indicator->isChecked()) << name;
    }

    clickOn(part<controls::FlatButton>(w, "organizePageButton"));
    // On already, because the settings text given to open() holds IncludeSubDirs=1; the click
    // below therefore turns it off, while the copy switch goes from off to on.
    EXPECT_TRUE(part<controls::ToggleSwitch>(w, "subfoldersSwitch")->isChecked());
    clickOn(part<controls::ToggleSwitch>(w, "subfoldersSwitch"));
    clickOn(part<controls::ToggleSwitch>(w, "copyFilesSwitch"));
    clickOn(part<controls::FlatButton>(w, "organizeOkButton"));
    EXPECT_FALSE(cfg().readBool(kOrganizeSection, QStringLiteral("IncludeSubDirs"), true));
    EXPECT_TRUE(cfg().readBool(kOrganizeSection, QStringLiteral("CopyFiles"), false));
}

// Position 4 is the bottom-right corner. The stored values differ from the window's defaults of
// top left and 5, so the checks can tell a loaded value from a default.
TEST_F(BatchWindowTest, ConverterPageReloadsAndOkKeepsTheAnchorWhenNoneIsSelected) {
    open(QStringLiteral("[Watermark]\nImageBasePosition=4\nTextPositionX=77\n"));
    BatchWindow& w = *window;
    EXPECT_TRUE(part<QRadioButton>(w, "anchorBottomRight")->isChecked());
    clickOn(part<controls::FlatButton>(w, "converterPageButton"));
    EXPECT_EQ(part<QStackedWidget>(w, "pages")->currentWidget(), part<QWidget>(w, "converterPage"));
    part<QSpinBox>(w, "textXBox")->setValue(3);
    clickOn(part<controls::FlatButton>(w, "converterBackButton")); // Back
    clickOn(part<controls::FlatButton>(w, "converterPageButton"));
    EXPECT_EQ(part<QSpinBox>(w, "textXBox")->value(), 77) << "edits without OK are replaced on the next show";

    for (QRadioButton* anchor :
         {part<QRadioButton>(w, "anchorTopLeft"), part<QRadioButton>(w, "anchorBottomLeft"),
          part<QRadioButton>(w, "anchorCentre"), part<QRadioButton>(w, "anchorTopRight"),
          part<QRadioButton>(w, "anchorBottomRight")}) {
        // A checked radio button of an exclusive group ignores setChecked(false), so the
        // exclusiveness goes first. That gives the state with no anchor chosen, which a user
        // cannot reach by clicking.
        anchor->setAutoExclusive(false);
        anchor->setChecked(false);
    }
    clickOn(part<controls::FlatButton>(w, "converterOkButton"));
    // Still the 4 from the start: with no anchor selected OK leaves the key as it is. The -1 would
    // show if the key had been removed.
    EXPECT_EQ(cfg().readInteger(kWatermarkSection, QStringLiteral("ImageBasePosition"), -1), 4);
    EXPECT_EQ(part<QStackedWidget>(w, "pages")->currentWidget(), part<QWidget>(w, "converterPage"))
        << "the page stays shown";
}

// The font is stored as soon as its dialog is accepted, while the colour waits for OK. The answers
// are queued before the button is clicked, because the click runs the dialog to its end.
TEST_F(BatchWindowTest, FontDialogStoresTheFaceSizeAndStylesAndColourOnlyByOk) {
    open();
    BatchWindow& w = *window;
    QFont pixelFont(QStringLiteral("DejaVu Serif"));
    pixelFont.setPixelSize(22); // no point size: 22 × 72 / 96 = 16.5 → 16 (ties to even)
    pixelFont.setBold(true);
    pixelFont.setUnderline(true);
    dialogs->fonts.push_back(pixelFont);
    clickOn(part<controls::FlatButton>(w, "fontButton"));
    const TextWatermark stored = readWatermarkSettings(cfg()).text;
    EXPECT_EQ(stored.fontName, QStringLiteral("DejaVu Serif"));
    // Worked out from the screen's own resolution, since the 16 in the remark above holds at 96
    // dots per inch and the test may run on another screen.
    EXPECT_EQ(stored.size,
              fontSizeFromDialog(0, -22, QGuiApplication::primaryScreen()->logicalDotsPerInchY()));
    EXPECT_TRUE(stored.bold);
    EXPECT_FALSE(stored.italic);
    EXPECT_TRUE(stored.underline);
    EXPECT_TRUE(part<controls::ToggleSwitch>(w, "boldIndicator")->isChecked());
    EXPECT_EQ(part<QLabel>(w, "fontNameLabel")->text(), QStringLiteral("DejaVu Serif"));

    QFont pointFont(QStringLiteral("DejaVu Sans"), 31);
    dialogs->fonts.push_back(pointFont);
    clickOn(part<controls::FlatButton>(w, "fontButton"));
    EXPECT_EQ(readWatermarkSettings(cfg()).text.size, 31);
    EXPECT_EQ(part<QSpinBox>(w, "fontSizeBox")->value(), 31);

    dialogs->colours.push_back(QColor(0x17, 0x17, 0x20));
    clickOn(part<controls::FlatButton>(w, "textColourButton"));
    // Red 0x17, green 0x17 and blue 0x20 become 0x201717, blue in the high byte. The unequal blue
    // is what would reveal a swapped order.
    EXPECT_EQ(w.textColour(), 0x201717);
    EXPECT_EQ(readWatermarkSettings(cfg()).text.color, 255) << "the colour is stored by OK only";
    clickOn(part<controls::FlatButton>(w, "converterOkButton"));
    EXPECT_EQ(readWatermarkSettings(cfg()).text.color, 0x201717);
}

// The arguments are the point size, the pixel height and the dots per inch. The point size of 14
// is returned as it is; with 0 the height without its sign is multiplied by 72, divided by the
// resolution and rounded, with halves going to the even number.
TEST(FontSize, FromPixelHeightWhenThePointSizeIsZero) {
    EXPECT_EQ(fontSizeFromDialog(14, -100, 96), 14);
    EXPECT_EQ(fontSizeFromDialog(0, -16, 96), 12);
    EXPECT_EQ(fontSizeFromDialog(0, -22, 96), 16); // 16.5 → 16
    EXPECT_EQ(fontSizeFromDialog(0, -18, 96), 14); // 13.5 → 14
    EXPECT_EQ(fontSizeFromDialog(0, 18, 96), 14);
    EXPECT_EQ(fontSizeFromDialog(0, -25, 120), 15);
}

// Covers the way from a folder on disk to the batch list: the mask is read from a file, the
// browser lists and sorts, and the buttons move entries between the two lists. The indexes used
// further down refer to the order README, .hidden.jpg, a.png, b.JPG, c.txt, Z.jpg.
TEST_F(BatchWindowTest, FileListCommandsByTagAndTheBrowserOrderAndMask) {
    const QString folder = dir.filePath(QStringLiteral("pics"));
    QDir().mkpath(folder);
    for (const char* name : {"b.JPG", "a.png", "README", "c.txt", ".hidden.jpg", "Z.jpg"}) {
        test::writeBytes(folder + QLatin1Char('/') + QLatin1String(name), "x");
    }
    // A folder whose name fits the mask, to show that listing takes files alone.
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
    // The mask ignores case both ways, *.jpg taking b.JPG and *.PNG taking a.png, and hidden files
    // are listed.
    EXPECT_EQ(names(browserFiles(folder, mask)), (QStringList{".hidden.jpg", "a.png", "b.JPG", "Z.jpg"}));
    // README, the one name without a dot, comes first; the others follow by name regardless of
    // case, so Z comes last and not ahead of a.
    EXPECT_EQ(names(browserFiles(folder, {"*"})),
              (QStringList{"README", ".hidden.jpg", "a.png", "b.JPG", "c.txt", "Z.jpg"}));
    EXPECT_EQ(conversionMask(dir.filePath(QStringLiteral("none.ini"))), (QStringList{"*.JPG", "*.PNG"}));

    open();
    BatchWindow& w = *window;
    w.setBrowserFolder(folder);
    EXPECT_EQ(part<QListWidget>(w, "folderFiles")->count(), 6) << "all files outside conversion mode";
    clickOn(part<controls::FlatButton>(w, "addAllButton"));
    EXPECT_EQ(part<QLabel>(w, "fileCount")->text(), QStringLiteral("6"));
    // Rows 1 and 4 are .hidden.jpg and c.txt. Two rows apart show that removing the first does not
    // shift the second: README, a.png, b.JPG and Z.jpg remain.
    part<QListWidget>(w, "batchFiles")->item(1)->setSelected(true);
    part<QListWidget>(w, "batchFiles")->item(4)->setSelected(true);
    clickOn(part<controls::FlatButton>(w, "removeButton"));
    EXPECT_EQ(part<QLabel>(w, "fileCount")->text(), QStringLiteral("4"));
    EXPECT_EQ(names(QStringList{part<QListWidget>(w, "batchFiles")->item(0)->text(),
                                part<QListWidget>(w, "batchFiles")->item(1)->text()}),
              (QStringList{"README", "a.png"}));
    clickOn(part<controls::FlatButton>(w, "removeAllButton"));
    EXPECT_EQ(part<QLabel>(w, "fileCount")->text(), QStringLiteral("0"));
    // Selected from the bottom up: row 5 is Z.jpg and row 2 a.png, yet a.png must be added first.
    part<QListWidget>(w, "folderFiles")->item(5)->setSelected(true);
    part<QListWidget>(w, "folderFiles")->item(2)->setSelected(true);
    clickOn(part<controls::FlatButton>(w, "addButton"));
    ASSERT_EQ(part<QListWidget>(w, "batchFiles")->count(), 2);
    EXPECT_EQ(QFileInfo(part<QListWidget>(w, "batchFiles")->item(0)->text()).fileName(),
              QStringLiteral("a.png"))
        << "browser order";
    part<QRadioButton>(w, "renameFolderMode")->setChecked(true);
    // The same button acts by mode: here it adds the browser's folder itself instead of the files
    // selected in it.
    clickOn(part<controls::FlatButton>(w, "addButton"));
    EXPECT_EQ(part<QListWidget>(w, "batchFiles")->item(2)->text(), folder) << "the folder in directory mode";
    w.addFiles({QStringLiteral("/x/1.jpg"), QStringLiteral("/x/2.jpg")});
    // Two files, the folder and the two paths just added make 5. Nothing has made these two paths
    // on disk, and they are taken into the list all the same.
    EXPECT_EQ(part<QLabel>(w, "fileCount")->text(), QStringLiteral("5"));
    part<QRadioButton>(w, "conversionMode")->setChecked(true);
    // Changing the mode filters the open folder again: of six files README and c.txt drop out.
    EXPECT_EQ(part<QListWidget>(w, "folderFiles")->count(), 4)
        << "the conversion mask (default *.JPG;*.PNG), any case";
}

// An empty list is no error: the run does its preparations and ends without a result. The test
// checks these, from making the folder to clearing the old log.
TEST_F(BatchWindowTest, EmptyListCreatesAndNormalisesTheFolderAndShowsTheLog) {
    open();
    BatchWindow& w = *window;
    part<QRadioButton>(w, "conversionMode")->setChecked(true);
    part<QPlainTextEdit>(w, "log")->setPlainText(QStringLiteral("old"));
    const QString out = dir.filePath(QStringLiteral("made/here"));
    part<QLineEdit>(w, "outputFolderEdit")->setText(out);
    clickOn(part<controls::FlatButton>(w, "startButton"));
    w.waitForRun();
    EXPECT_TRUE(QFileInfo(out).isDir());
    EXPECT_EQ(part<QLineEdit>(w, "outputFolderEdit")->text(), out + QLatin1Char('/'));
    EXPECT_TRUE(part<QPlainTextEdit>(w, "log")->toPlainText().isEmpty());
    EXPECT_EQ(part<QStackedWidget>(w, "pages")->currentWidget(), part<QWidget>(w, "logPage"));
    EXPECT_TRUE(QDir(out).isEmpty());

    // An empty box is refused instead of writing into the root folder.
    part<QLineEdit>(w, "outputFolderEdit")->clear();
    expectStartRefused(w, QStringLiteral("Choose an output folder first."));
}

// Tells live controls from stored ones in a single run. Resizing and the watermark switch are used
// as they stand on the page; text, size and position come from the settings file, which no OK has
// updated.
TEST_F(BatchWindowTest, RunTakesTogglesLiveButTextSettingsOnlyAfterOk) {
    open(QStringLiteral("[BatchConverter]\nImageFormat_Save=2\n"));
    BatchWindow& w = *window;
    part<QRadioButton>(w, "conversionMode")->setChecked(true);
    w.addFiles({picture(QStringLiteral("in/white.png"), 800, 60)});
    clickOn(part<controls::FlatButton>(w, "converterPageButton"));
    part<QRadioButton>(w, "resizePercent")->setChecked(true); // resize controls count at once
    // 100 percent keeps the picture at 800 by 60, so positions in the result can be compared with
    // the watermark's coordinates directly.
    part<QSpinBox>(w, "percentWidthBox")->setValue(100);
    part<QSpinBox>(w, "percentHeightBox")->setValue(100);
    part<controls::ToggleSwitch>(w, "textWatermarkSwitch")->setChecked(true); // so does the toggle
    // Text, size and position are all edited without OK. If one of them were used, the ink would
    // be too wide, too tall or start too high for the limits below.
    part<QLineEdit>(w, "watermarkTextEdit")->setText(QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWW"));
    part<QSpinBox>(w, "fontSizeBox")->setValue(48);
    part<QSpinBox>(w, "textYBox")->setValue(0);
    part<QLineEdit>(w, "outputFolderEdit")->setText(dir.filePath(QStringLiteral("out")));
    clickOn(part<controls::FlatButton>(w, "startButton"));
    w.waitForRun();
    EXPECT_EQ(logLines(), QStringList{QStringLiteral("Conversion File: white.png - OK")});
    const QImage result =
        QImage(dir.filePath(QStringLiteral("out/white.png"))).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(result.size(), QSize(800, 60));
    // Grows into the bounding box of the non-white pixels; a null rectangle united with another
    // gives the other, so it needs no first value.
    QRect ink;
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            if (result.pixel(x, y) != qRgb(255, 255, 255)) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    // The stored (default) values the window showed on opening: 12 px text at (5, 5), the
    // stored (default) text.
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.top(), 5);
    // Text position 5, size 12 and 4 to spare: the ink may not reach below row 21.
    EXPECT_LE(ink.bottom(), 5 + 12 + 4);
    EXPECT_GE(ink.left(), 5);
    EXPECT_LT(ink.right(), 799) << "not the long edited text";
}

// Two runs in one window: the first is cancelled after its first log line, the second meets a
// folder in the list. Sixteen pictures give the cancel time to take effect before the run is
// through.
TEST_F(BatchWindowTest, ProgressCancelAndAFolderEntryEndingTheRun) {
    open(QStringLiteral("[BatchConverter]\nImageFormat_Save=1\n"));
    BatchWindow& w = *window;
    part<QRadioButton>(w, "conversionMode")->setChecked(true);
    part<QRadioButton>(w, "resizePercent")->setChecked(true);
    part<QSpinBox>(w, "percentWidthBox")->setValue(50);
    part<controls::ToggleSwitch>(w, "keepAspectSwitch")->setChecked(true);
    QStringList files;
    for (int i = 0; i < 16; ++i) {
        files << picture(QStringLiteral("in/p%1.png").arg(i, 2, 10, QLatin1Char('0')), 900, 600,
                         QStringLiteral("gradient:red-blue"));
    }
    w.addFiles(files);
    part<QLineEdit>(w, "outputFolderEdit")->setText(dir.filePath(QStringLiteral("out")));
    // Cancel as soon as the first line shows; the window keeps serving events meanwhile.
    QObject::connect(part<QPlainTextEdit>(w, "log"), &QPlainTextEdit::textChanged, &w, [&w] {
        // The log goes on changing after the click, with the closing line at least, so the button
        // is asked first.
        if (part<controls::FlatButton>(w, "cancelButton")->isEnabled()) {
            clickOn(part<controls::FlatButton>(w, "cancelButton"));
        }
    });
    clickOn(part<controls::FlatButton>(w, "startButton"));
    // The click has returned but the run goes on in the background: Start stays disabled until it
    // has ended, which keeps a second run from being started meanwhile.
    EXPECT_FALSE(part<controls::FlatButton>(w, "startButton")->isEnabled());
    EXPECT_EQ(part<QProgressBar>(w, "progressBar")->maximum(), 16);
    w.waitForRun();
    EXPECT_TRUE(part<controls::FlatButton>(w, "startButton")->isEnabled());
    const QStringList lines = logLines();
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("Conversion cancelled after ")))
        << lines.last().toStdString();
    // The last line is the cancel notice and the others stand for one finished picture each, so 4
    // lines mean 3 pictures.
    const int done = static_cast<int>(lines.size()) - 1;
    EXPECT_LT(done, 16);
    EXPECT_EQ(part<QProgressBar>(w, "progressBar")->value(), done);
    // Hidden files are included, so a temporary file left by the cancelled picture would show up
    // in the count.
    const QStringList written =
        QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(written.size(), done);
    for (const QString& name : written) {
        QByteArray size;
        ASSERT_EQ(test::runTool(QStringLiteral("identify"),
                                {QStringLiteral("-format"), QStringLiteral("%w %h"),
                                 dir.filePath(QStringLiteral("out/") + name)},
                                &size),
                  0);
        // Half of 900 by 600. The width alone was set to 50 percent; with the aspect kept, the
        // height follows.
        EXPECT_EQ(size, "450 300") << name.toStdString();
    }

    // A folder in the list ends the run with the error shown, and the log's last line says so.
    QObject::disconnect(part<QPlainTextEdit>(w, "log"), nullptr, &w, nullptr);
    part<QListWidget>(w, "batchFiles")->clear();
    // The folder stands between two pictures: the one before it is converted, the one after it is
    // not reached.
    w.addFiles({files[0], dir.filePath(QStringLiteral("in")), files[1]});
    clickOn(part<controls::FlatButton>(w, "startButton"));
    w.waitForRun();
    const QStringList ended = logLines();
    ASSERT_EQ(ended.size(), 2);
    EXPECT_EQ(ended[0], QStringLiteral("Conversion File: p00.png - OK"));
    EXPECT_TRUE(ended[1].contains(QStringLiteral("folder"))) << ended[1].toStdString();
    ASSERT_EQ(dialogs->errors.size(), 1);
    EXPECT_TRUE(dialogs->errors[0].contains(QStringLiteral("folder")));
}

// Source and output folder are the same. Writing a.jpg as JPEG would replace the source itself,
// while b.png becomes b.jpg, a new file, and so is converted.
TEST_F(BatchWindowTest, OutputIntoTheSourceFolderInTheSourceFormatIsRefused) {
    open(QStringLiteral("[BatchConverter]\nImageFormat_Save=1\n")); // jpg
    BatchWindow& w = *window;
    part<QRadioButton>(w, "conversionMode")->setChecked(true);
    part<QRadioButton>(w, "resizePercent")->setChecked(true);
    part<QSpinBox>(w, "percentWidthBox")->setValue(50);
    part<QSpinBox>(w, "percentHeightBox")->setValue(50);
    const QString source = picture(QStringLiteral("in/a.jpg"), 60, 40, QStringLiteral("gradient:red-blue"));
    const QString other = picture(QStringLiteral("in/b.png"), 60, 40);
    const QByteArray before = test::readBytes(source);
    w.addFiles({source, other});
    part<QLineEdit>(w, "outputFolderEdit")->setText(dir.filePath(QStringLiteral("in")));
    clickOn(part<controls::FlatButton>(w, "startButton"));
    w.waitForRun();
    // Like other entries that fail at the save, an Error line and the run goes on.
    EXPECT_EQ(
        logLines(),
        (QStringList{
            QStringLiteral("Conversion File: a.jpg (refused: it would overwrite a source picture) - Error"),
            QStringLiteral("Conversion File: b.png - OK")}));
    EXPECT_TRUE(dialogs->errors.isEmpty());
    EXPECT_EQ(test::readBytes(source), before) << "the source is untouched";
    QByteArray size;
    ASSERT_EQ(test::runTool(QStringLiteral("identify"),
                            {QStringLiteral("-format"), QStringLiteral("%w %h"),
                             dir.filePath(QStringLiteral("in/b.jpg"))},
                            &size),
              0);
    EXPECT_EQ(size, "30 20");
}

// One damaged picture between two good ones, converted twice: with skipping off the run has to
// stop there, with skipping on it has to go past it. A separate output folder for each run keeps
// their files apart.
TEST_F(BatchWindowTest, APictureThatCannotBeReadIsNamedAndEndsTheRunOrIsSkippedWhenAsked) {
    open(QStringLiteral("[BatchConverter]\nImageFormat_Save=2\n"));
    BatchWindow& w = *window;
    auto* skip = part<QCheckBox>(w, "skipUnreadableBox");
    EXPECT_EQ(skip->text(), QStringLiteral("Skip pictures that cannot be read"));
    EXPECT_FALSE(skip->isChecked()) << "off by default";
    auto* conversion = part<QRadioButton>(w, "conversionMode");
    clickAt(conversion, QPoint(8, conversion->height() / 2));
    part<QRadioButton>(w, "resizePercent")->setChecked(true);
    // A JPEG broken off inside its header, as a damaged download leaves it.
    const QString broken = picture(QStringLiteral("in/broken.jpg"), 30, 20);
    QFile::resize(broken, 40);
    w.addFiles(
        {picture(QStringLiteral("in/a.png"), 30, 20), broken, picture(QStringLiteral("in/c.png"), 30, 20)});
    // What the decoder says of the file, to find in what the window says.
    QString reason;
    try {
        // The reason is asked of the decoder itself, so the test does not depend on the wording of
        // a message. An empty reason would be found in any text, hence the assertion after this.
        imaging::decodeStillFile(broken);
    } catch (const std::exception& error) {
        reason = QString::fromUtf8(error.what());
    }
    ASSERT_FALSE(reason.isEmpty());

    // Off: the run ends at the damaged picture; the box and the log say which one and why.
    part<QLineEdit>(w, "outputFolderEdit")->setText(dir.filePath(QStringLiteral("stopped")));
    clickOn(part<controls::FlatButton>(w, "startButton"));
    w.waitForRun();
    ASSERT_EQ(dialogs->errors.size(), 1);
    EXPECT_TRUE(dialogs->errors[0].contains(broken)) << dialogs->errors[0].toStdString();
    EXPECT_TRUE(dialogs->errors[0].contains(reason)) << dialogs->errors[0].toStdString();
    const QStringList stopped = logLines();
    ASSERT_EQ(stopped.size(), 2) << stopped.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(stopped[0], QStringLiteral("Conversion File: a.png - OK"));
    EXPECT_TRUE(stopped[1].contains(QStringLiteral("broken.jpg")) && stopped[1].contains(reason))
        << stopped[1].toStdString();
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("stopped"))).entryList(QDir::Files),
              QStringList{QStringLiteral("a.png")});

    // On: stored at once; the damaged picture is an Error line with its reason, the others are
    // converted, and no box interrupts the run.
    clickAt(skip, QPoint(8, skip->height() / 2));
    EXPECT_TRUE(skip->isChecked());
    EXPECT_TRUE(cfg().readBool(kBatchSection, QStringLiteral("Batch_SkipUnreadable"), false));
    part<QLineEdit>(w, "outputFolderEdit")->setText(dir.filePath(QStringLiteral("skipped")));
    clickOn(part<controls::FlatButton>(w, "startButton"));
    w.waitForRun();
    EXPECT_EQ(dialogs->errors.size(), 1);
    EXPECT_EQ(logLines(), (QStringList{QStringLiteral("Conversion File: a.png - OK"),
                                       QStringLiteral("Conversion File: broken.jpg (%1) - Error").arg(reason),
                                       QStringLiteral("Conversion File: c.png - OK")}));
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("skipped"))).entryList(QDir::Files),
              (QStringList{QStringLiteral("a.png"), QStringLiteral("c.png")}));

    // The choice is shown again on the next opening.
    window->hide();
    window->show();
    EXPECT_TRUE(part<QCheckBox>(w, "skipUnreadableBox")->isChecked());
}

// The pixels where two pictures of one size differ, the first of them named; empty when none do.
std::string pixelsDiffering(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return "sizes differ";
    }
    int count = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            // count++ is reached for a differing pixel alone, so it counts them, and its old value
            // of 0 marks the first one.
            if (a.pixel(x, y) != b.pixel(x, y) && count++ == 0) {
                first = QPoint(x, y);
            }
        }
    }
    if (count == 0) {
        return {};
    }
    // Colours are written in hexadecimal as alpha, red, green, blue: a blue pixel where white was
    // expected reads ff0000ff instead of ffffffff.
    return QStringLiteral("%1 pixels, the first at (%2, %3): %4 instead of %5")
        .arg(count)
        .arg(first.x())
        .arg(first.y())
        .arg(a.pixel(first), 8, 16)
        .arg(b.pixel(first), 8, 16)
        .toStdString();
}

// The text watermark as the converter page shows it: font label, size box, colour button,
// style indicators, position boxes and text box.
TextWatermark shownText(const BatchWindow& w) {
    // Read from the widgets and not from the file, which is the point of the comparison.
    // Underlining is not read; the cases below do not set it.
    TextWatermark t;
    t.fontName = part<QLabel>(w, "fontNameLabel")->text();
    t.size = part<QSpinBox>(w, "fontSizeBox")->value();
    t.color = w.textColour();
    t.bold = part<controls::ToggleSwitch>(w, "boldIndicator")->isChecked();
    t.italic = part<controls::ToggleSwitch>(w, "italicIndicator")->isChecked();
    t.x = part<QSpinBox>(w, "textXBox")->value();
    t.y = part<QSpinBox>(w, "textYBox")->value();
    t.text = part<QLineEdit>(w, "watermarkTextEdit")->text();
    return t;
}

PictureWatermarkPlacement shownPlacement(const BatchWindow& w) {
    PictureWatermarkPlacement p;
    const char* anchors[] = {"anchorTopLeft", "anchorBottomLeft", "anchorCentre", "anchorTopRight",
                             "anchorBottomRight"};
    // Stays -1 when no button is checked, which the caller treats as a failure. Otherwise the
    // place in the list above is the anchor's stored number: 0 top left, 4 bottom right.
    p.anchor = -1;
    for (int i = 0; i < 5; ++i) {
        if (part<QRadioButton>(w, anchors[i])->isChecked()) {
            p.anchor = i;
        }
    }
    p.x = part<QSpinBox>(w, "imageXBox")->value();
    p.y = part<QSpinBox>(w, "imageYBox")->value();
    return p;
}

// Whatever [Watermark] holds, the window shows it and the batch run and the command line draw
// what the window shows: each output equals a picture drawn from the window's controls, pixel
// for pixel.
TEST_F(BatchWindowTest, TheWatermarkDrawnIsTheOneTheWindowShowsForEveryStoredValue) {
    // The settings lines to put below [Watermark], with a name for the failure message. The colour
    // 16711680 is 0xFF0000, blue in this byte order. Anchor 9 matches no radio button, so there
    // the window has to settle on another.
    const struct {
        const char* name;
        const char* section;
    } cases[] = {
        {"an empty section", ""},
        {"colour", "TextFontColor=16711680\n"},
        {"size", "TextFontSize=30\n"},
        {"position", "TextPositionX=40\nTextPositionY=20\n"},
        {"font and styles", "TextFontName=DejaVu Serif\nTextFontStyleBold=1\nTextFontStyleItalic=1\n"},
        {"text", "TextString=Shown\n"},
        {"a size below the box's least", "TextFontSize=1\n"},
        {"a position left of the picture", "TextPositionX=-30\nTextPositionY=-4\n"},
        {"an anchor and offsets", "ImageBasePosition=4\nImagePositionX=-3\nImagePositionY=-6\n"},
        {"an anchor that is none", "ImageBasePosition=9\nImagePositionX=99999\n"},
    };
    const QString white = picture(QStringLiteral("in/white.png"), 240, 90);
    const QString mark = picture(QStringLiteral("mark.png"), 12, 8, QStringLiteral("xc:blue"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed for each case, or a run that wrote nothing would be judged by the picture of the
        // case before.
        QDir(dir.filePath(QStringLiteral("out"))).removeRecursively();
        QDir(dir.filePath(QStringLiteral("cli"))).removeRecursively();
        open(QStringLiteral("[BatchConverter]\nImageFormat_Save=2\n[Watermark]\n") +
             QLatin1String(c.section));
        BatchWindow& w = *window;
        auto* conversion = part<QRadioButton>(w, "conversionMode");
        clickAt(conversion, QPoint(8, conversion->height() / 2));
        w.addFiles({white});
        clickOn(part<controls::FlatButton>(w, "converterPageButton"));
        // Left in its first mode the window would resize to 100 by 100, and the result could not
        // be compared with the 240 by 90 drawing.
        part<QRadioButton>(w, "resizePercent")->setChecked(true);
        clickOn(part<controls::ToggleSwitch>(w, "textWatermarkSwitch"));
        clickOn(part<controls::ToggleSwitch>(w, "imageWatermarkSwitch"));
        part<QLineEdit>(w, "watermarkImageEdit")->setText(mark);
        // Taken after the watermark controls are set and before the run, so it is what a user
        // would see when pressing Start.
        const TextWatermark text = shownText(w);
        const PictureWatermarkPlacement placement = shownPlacement(w);
        ASSERT_GE(placement.anchor, 0) << "the window shows an anchor";

        QImage expected(240, 90, QImage::Format_ARGB32);
        expected.fill(Qt::white);
        // The expected picture is drawn with the program's own functions, so this checks which
        // values are used, not how text is drawn. Text comes first and the picture over it; the
        // order shows where the two overlap.
        drawTextWatermark(expected, text);
        const QImage markPicture = QImage(mark).convertToFormat(QImage::Format_ARGB32);
        putOpaqueOnly(expected, markPicture,
                      pictureWatermarkPosition(expected.size(), markPicture.size(), placement));

        part<QLineEdit>(w, "outputFolderEdit")->setText(dir.filePath(QStringLiteral("out")));
        clickOn(part<controls::FlatButton>(w, "startButton"));
        w.waitForRun();
        ASSERT_EQ(logLines(), QStringList{QStringLiteral("Conversion File: white.png - OK")});
        const QImage drawn =
            QImage(dir.filePath(QStringLiteral("out/white.png"))).convertToFormat(QImage::Format_ARGB32);
        // Text of a readable size shows its own colour, the one the colour button shows, in full.
        if (text.size >= 12) {
            const QRgb colour = controls::fromBgr(static_cast<quint32>(text.color)).rgb();
            // Edges of letters are blended with the background, so one pixel of the full colour is
            // enough and the search ends there.
            bool shownColour = false;
            for (int y = 0; y < drawn.height() && !shownColour; ++y) {
                for (int x = 0; x < drawn.width() && !shownColour; ++x) {
                    shownColour = drawn.pixel(x, y) == colour;
                }
            }
            EXPECT_TRUE(shownColour) << "no pixel in the shown colour " << std::hex << colour;
        }
        EXPECT_EQ(pixelsDiffering(drawn, expected), "") << "the batch run";

        QProcess convert;
        convert.setWorkingDirectory(dir.path());
        // The command line reads the same settings file; the text as shown and the mark's path are
        // passed as arguments. The relative folder cli lies in the test's folder, the working
        // directory set above.
        convert.start(test::programDir() + QStringLiteral("/lumeno2-convert"),
                      {QStringLiteral("--config"), cfgPath(), QStringLiteral("--format"),
                       QStringLiteral("png"), QStringLiteral("--out"), QStringLiteral("cli"),
                       QStringLiteral("--text"), text.text, QStringLiteral("--watermark"), mark, white});
        ASSERT_TRUE(convert.waitForFinished(120000));
        EXPECT_EQ(convert.exitCode(), 0) << convert.readAllStandardError().toStdString();
        const QImage byCommandLine =
            QImage(dir.filePath(QStringLiteral("cli/white.png"))).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(pixelsDiffering(byCommandLine, expected), "") << "the command line";
    }
}

// The dialog belongs to the format chosen by its index in the box; formats without options expect
// a null pointer, meaning that nothing opens. Three indexes, 4, 9 and 10, share one dialog.
TEST_F(BatchWindowTest, OptionsOpensTheDialogOfTheSelectedFormatByCaption) {
    open();
    BatchWindow& w = *window;
    view::FormatDialogs d = FormatDialogs::create(QString(), &w);
    w.setFormatDialogs(d);
    for (view::FormatOptionsDialog* dialog :
         {static_cast<FormatOptionsDialog*>(d.jpeg()), static_cast<FormatOptionsDialog*>(d.webp()),
          static_cast<FormatOptionsDialog*>(d.pnm()), static_cast<FormatOptionsDialog*>(d.jng()),
          static_cast<FormatOptionsDialog*>(d.mng()), static_cast<FormatOptionsDialog*>(d.jxl())}) {
        dialog->setSettingsFile(cfgPath());
    }
    const struct {
        int index;
        QDialog* expected;
    } cases[] = {{1, d.jpeg()}, {7, d.webp()}, {4, d.pnm()}, {9, d.pnm()}, {10, d.pnm()}, {13, d.jng()},
                 {11, d.mng()}, {8, nullptr},  {2, nullptr}, {0, nullptr}, {12, nullptr}, {14, d.jxl()}};
    for (const auto& c : cases) {
        part<QComboBox>(w, "outputFormatBox")->setCurrentIndex(c.index);
        QDialog* opened = nullptr;
        // The click below blocks while a modal dialog runs its own event loop; this timer fires
        // inside that loop, notes which dialog is up and closes it.
        QTimer::singleShot(0, &w, [&] {
            opened = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (opened) {
                opened->reject();
            }
        });
        clickOn(part<controls::FlatButton>(w, "formatOptionsButton"));
        // Where no dialog opened, the timer is still waiting. It has to fire before the opened
        // variable, which it refers to, goes out of scope.
        QCoreApplication::processEvents();
        EXPECT_EQ(opened, c.expected) << c.index;
    }
}

TEST_F(BatchWindowTest, OptionDialogsShowTheirDefaultsAndWriteOnlyOnOk) {
    const QString file = dir.filePath(QStringLiteral("Lumeno2.cfg"));
    view::FormatDialogs d = FormatDialogs::create(QString());
    // The dialogs are made without a parent, so the test frees them: this one through the pointer,
    // the others at the end.
    std::unique_ptr<QWidget> owner(d.jpeg()); // the others are freed below
    for (view::FormatOptionsDialog* dialog :
         {static_cast<FormatOptionsDialog*>(d.jpeg()), static_cast<FormatOptionsDialog*>(d.webp()),
          static_cast<FormatOptionsDialog*>(d.pnm()), static_cast<FormatOptionsDialog*>(d.jng()),
          static_cast<FormatOptionsDialog*>(d.mng()), static_cast<FormatOptionsDialog*>(d.avif()),
          static_cast<FormatOptionsDialog*>(d.jxl())}) {
        dialog->setSettingsFile(file);
        dialog->loadSettings();
    }
    EXPECT_EQ(d.jpeg()->windowTitle(), QStringLiteral("JPEG Settings"));
    EXPECT_EQ(test::child<QSpinBox>(*d.jpeg(), "compressionLevelBox")->value(), 100);
    EXPECT_EQ(test::child<QSpinBox>(*d.jpeg(), "compressionLevelBox")->minimum(), 20);
    EXPECT_FALSE(test::child<controls::ToggleSwitch>(*d.jpeg(), "grayScaleSwitch")->isChecked());
    EXPECT_FALSE(test::child<controls::ToggleSwitch>(*d.jpeg(), "progressiveSwitch")->isChecked());
    EXPECT_EQ(d.webp()->windowTitle(), QStringLiteral("WEBP Settings"));
    EXPECT_EQ(test::child<QSpinBox>(*d.webp(), "qualityBox")->value(), 100);
    EXPECT_EQ(test::child<controls::ToggleSwitch>(*d.webp(), "losslessSwitch")->caption(),
              QStringLiteral("Lossless"));
    EXPECT_TRUE(test::child<controls::ToggleSwitch>(*d.pnm(), "binarySwitch")->isChecked());
    EXPECT_EQ(d.pnm()->windowTitle(), QStringLiteral("Frm_PNM"));
    EXPECT_EQ(d.jng()->windowTitle(), QStringLiteral("FRM_JNG"));
    EXPECT_EQ(test::child<QSpinBox>(*d.jng(), "compressionLevelBox")->value(), 100) << "the dialog shows 100";
    // With no key stored, dialog and encoder start from different defaults. An OK without any edit
    // therefore changes the quality used from 90 to 100, as the click further down shows.
    EXPECT_EQ(imaging::readFormatOptions(core::IniFile(file)).jngQuality, 90) << "while the encoder uses 90";
    EXPECT_EQ(test::child<QSpinBox>(*d.mng(), "compressionLevelBox")->value(), 100);

    // Cancel writes nothing; OK unchanged stores 100 for JNG.
    test::child<QSpinBox>(*d.jng(), "compressionLevelBox")->setValue(40);
    d.jng()->reject();
    EXPECT_EQ(imaging::readFormatOptions(core::IniFile(file)).jngQuality, 90);
    // Loading again throws away the 40 left in the box by the cancelled edit.
    d.jng()->loadSettings();
    // A real click on the own OK button.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(test::child<controls::FlatButton>(*d.jng(), "okButton"), &press);
    QCoreApplication::sendEvent(test::child<controls::FlatButton>(*d.jng(), "okButton"), &release);
    EXPECT_EQ(imaging::readFormatOptions(core::IniFile(file)).jngQuality, 100);

    test::child<QSpinBox>(*d.jpeg(), "compressionLevelBox")->setValue(55);
    test::child<controls::ToggleSwitch>(*d.jpeg(), "grayScaleSwitch")->setChecked(true);
    d.jpeg()->accept();
    test::child<controls::ToggleSwitch>(*d.pnm(), "binarySwitch")->setChecked(false);
    d.pnm()->accept();
    test::child<controls::ToggleSwitch>(*d.webp(), "losslessSwitch")->setChecked(true);
    d.webp()->accept();
    const imaging::FormatOptions stored = imaging::readFormatOptions(core::IniFile(file));
    EXPECT_EQ(stored.jpegQuality, 55);
    EXPECT_TRUE(stored.jpegGrayScale);
    EXPECT_FALSE(stored.pnmBinary);
    EXPECT_TRUE(stored.webpLossless);
    d.jpeg()->loadSettings();
    EXPECT_EQ(test::child<QSpinBox>(*d.jpeg(), "compressionLevelBox")->value(), 55);

    // JPEG XL: quality 90 by default, on cjxl's 1–100 scale; a click on Lossless greys the quality
    // out, and OK stores both.
    EXPECT_EQ(d.jxl()->windowTitle(), QStringLiteral("JPEG XL Settings"));
    auto* jxlQuality = test::child<QSpinBox>(*d.jxl(), "qualityBox");
    auto* jxlLossless = test::child<controls::ToggleSwitch>(*d.jxl(), "losslessSwitch");
    EXPECT_EQ(jxlQuality->value(), 90);
    EXPECT_EQ(jxlQuality->minimum(), 1);
    EXPECT_FALSE(jxlLossless->isChecked());
    EXPECT_TRUE(jxlQuality->isEnabled());
    jxlQuality->setValue(70);
    // The dialog is never shown, so the switch is given a size that holds the point (5, 5) of the
    // events used again here.
    jxlLossless->resize(220, 30);
    QCoreApplication::sendEvent(jxlLossless, &press);
    QCoreApplication::sendEvent(jxlLossless, &release);
    EXPECT_TRUE(jxlLossless->isChecked());
    EXPECT_FALSE(jxlQuality->isEnabled());
    d.jxl()->accept();
    const imaging::FormatOptions jxl = imaging::readFormatOptions(core::IniFile(file));
    // The 70 is stored even though the box is disabled, so the quality is there again once
    // Lossless is turned off.
    EXPECT_EQ(jxl.jxlQuality, 70);
    EXPECT_TRUE(jxl.jxlLossless);
    d.jxl()->loadSettings();
    EXPECT_TRUE(jxlLossless->isChecked());
    EXPECT_FALSE(jxlQuality->isEnabled());
    for (QDialog* other :
         std::initializer_list<QDialog*>{d.webp(), d.pnm(), d.jng(), d.mng(), d.avif(), d.jxl()}) {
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
        // The window's list for the tool goes into the Temp folder below this one, where tempFiles
        // looks for leftovers.
        state.cfgDir = dir.filePath(QStringLiteral("cfg/"));
    }

    QString dated(const QString& name, const char* when) {
        const QString p = picture(name, 6, 5);
        // Without -overwrite_original exiftool would leave a backup beside the picture, which
        // would appear in the folder listings the tests compare.
        EXPECT_EQ(test::runTool(QStringLiteral("exiftool"),
                                {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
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
    // A name with a leading dash and both kinds of quotes: it must reach the tool as a file and
    // neither as an option nor cut at a quote.
    const QString q = dated(QStringLiteral("pics/-q'\"x.jpg"), "2023:01:02 03:04:05");
    part<QRadioButton>(w, "renameFilesMode")->setChecked(true);
    w.setBrowserFolder(dir.filePath(QStringLiteral("pics")));
    w.addFiles({a, q});
    part<QComboBox>(w, "schemeBox")->setCurrentIndex(3);
    clickOn(part<controls::FlatButton>(w, "startButton"));
    EXPECT_EQ(part<QStackedWidget>(w, "pages")->currentWidget(), part<QWidget>(w, "logPage"));
    w.waitForRun();
    EXPECT_FALSE(w.toolRunning());
    // The date taken comes in front of the old name: 2024:05:17 10:11:12 and a b.jpg give
    // 2024-05-17_101112_a b.jpg.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("pics"))).entryList(QDir::Files, QDir::Name),
              (QStringList{"2023-01-02_030405_-q'\"x.jpg", "2024-05-17_101112_a b.jpg"}));
    const QStringList log = logLines();
    EXPECT_TRUE(log.contains(QStringLiteral("======== %1 [1/2]").arg(a))) << log.join('\n').toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("    2 image files updated"))) << log.join('\n').toStdString();
    EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(' ').toStdString();

    // "Rename All Files in Directory": the list holds the folder, the pictures inside are renamed.
    part<QListWidget>(w, "batchFiles")->clear();
    part<QRadioButton>(w, "renameFolderMode")->setChecked(true);
    clickOn(part<controls::FlatButton>(w, "addButton"));
    ASSERT_EQ(part<QListWidget>(w, "batchFiles")->count(), 1);
    // Scheme 7 appends the size, 6x5 for these pictures, to the names the first run left.
    part<QComboBox>(w, "schemeBox")->setCurrentIndex(7);
    clickOn(part<controls::FlatButton>(w, "startButton"));
    w.waitForRun();
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("pics"))).entryList(QDir::Files, QDir::Name),
              (QStringList{"2023-01-02_030405_-q'\"x_6x5.jpg", "2024-05-17_101112_a b_6x5.jpg"}));
    EXPECT_TRUE(tempFiles().isEmpty());
}

TEST_F(BatchToolRuns, OtherRenameMethodsAndAMissingToolRunNothing) {
    open();
    BatchWindow& w = *window;
    const QString a = dated(QStringLiteral("pics/a.jpg"), "2024:05:17 10:11:12");
    part<QRadioButton>(w, "renameFilesMode")->setChecked(true);
    w.addFiles({a});
    for (QRadioButton* method :
         {part<QRadioButton>(w, "customCommandMethod"), part<QRadioButton>(w, "numericMethod")}) {
        // These two methods start without an error and leave the file as it is.
        method->setChecked(true);
        w.start();
        w.waitForRun();
        EXPECT_TRUE(QFileInfo::exists(a));
    }
    part<QRadioButton>(w, "schemeMethod")->setChecked(true);
    // A stored scheme outside the list leaves none selected.
    part<QComboBox>(w, "schemeBox")->setCurrentIndex(-1);
    expectStartRefused(w, QStringLiteral("Choose a rename scheme first."));
    part<QComboBox>(w, "schemeBox")->setCurrentIndex(0);
    state.exifToolPath = dir.filePath(QStringLiteral("no/exiftool"));
    expectStartRefused(w, QStringLiteral("Failed to execute"));
    part<QRadioButton>(w, "organizeMode")->setChecked(true);
    part<QLineEdit>(w, "inputFolderEdit")->setText(dir.filePath(QStringLiteral("pics")));
    expectStartRefused(w, QStringLiteral("no/exiftool"));
    EXPECT_TRUE(QFileInfo::exists(a));
    EXPECT_TRUE(tempFiles().isEmpty());
}

// The same window copies first and moves afterwards. Since the first run left the sources in
// place, the second finds p.jpg again; with subfolders off, deeper/d.jpg has to stay.
TEST_F(BatchToolRuns, OrganizeMovesOrCopiesIntoDatedFolders) {
    open();
    BatchWindow& w = *window;
    const QString in = dir.filePath(QStringLiteral("in box"));
    dated(QStringLiteral("in box/p.jpg"), "2024:05:17 10:11:12");
    dated(QStringLiteral("in box/deeper/d.jpg"), "2022:02:22 22:22:22");
    const QString out = dir.filePath(QStringLiteral("sorted"));
    part<QRadioButton>(w, "organizeMode")->setChecked(true);
    part<QLineEdit>(w, "inputFolderEdit")->setText(in);
    part<controls::ToggleSwitch>(w, "copyFilesSwitch")->setChecked(true);
    part<controls::ToggleSwitch>(w, "subfoldersSwitch")->setChecked(true);
    part<QLineEdit>(w, "outputFolderEdit")->setText(out);
    clickOn(part<controls::FlatButton>(w, "startButton"));
    EXPECT_EQ(part<QStackedWidget>(w, "pages")->currentWidget(), part<QWidget>(w, "logPage"));
    w.waitForRun();
    EXPECT_TRUE(QFileInfo::exists(out + QStringLiteral("/2024/05/17/p.jpg")));
    EXPECT_TRUE(QFileInfo::exists(out + QStringLiteral("/2022/02/22/d.jpg")));
    EXPECT_TRUE(QFileInfo::exists(in + QStringLiteral("/p.jpg"))); // copied
    EXPECT_TRUE(logLines().contains(QStringLiteral("    2 image files copied")))
        << logLines().join('\n').toStdString();

    // Moving, this folder only.
    part<controls::ToggleSwitch>(w, "copyFilesSwitch")->setChecked(false);
    part<controls::ToggleSwitch>(w, "subfoldersSwitch")->setChecked(false);
    part<QLineEdit>(w, "outputFolderEdit")->setText(dir.filePath(QStringLiteral("moved/")));
    clickOn(part<controls::FlatButton>(w, "startButton"));
    w.waitForRun();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("moved/2024/05/17/p.jpg"))));
    EXPECT_FALSE(QFileInfo::exists(in + QStringLiteral("/p.jpg")));
    EXPECT_TRUE(QFileInfo::exists(in + QStringLiteral("/deeper/d.jpg")));
    // The tool words the two cases differently: copies are reported as copied, moves as updated.
    EXPECT_TRUE(logLines().contains(QStringLiteral("    1 image files updated")))
        << logLines().join('\n').toStdString();
}

// The "Plugins:" mode with the real jpegoptim: lossless, so the optimised files are smaller and
// decode to the same pixels.
class BatchPluginRuns : public BatchWindowTest {
protected:
    // A JPEG written without optimised Huffman tables, which jpegoptim can shrink.
    QString unoptimised(const QString& name) {
        const QString p = dir.filePath(name);
        QDir().mkpath(QFileInfo(p).path());
        EXPECT_EQ(test::runTool(QStringLiteral("convert"),
                                {QStringLiteral("-size"), QStringLiteral("120x90"),
                                 QStringLiteral("plasma:fractal"), QStringLiteral("-define"),
                                 QStringLiteral("jpeg:optimize-coding=false"), QStringLiteral("-quality"),
                                 QStringLiteral("92"), p}),
                  0);
        return p;
    }
    // Takes the bytes from before, because in the in-place mode the original file has been
    // overwritten by then; its path serves the message alone.
    void expectOptimised(const QString& original, const QByteArray& before, const QString& optimised) {
        const QByteArray after = test::readBytes(optimised);
        EXPECT_LT(after.size(), before.size()) << optimised.toStdString();
        const QImage was = QImage::fromData(before, "JPEG");
        const QImage now = QImage::fromData(after, "JPEG");
        ASSERT_FALSE(now.isNull()) << optimised.toStdString();
        EXPECT_EQ(was, now) << original.toStdString() << ": pixels changed";
    }
    static QString jpegoptim() { return QStandardPaths::findExecutable(QStringLiteral("jpegoptim")); }
};

TEST_F(BatchPluginRuns, JpegoptimOnceForAllFilesAndOncePerFile) {
    ASSERT_FALSE(jpegoptim().isEmpty()) << "jpegoptim is needed (scripts/install-deps)";
    // In the argument text # parts the arguments, and {OutputDir} and {FILES} or {files} are
    // filled in. The number is the mode: 1 calls the program once for the whole list, 0 once per
    // file.
    const std::vector<BatchTool> tools{{jpegoptim(),
                                        QStringLiteral("--dest={OutputDir}#--overwrite#--force#{FILES}"), 1,
                                        QStringLiteral("Into the output folder")},
                                       {jpegoptim(), QStringLiteral("--preserve#{files}"), 0,
                                        QStringLiteral("In place, one call per file")}};
    open();
    window->hide();
    // Set while hidden, since the list is asked for at the next show.
    window->setPluginTools([&tools] { return tools; });
    window->show();
    BatchWindow& w = *window;
    auto* box = part<QComboBox>(w, "pluginBox");
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(1), QStringLiteral("In place, one call per file"));

    const QStringList names{QStringLiteral("pics/a.jpg"), QStringLiteral("pics/b c.jpg"),
                            QStringLiteral("pics/-d.jpg")};
    QStringList files;
    QList<QByteArray> originals;
    for (const QString& name : names) {
        files << unoptimised(name);
        originals << test::readBytes(files.back());
    }
    part<QRadioButton>(w, "pluginsMode")->setChecked(true);
    w.addFiles(files);

    // Mode 1: one call with every file; the output folder is made for the tool.
    const QString out = dir.filePath(QStringLiteral("out put/"));
    part<QLineEdit>(w, "outputFolderEdit")->setText(out);
    box->setCurrentIndex(0);
    clickOn(part<controls::FlatButton>(w, "startButton"));
    EXPECT_EQ(part<QStackedWidget>(w, "pages")->currentWidget(), part<QWidget>(w, "logPage"));
    // No waitForRun here: a plug-in run is over when the click returns.
    for (int i = 0; i < files.size(); ++i) {
        expectOptimised(files[i], originals[i], out + QFileInfo(files[i]).fileName());
        EXPECT_EQ(test::readBytes(files[i]), originals[i]) << "the source stays";
        EXPECT_TRUE(logLines().filter(QFileInfo(files[i]).fileName()).size() == 1)
            << logLines().join('\n').toStdString();
    }

    // Mode 0: one call per file, in place; every call's output stays in the log.
    box->setCurrentIndex(1);
    clickOn(part<controls::FlatButton>(w, "startButton"));
    for (int i = 0; i < files.size(); ++i) {
        expectOptimised(files[i], originals[i], files[i]);
    }
    const QStringList log = logLines();
    // Three calls and three lines: a later call adds to the log instead of clearing it.
    ASSERT_EQ(log.size(), 3) << log.join('\n').toStdString();
    for (int i = 0; i < files.size(); ++i) {
        EXPECT_TRUE(log[i].startsWith(files[i] + QLatin1Char(' '))) << log[i].toStdString();
        EXPECT_TRUE(log[i].endsWith(QStringLiteral("optimized."))) << log[i].toStdString();
    }
}

TEST_F(BatchPluginRuns, WhatAToolSaysOnStandardErrorReachesTheLog) {
    // optipng reports everything on standard error.
    const QString optipng = QStandardPaths::findExecutable(QStringLiteral("optipng"));
    ASSERT_FALSE(optipng.isEmpty()) << "optipng is needed (scripts/install-deps)";
    const std::vector<BatchTool> tools{{optipng, QStringLiteral("-o1#{files}"), 0, QStringLiteral("PNG")}};
    open();
    window->hide();
    window->setPluginTools([&tools] { return tools; });
    window->show();
    BatchWindow& w = *window;
    const QString png = dir.filePath(QStringLiteral("pic.png"));
    ASSERT_TRUE(test::cornerPicture(40, 30).save(png, "PNG"));
    part<QRadioButton>(w, "pluginsMode")->setChecked(true);
    w.addFiles({png});
    clickOn(part<controls::FlatButton>(w, "startButton"));
    const QString log = logLines().join('\n');
    EXPECT_TRUE(log.contains(QStringLiteral("Processing")) && log.contains(QStringLiteral("pic.png")))
        << log.toStdString();
}

TEST_F(BatchPluginRuns, ThePluginListIsAskedOnEveryShowAndStartNeedsATool) {
    int asked = 0;
    std::vector<BatchTool> tools;
    open();
    window->hide();
    // Captures by reference, so tools added or changed later are seen at the next show.
    window->setPluginTools([&] {
        ++asked;
        return tools;
    });
    window->show();
    BatchWindow& w = *window;
    // The first show in open() came before the list was connected and is not counted.
    EXPECT_EQ(asked, 1);
    part<QRadioButton>(w, "pluginsMode")->setChecked(true);
    w.addFiles({unoptimised(QStringLiteral("a.jpg"))});
    expectStartRefused(w, QStringLiteral("Choose a tool in the \"Plugins:\" list first."));

    tools.push_back({jpegoptim(), QStringLiteral("{FILES}"), 0, QStringLiteral("Optimise")});
    window->hide();
    window->show();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(part<QComboBox>(w, "pluginBox")->currentText(), QStringLiteral("Optimise"));
    // A program that is gone: the run stops with the runner's message.
    tools.front().executable = dir.filePath(QStringLiteral("gone/jpegoptim"));
    window->hide();
    window->show();
    expectStartRefused(w, QStringLiteral("gone/jpegoptim"));
}

} // namespace
} // namespace lumeno::batch
