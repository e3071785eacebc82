// The image view's scan page against the real SANE library and its "test" device, enabled through
// a private configuration folder; pictures are compared with what SANE's own scanimage delivers.
#include "view/ScanPage.h"

#include "controls/CommandDispatcher.h"
#include "controls/FlatButton.h"
#include "controls/ToggleSwitch.h"
#include "core/UserError.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFixtures.h"
#include "view/ImageViewPage.h"
#include "view/PictureView.h"
#include "view/SaneLibrary.h"
#include "view/ScanPaperSizes.h"
#include "view/ScannerSession.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <dlfcn.h>
#include <gtest/gtest.h>

using namespace lumeno;
using namespace lumeno::view;
using lumeno::test::child;

namespace {

// One test device with the test backend's defaults; the backend keeps settings from one start
// to the next, so every test names them all and changes some after.
const QByteArray kOneDevice = "number_of_devices 1\nmode Gray\nhand-scanner false\nresolution 50.0\n"
                              "test-picture \"Solid black\"\ngeometry_max 200.0\nbr_x 80.0\nbr_y 100.0\n";

// Keeps the list's order, so comparing the result with a whole list also checks the sequence and
// finds duplicates.
QStringList itemsOf(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) {
        items << box->itemText(i);
    }
    return items;
}

// SANE reads the configuration folder's name once per process; each test rewrites its files.
// SANE and its test device stay mapped to the end, so the leak report can name SANE's own
// process-long caches (the suppression list lets them pass).
QTemporaryDir& configDir() {
    // Static, so that the one folder name SANE reads stays valid for every test in the process. A
    // folder per test would be gone by the time the next test needs it.
    static QTemporaryDir dir;
    // A static initialiser runs once, which makes it the place to load the libraries a single
    // time; the value itself carries no meaning.
    static const bool kept = [] {
        for (const char* library : {"libsane.so.1", "/usr/lib/x86_64-linux-gnu/sane/libsane-test.so.1"}) {
            // RTLD_NODELETE keeps the library mapped even after a later dlclose elsewhere. The
            // result is not looked at, so a library that cannot be loaded is passed over here.
            dlopen(library, RTLD_NOW | RTLD_NODELETE);
        }
        return true;
    }();
    Q_UNUSED(kept);
    return dir;
}

// An image view whose scanner interface reads its configuration from a private folder.
struct ScanSetup {
    // Shared by all setups, and each one rewrites the two configuration files, so only one setup
    // may be in use at a time.
    QTemporaryDir& dir = configDir();
    QImage current = test::cornerPicture(40, 30);
    // A copy taken before the page exists, against which a test can show that scanning left the
    // working picture alone.
    QImage currentBefore = current;
    controls::CommandDispatcher commands;
    // Members are built in the order they are declared: the page needs current, and scan is taken
    // from the page. Moving either line up would use something not built yet.
    ImageViewPage page{current};
    ScanPage& scan = *page.scanPage();
    test::ScriptedDialogs& dialogs = test::ScriptedDialogs::install();

    ScanSetup(const QByteArray& backends, const QByteArray& testConf) {
        // dll.conf names the backends SANE may load, so an empty text means no devices at all.
        // test.conf configures the test device. Both files have to be written before a test
        // selects a source.
        test::writeBytes(dir.filePath(QStringLiteral("dll.conf")), backends);
        test::writeBytes(dir.filePath(QStringLiteral("test.conf")), testConf);
        qputenv("SANE_CONFIG_DIR", dir.path().toLocal8Bit());
        page.connectCommands(commands);
        page.pictureView()->setPicture(current);
        page.resize(1000, 700);
        page.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&page));
        // The scan page has to be the visible one, since the tests send real mouse clicks to its
        // buttons.
        page.switchSideBar(SideBarPage::Scan);
    }
    // Runs before the members are destroyed, so the dialogs reference is already unusable while
    // the page is being taken down.
    ~ScanSetup() { core::Dialogs::install(nullptr); }

    QComboBox* papers() { return child<QComboBox>(scan, "paperSizeList"); }
    QComboBox* types() { return child<QComboBox>(scan, "imageTypeList"); }
    QComboBox* resolutions() { return child<QComboBox>(scan, "resolutionList"); }
    controls::FlatButton* acquireButton() { return child<controls::FlatButton>(scan, "acquireButton"); }

    // The click is delivered before this returns, so a test can look at the lists or the picture
    // on its next line.
    void click(const char* name) { QTest::mouseClick(child<QWidget>(scan, name), Qt::LeftButton); }
    // The ASSERT leaves only this helper. A text that is not in the list marks the test as failed,
    // but the test goes on with the old selection.
    void choose(QComboBox* box, const QString& text) {
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
    }

    // What SANE's own front end scans with the same settings, as a picture.
    QImage scanimage(const QStringList& arguments) {
        const QString out = dir.filePath(QStringLiteral("scanimage.pnm"));
        QByteArray pnm;
        const int code =
            test::runTool(QStringLiteral("sh"),
                          {QStringLiteral("-c"),
                           QStringLiteral("SANE_CONFIG_DIR='%1' scanimage -d test:0 --format=pnm %2 > '%3'")
                               .arg(dir.path(), arguments.join(QLatin1Char(' ')), out)});
        EXPECT_EQ(code, 0);
        // Null if the output cannot be read as a picture, which a caller has to rule out before
        // comparing sizes.
        return QImage(out);
    }
};

TEST(ScanPage, selectingTheTestDeviceFillsPaperTypeAndResolutionLists) {
    // The added lines repeat keys already in kOneDevice, and the later line counts: geometry_max
    // ends up as 300 and not 200.
    ScanSetup s("test\n",
                kOneDevice + "geometry_max 300.0\nbr_x 210.0\nbr_y 297.0\nmode Color\nresolution 300.0\n");
    EXPECT_FALSE(s.acquireButton()->isEnabled());
    s.dialogs.scannerAnswers.push_back(QStringLiteral("test:0"));
    s.click("selectSourceButton");

    ASSERT_EQ(s.dialogs.record->scannerLists.size(), 1u);
    EXPECT_EQ(s.dialogs.record->scannerLists[0], QStringList{QStringLiteral("test:0")});
    // The device reaches 300 x 300 mm: A4 and US Letter fit, US Legal and A3 do not.
    const QStringList papers = itemsOf(s.papers());
    // The labels are in centimetres, the device's limits in millimetres. US Letter needs 216 x 279
    // and fits into 300 x 300; US Legal is 356 long and A3 420, so both are left out.
    EXPECT_EQ(papers.value(0), QStringLiteral("Full Scanner size"));
    EXPECT_TRUE(papers.contains(QStringLiteral("US Letter (21.60 x 27.90)")));
    EXPECT_TRUE(papers.contains(QStringLiteral("Business card (8.90 x 5.10)")));
    EXPECT_FALSE(papers.contains(QStringLiteral("US Legal (21.60 x 35.60)")));
    EXPECT_FALSE(papers.contains(QStringLiteral("A3 (29.70 x 42.00)")));
    // The configured area of 210 x 297 mm is A4, so the page picks it up from the device's current
    // settings. Type and resolution below are preselected in the same way.
    EXPECT_EQ(s.papers()->currentText(), QStringLiteral("A4 (21.00 x 29.70)"));
    EXPECT_EQ(itemsOf(s.types()), (QStringList{QStringLiteral("Gray scale"), QStringLiteral("Color (RGB)")}));
    EXPECT_EQ(s.types()->currentText(), QStringLiteral("Color (RGB)"));
    EXPECT_EQ(itemsOf(s.resolutions()), (QStringList{"75", "100", "150", "200", "300", "600", "1200"}));
    EXPECT_EQ(s.resolutions()->currentText(), QStringLiteral("300"));
    EXPECT_TRUE(s.acquireButton()->isEnabled());
}

TEST(ScanPage, paperListOfAreaNotMatchingAnySizeSelectsFullScannerSize) {
    ScanSetup s("test\n", kOneDevice + "br_x 80.0\nbr_y 100.0\n");
    s.dialogs.scannerAnswers.push_back(QStringLiteral("test:0"));
    s.scan.selectSource();
    // 80 x 100 mm matches no paper, and entry 0 is the fallback.
    EXPECT_EQ(s.papers()->currentIndex(), 0);
    EXPECT_EQ(s.papers()->currentText(), QStringLiteral("Full Scanner size"));
    // 200 x 200 mm holds A5 only turned, which the scanner does not do.
    EXPECT_FALSE(itemsOf(s.papers()).contains(QStringLiteral("A5 (14.80 x 21.00)")));
    EXPECT_TRUE(itemsOf(s.papers()).contains(QStringLiteral("A6 (10.50 x 14.80)")));
}

TEST(ScanPaperSizes, entriesAndResolutionTexts) {
    // Even a scanner without any area keeps the full-size entry, so the list is not empty and
    // index 0 stays valid.
    const auto none = paperEntries(0, 0);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].code, 0);
    const auto all = paperEntries(3000, 3000);
    EXPECT_EQ(all.size(), 53u);
    struct Case {
        double w, h;
        QString selected;
    };
    // The match allows for small differences: 215.9 x 279.4 mm finds the US Letter entry of 216 x
    // 279. It does not try the turned sheet, so 297 x 210 falls back to the full size just as 2000
    // x 2000 does.
    for (const Case& c : {Case{210, 297, "A4 (21.00 x 29.70)"}, Case{182, 257, "JIS B5 (18.20 x 25.70)"},
                          Case{215.9, 279.4, "US Letter (21.60 x 27.90)"},
                          Case{2000, 2000, "Full Scanner size"}, Case{297, 210, "Full Scanner size"}}) {
        EXPECT_EQ(all[static_cast<std::size_t>(paperIndexOf(all, c.w, c.h))].text, c.selected)
            << c.w << "x" << c.h;
    }
    // Whole numbers appear without decimals, while 75.5 keeps its fraction.
    EXPECT_EQ(resolutionText(300), QStringLiteral("300"));
    EXPECT_EQ(resolutionText(75.5), QStringLiteral("75.5"));
    EXPECT_EQ(resolutionText(1200), QStringLiteral("1200"));
}

TEST(ScanPage, acquiresColourAndGreyPagesAsScanimageDoesWithoutTouchingTheWorkingPicture) {
    struct Case {
        const char* type;
        const char* mode;
        QImage::Format format;
    };
    for (const Case& c : {Case{"Color (RGB)", "Color", QImage::Format_RGB32},
                          Case{"Gray scale", "Gray", QImage::Format_Grayscale8}}) {
        SCOPED_TRACE(c.type);
        // Built anew for each type, so the second scan starts with an empty scan page and the
        // device's configured settings.
        ScanSetup s("test\n", kOneDevice + "test-picture \"Color pattern\"\n");
        s.dialogs.scannerAnswers.push_back(QStringLiteral("test:0"));
        s.scan.selectSource();
        s.choose(s.papers(), QStringLiteral("A6 (10.50 x 14.80)"));
        s.choose(s.types(), QString::fromLatin1(c.type));
        s.choose(s.resolutions(), QStringLiteral("75"));
        s.click("acquireButton");

        const QImage shown = s.page.pictureView()->picture();
        // The same scan through SANE's own program: A6 is labelled 10.50 x 14.80 cm, hence 105 and
        // 148 in millimetres, starting at the top left corner.
        const QImage expected =
            s.scanimage({QStringLiteral("--mode"), QLatin1String(c.mode), QStringLiteral("--resolution"),
                         QStringLiteral("75"), "-l", "0", "-t", "0", "-x", "105", "-y", "148",
                         QStringLiteral("--test-picture"), QStringLiteral("'Color pattern'")});
        // 105 x 148 mm at 75 dots per inch.
        EXPECT_NEAR(shown.width(), 310, 1);
        // 148 / 25.4 * 75 is 437, and 105 / 25.4 * 75 is 310. One pixel either way is left for
        // rounding by the device.
        EXPECT_NEAR(shown.height(), 437, 1);
        EXPECT_EQ(shown.format(), c.format);
        ASSERT_EQ(shown.size(), expected.size());
        // The two pictures may be held in different formats, so they are compared pixel by pixel
        // in a common one; the scan's own format was checked before.
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
                  expected.convertToFormat(QImage::Format_RGB32));
        // The scan is shown in the view, while the picture the page was built from stays as it
        // was.
        EXPECT_EQ(s.current, s.currentBefore);
    }
}

TEST(ScanPage, showUiOffersTheDeviceSettingsAsChosenAndScansWithTheEditedOnes) {
    // The device starts with grey, 50 dots per inch, 80 x 100 mm and a black picture. Each value
    // chosen or edited below differs from these, so none can pass by being left alone.
    ScanSetup s("test\n", kOneDevice);
    s.dialogs.scannerAnswers.push_back(QStringLiteral("test:0"));
    s.scan.selectSource();
    s.click("showUiSwitch");
    EXPECT_TRUE(child<controls::ToggleSwitch>(s.scan, "showUiSwitch")->isChecked());
    s.choose(s.papers(), QStringLiteral("A6 (10.50 x 14.80)"));
    s.choose(s.types(), QStringLiteral("Color (RGB)"));
    s.choose(s.resolutions(), QStringLiteral("75"));
    // Plays the user in the settings dialog: changes one option in place and returns true to
    // accept. The scan must use the edited list and not the one first offered.
    s.dialogs.scannerOptionAnswers.push_back([](std::vector<core::ScannerOption>& options) {
        for (core::ScannerOption& o : options) {
            if (o.name == QLatin1String("test-picture")) {
                o.value = QStringLiteral("Solid white");
            }
        }
        return true;
    });
    s.click("acquireButton");

    ASSERT_EQ(s.dialogs.record->scannerOptions.size(), 1u);
    auto valueOf = [&](const char* name) {
        for (const core::ScannerOption& o : s.dialogs.record->scannerOptions[0]) {
            if (o.name == QLatin1String(name)) {
                return o.value;
            }
        }
        // An invalid value for an unknown name turns into an empty text or 0, so a missing option
        // fails the comparisons below.
        return QVariant();
    };
    EXPECT_EQ(valueOf("mode").toString(), QStringLiteral("Color"));
    EXPECT_DOUBLE_EQ(valueOf("br-x").toDouble(), 105.0);
    EXPECT_DOUBLE_EQ(valueOf("br-y").toDouble(), 148.0);
    const QImage shown = s.page.pictureView()->picture();
    EXPECT_NEAR(shown.width(), 310, 1);
    EXPECT_EQ(shown.format(), QImage::Format_RGB32);
    // Solid white, as edited in the dialog, instead of the device's black.
    EXPECT_EQ(test::pixelAt(shown, 0, 0), qRgb(255, 255, 255));
    // Together with the first pixel this covers both ends of the picture, so a scan that stopped
    // early would show.
    EXPECT_EQ(test::pixelAt(shown, shown.width() - 1, shown.height() - 1), qRgb(255, 255, 255));
}

TEST(ScanPage, rejectedOptionsAreIgnoredAndTheScanProceeds) {
    // A hand scanner rejects the scan area: it has a fixed width and no height before the scan.
    ScanSetup s("test\n", kOneDevice + "hand-scanner true\nmode Gray\n");
    s.dialogs.scannerAnswers.push_back(QStringLiteral("test:0"));
    s.scan.selectSource();
    s.choose(s.papers(), QStringLiteral("A6 (10.50 x 14.80)"));
    s.choose(s.resolutions(), QStringLiteral("75"));
    s.click("acquireButton");

    const QImage shown = s.page.pictureView()->picture();
    // No area is passed here. Equal sizes therefore show that the A6 choice had no effect on the
    // scan, while the accepted resolution did.
    const QImage expected = s.scanimage({QStringLiteral("--resolution"), QStringLiteral("75")});
    // Two null pictures would have equal sizes, so a failed comparison scan has to end the test
    // here.
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(shown.size(), expected.size());
    EXPECT_EQ(shown.format(), QImage::Format_Grayscale8);
}

TEST(ScanPage, withoutDevicesOrChoiceTheListsStayEmptyAndAcquireDisabled) {
    struct Case {
        QByteArray backends;
        bool answer;
        QString message;
    };
    // Two ways to end up without a device. With no backend there is nothing to choose from, so the
    // user gets a message and no list; the queued answer stays unused. With one device but no
    // answer, the list was offered and declined, which needs no message.
    for (const Case& c : {Case{"", true, "No scanner was found."}, Case{"test\n", false, QString()}}) {
        ScanSetup s(c.backends, kOneDevice);
        if (c.answer) {
            s.dialogs.scannerAnswers.push_back(QStringLiteral("test:0"));
        }
        s.click("selectSourceButton");
        EXPECT_EQ(s.papers()->count(), 0);
        EXPECT_EQ(s.types()->count(), 0);
        EXPECT_EQ(s.resolutions()->count(), 0);
        EXPECT_FALSE(s.acquireButton()->isEnabled());
        if (c.message.isEmpty()) {
            EXPECT_TRUE(s.dialogs.record->messages.isEmpty());
            EXPECT_EQ(s.dialogs.record->scannerLists.size(), 1u);
        } else {
            EXPECT_EQ(s.dialogs.record->messages, QStringList{c.message});
            EXPECT_TRUE(s.dialogs.record->scannerLists.empty());
        }
    }
}

TEST(ScanPage, missingScannerInterfaceIsReportedNamingSane) {
    const QString name = SaneLibrary::libraryName();
    // The name applies to the whole process, so it is put back at the end; otherwise later tests
    // would not find SANE either.
    SaneLibrary::setLibraryName(QStringLiteral("libsane-not-here.so.1"));
    {
        // The inner block destroys the page before the real library name returns.
        ScanSetup s("test\n", kOneDevice);
        try {
            // Called directly and not through a click, because Qt does not support exceptions that
            // pass through its event handling.
            s.scan.selectSource();
            ADD_FAILURE() << "no error";
        } catch (const core::UserError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("SANE"))) << e.what();
        }
        // The failed selection must leave the page as it was before: no papers and nothing to
        // acquire.
        EXPECT_FALSE(s.acquireButton()->isEnabled());
        EXPECT_EQ(s.papers()->count(), 0);
    }
    SaneLibrary::setLibraryName(name);
}

} // namespace
