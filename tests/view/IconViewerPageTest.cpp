// The icon viewer page on program files built by the MinGW cross tools
// (tests/support/make-icon-fixtures): three icons, the second a group of 16, 32 and 48 pixels.
#include "view/IconViewerPage.h"

#include "imaging/codecs/IconContainer.h"
#include "support/EventWait.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFixtures.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace lumeno::view {
namespace {

using test::child;

QString fixture(const char* name) {
    // The macro is a string literal, so the compiler joins it with the slash.
    return QStringLiteral(LUMENO_ICON_FIXTURES "/") + QLatin1String(name);
}

// Gives each test a fresh page, already shown, with newly installed scripted dialogs. The helpers
// drive the page through mouse clicks on its named widgets, so a test takes the same route as a
// person would.
class IconViewerPageTest : public testing::Test {
protected:
    void SetUp() override {
        // The object belongs to Dialogs, and TearDown takes it out again; the pointer is for use
        // within the test body only.
        dialogs = &test::ScriptedDialogs::install();
        page.resize(700, 400);
        page.show();
    }
    void TearDown() override { core::Dialogs::install(nullptr); }

    void click(const char* button) { QTest::mouseClick(child<QPushButton>(page, button), Qt::LeftButton); }
    void openThroughDialog(const QString& path) {
        // Queued before the click, because the dialog the click opens takes its answer from this
        // queue. The page then loads on, so events run until it is done and the labels can be
        // read.
        dialogs->fileAnswers.push_back(path);
        click("openIconFileButton");
        test::runEventsWhile([this] { return page.isLoading(); });
    }
    void clickIcon(int row) {
        QListWidget* list = iconList();
        // The cell is in viewport coordinates, so the click goes to the viewport and not to the
        // list widget itself.
        const QRect cell = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    }
    QListWidget* iconList() { return child<QListWidget>(page, "iconList"); }
    QString text(const char* label) { return child<QLabel>(page, label)->text(); }
    QImage preview() {
        // QImage's comparison takes the format into account, so the pixmap's image is brought to a
        // fixed one first.
        return child<QLabel>(page, "iconPreview")->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    }

    QTemporaryDir dir;
    test::ScriptedDialogs* dialogs = nullptr;
    IconViewerPage page;
};

TEST_F(IconViewerPageTest, OpeningListsTheIconsAndClickingPreviewsOne) {
    // Declared outside the loop, so it counts over the three files together: one request for each
    // round of opening and clicking.
    QSignalSpy shown(&page, &IconViewerPage::showRequested);
    for (const char* name : {"icons64.exe", "icons32.dll", "icons16.icl"}) {
        SCOPED_TRACE(name);
        openThroughDialog(fixture(name));
        ASSERT_EQ(iconList()->count(), 3);
        EXPECT_EQ(text("iconCountLabel"), QStringLiteral("3"));
        EXPECT_EQ(text("iconFileLabel"), fixture(name));
        clickIcon(1);
        // Rows count from 0, so the second icon reads "1", the same number draw() takes below.
        EXPECT_EQ(text("iconIndexLabel"), QStringLiteral("1"));
        const QImage shownIcon = preview();
        ASSERT_EQ(shownIcon.size(), QSize(32, 32));
        // The expected image is drawn straight from the file, without the page, so a wrong row or
        // a scaled preview would differ.
        EXPECT_EQ(shownIcon, imaging::codecs::IconContainer::fromFile(fixture(name)).draw(1));
        EXPECT_EQ(qGreen(shownIcon.pixel(16, 16)), 160); // the 32-pixel image of the group
    }
    EXPECT_EQ(shown.count(), 3);
    EXPECT_EQ(dialogs->record->fileDialogs.first(), QStringLiteral("Open existing File"));
    EXPECT_EQ(iconList()->palette().color(QPalette::Base), QColor(0x64, 0x64, 0x64));
    EXPECT_TRUE(iconList()->item(0)->text().isEmpty());
}

TEST_F(IconViewerPageTest, SaveWritesTheWholePreviewedGroupUnderTheNameAsEntered) {
    openThroughDialog(fixture("icons64.exe"));
    clickIcon(1);
    const QString saved = dir.filePath(QStringLiteral("chosen name")); // no extension is added
    dialogs->fileAnswers.push_back(saved);
    click("saveIconButton");
    EXPECT_EQ(dialogs->record->fileDialogs.last(), QStringLiteral("Save to File"));
    QByteArray sizes;
    // ImageMagick reads the file independently of the program. The "ico:" prefix names the format,
    // which the missing extension cannot.
    ASSERT_EQ(
        test::runTool(QStringLiteral("identify"),
                      {QStringLiteral("-format"), QStringLiteral("%wx%h,"), QStringLiteral("ico:") + saved},
                      &sizes),
        0);
    // The preview showed only the 32-pixel image, yet all three sizes of the group must be in the
    // file.
    EXPECT_EQ(QString::fromUtf8(sizes).trimmed(), QStringLiteral("16x16,32x32,48x48,"));
    const auto again = imaging::codecs::IconContainer::fromFile(saved);
    // The three sizes come back as one icon with three entries, not as three icons.
    ASSERT_EQ(again.count(), 1);
    EXPECT_EQ(again.entries(0).size(), 3u);
    EXPECT_EQ(again.draw(0), preview());
}

TEST_F(IconViewerPageTest, ASecondFileReplacesListCountAndLabelButNotThePreview) {
    openThroughDialog(fixture("icons64.exe"));
    clickIcon(1);
    const QImage clicked = preview();
    // A text file chosen through "All files" holds no icons.
    const QString notes = dir.filePath(QStringLiteral("notes.txt"));
    test::writeBytes(notes, "plain text, no icons here\n");
    openThroughDialog(notes);
    EXPECT_EQ(iconList()->count(), 0);
    EXPECT_EQ(text("iconCountLabel"), QStringLiteral("0"));
    EXPECT_EQ(text("iconFileLabel"), notes);
    // The index still belongs to the previewed icon, although the new list has no row 1.
    EXPECT_EQ(text("iconIndexLabel"), QStringLiteral("1"));
    EXPECT_EQ(preview(), clicked);
    // What is previewed is still what Save writes.
    const QString saved = dir.filePath(QStringLiteral("kept.ico"));
    dialogs->fileAnswers.push_back(saved);
    click("saveIconButton");
    // The list is empty at this point, so the saved icon can only come from the first file's
    // preview.
    EXPECT_EQ(imaging::codecs::IconContainer::fromFile(saved).draw(0), clicked);

    openThroughDialog(fixture("icons32.dll"));
    EXPECT_EQ(iconList()->count(), 3);
    EXPECT_EQ(text("iconFileLabel"), fixture("icons32.dll"));
    // Even a file that does hold icons leaves the preview alone until one of them is clicked.
    EXPECT_EQ(preview(), clicked);
}

} // namespace
} // namespace lumeno::view
