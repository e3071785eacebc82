/*
 * Drives an ExplorerPage, shown in a stack beside its two output pages, over a temporary folder of
 * files, and checks the list, the quick-info panel, the recorded dialogs and the disk. The fixture
 * fills the folder and wires the page's commands through a dispatcher; the tests then act by
 * selecting, clicking, typing or running commands. Folder listings and metadata reads finish later
 * than the action that starts them, so a test spins the event loop until the state it needs is
 * there. Answers to questions come from a queue, so they are pushed before the action that asks.
 */
#include "explorer/ExplorerPage.h"

#include "MetadataFixtures.h"
#include "controls/CommandDispatcher.h"
#include "controls/Tag.h"
#include "core/AppState.h"
#include "core/IniFile.h"
#include "explorer/EntryListModel.h"
#include "explorer/ExifProcess.h"
#include "explorer/ExifTablePage.h"
#include "explorer/MetadataSite.h"
#include "explorer/QuickInfoPanel.h"
#include "explorer/QuickInfoReads.h"
#include "explorer/ShellListView.h"
#include "explorer/ToolOutputPage.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFixtures.h"
#include "view/PreviewImage.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>

using namespace lumeno::explorer;
using lumeno::controls::Command;
using lumeno::core::AppState;
using lumeno::test::child;
using lumeno::test::ScriptedDialogs;

namespace {

using lumeno::test::spinUntil;

// A failed ASSERT returns from this helper only, not from the test calling it. WriteOnly
// truncates, so touching a picture that exists replaces it with the given bytes.
void touch(const QString& path, const QByteArray& bytes = "x") {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString writeScript(const QString& path, const QByteArray& body) {
    return lumeno::test::writePythonScript(path, body);
}

// One openFileRequested signal as received. The mode is the OpenMode cast to int: the tests see 0
// when a file is merely selected and 1 when it is opened.
struct OpenRequest {
    QString path;
    int mode;
};

class ExplorerPageTest : public ::testing::Test {
protected:
    // Leaves the page listing a folder of six visible entries with no file selected, so the first
    // selection in a test produces opened[0].
    void SetUp() override {
        dialogs = &ScriptedDialogs::install();
        state.exifToolPath = lumeno::test::exifToolInProgramFolder();
        folder = temp.filePath(QStringLiteral("my pictures"));
        // A folder with a dot in its name is listed among the files and has text in the extension
        // column, unlike the other two folders.
        QDir().mkpath(folder + QStringLiteral("/photos.2020"));
        QDir().mkpath(folder + QStringLiteral("/Documents"));
        QDir().mkpath(folder + QStringLiteral("/sub"));
        touch(folder + QStringLiteral("/README"));
        // On disk but not counted in the six captions awaited below, so a list that showed it
        // would already fail here.
        touch(folder + QStringLiteral("/.hidden"));
        touch(folder + QStringLiteral("/sub/inner.txt"));
        // The two pictures carry different models and ISO values, so the quick-info labels tell
        // which file they describe.
        lumeno::test::makeTaggedPicture(folder + QStringLiteral("/A.png"),
                                        {QStringLiteral("-Model=PNG Cam"), QStringLiteral("-ISO=800")});
        lumeno::test::makeTaggedPicture(folder + QStringLiteral("/b.JPG"),
                                        {QStringLiteral("-Model=JPEG Cam"), QStringLiteral("-ISO=200")});

        pages.addWidget(&page);
        pages.addWidget(page.exifPage());
        pages.addWidget(page.toolOutputPage());
        pages.resize(1100, 700);
        pages.show();
        QObject::connect(&page, &ExplorerPage::openFileRequested, &page,
                         [this](const QString& path, lumeno::controls::OpenMode mode) {
                             opened.push_back({path, static_cast<int>(mode)});
                         });
        fillExplorerRows();
        page.setTreePath(folder);
        // Listing the folder is not finished when setTreePath returns. The six are Documents,
        // README, sub, A.png, b.JPG and photos.2020; a fatal failure in SetUp keeps the test body
        // from running.
        ASSERT_TRUE(spinUntil([this] { return fileList()->captions().size() == 6; }))
            << fileList()->captions().join(QLatin1Char(',')).toStdString();
    }
    void TearDown() override {
        // A metadata read still running would outlive the test and its deletion.
        EXPECT_TRUE(spinUntil([] {
            // Plain event processing outside a running event loop does not carry out deleteLater,
            // so pending deletions are forced on each pass; otherwise an object waiting for its
            // deletion could keep the count above zero.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return lumeno::explorer::ExifProcess::alive() == 0;
        }));
        // Takes the scripted dialogs out again, so the next test starts by installing its own.
        lumeno::core::Dialogs::install(nullptr);
    }

    // The explorer's rows of the main window's command table, so the page's buttons and the list's
    // keys reach its commands through the dispatcher as they do in the window.
    void fillExplorerRows() {
        const std::pair<Command, int> styles[] = {{Command::IconsView, ShellListView::Icons},
                                                  {Command::SmallIconsView, ShellListView::SmallIcons},
                                                  {Command::ListView, ShellListView::List},
                                                  {Command::DetailsView, ShellListView::Details}};
        for (const auto& [command, style] : styles) {
            // The init capture is needed because C++17 does not let a lambda capture a structured
            // binding directly.
            commands.setHandler(command, [this, style = style] { page.showViewStyle(style); });
        }
        commands.setHandler(Command::OpenSelection, [this] { page.openSelectedFile(); });
        commands.setHandler(Command::ShowFileProperties, [this] { page.showSelectedFileProperties(); });
        commands.setHandler(Command::DeleteSelection, [this] { page.deleteSelectedFile(); });
        commands.setHandler(Command::RenameSelection, [this] { page.renameSelectedFile(); });
        commands.setHandler(Command::ShowExif, [this] { page.showSelectedFileExif(); });
        commands.setHandler(Command::ShowMediaInfo, [this] { page.showSelectedMediaInfo(); });
        // Opening with another program is not exercised here; the command only has to put the
        // pop-up away.
        commands.setHandler(Command::ShowOpenWith, [this] { page.hidePopupPanel(); });
        commands.setHandler(Command::RunCommandBarTool, [this] { page.runCommandBarTool(); });
        page.connectCommands(commands);
    }

    // Also takes a relative path such as "sub/inner.txt", since the name is simply appended after
    // a slash.
    QString at(const char* name) const { return folder + QLatin1Char('/') + QString::fromUtf8(name); }
    // Selects an entry and waits for the built-in quick-info read it starts (off this thread).
    void select(const char* name) {
        fileList()->selectPath(at(name));
        // This covers the built-in reader only. A read by the external tool, as for a PNG, may
        // still be running on return, so tests that need its result call waitForRead next.
        EXPECT_TRUE(spinUntil([this] { return !page.quickInfoReads().isBusy(); }));
    }
    // Waits for the next readFinished emitted after this call; one emitted earlier is missed and
    // the wait runs out. The signal's bool is ignored, so a read that failed ends the wait too.
    bool waitForRead() {
        bool done = false;
        auto connection =
            QObject::connect(page.metadata(), &MetadataSite::readFinished, [&done](bool) { done = true; });
        const bool ok = spinUntil([&done] { return done; });
        // The lambda holds a reference to the local flag, so it must be disconnected before this
        // function returns, or a later read would write to a dead variable.
        QObject::disconnect(connection);
        return ok;
    }

    ShellListView* fileList() const { return child<ShellListView>(page, "fileList"); }
    QFrame* popupPanel() const { return child<QFrame>(page, "popupPanel"); }
    // The middle of an entry's row in the shown view, in its viewport's coordinates.
    QPoint pointOf(const char* name) const {
        // Asked for anew on each call, because the shown view depends on the view style and a
        // point from one view means nothing in another.
        QAbstractItemView* view = fileList()->currentView();
        return view->visualRect(fileList()->model()->indexOf(at(name))).center();
    }
    // A right-button press and release on the shown view's viewport, as the user makes them.
    void rightClick(const QPoint& inViewport) {
        QTest::mouseClick(fileList()->currentView()->viewport(), Qt::RightButton, Qt::NoModifier, inViewport);
    }
    // A point of the viewport below every entry.
    QPoint emptySpace() const {
        // Five pixels in from the bottom right corner. This holds only while the entries leave
        // that corner free, which the test for empty space asserts before it clicks.
        QWidget* viewport = fileList()->currentView()->viewport();
        return QPoint(viewport->width() - 5, viewport->height() - 5);
    }
    void clickPopupButton(const char* name) {
        auto* button = child<QPushButton>(page, name);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }
    QString quickInfoText(const char* label) const { return child<QLabel>(page, label)->text(); }

    ScriptedDialogs* dialogs = nullptr;
    QTemporaryDir temp;
    QString folder;
    // Declared before the page, so it is destroyed after it. The stack becomes the parent of the
    // page, which is a member and not a heap object; destroyed first, the page detaches itself,
    // whereas the stack going first would try to delete it.
    QStackedWidget pages;
    // Must precede the page, which is constructed from it. Tests change its paths later and expect
    // the page to act on the new values.
    AppState state;
    lumeno::controls::CommandDispatcher commands;
    ExplorerPage page{state};
    std::vector<OpenRequest> opened;
};

} // namespace

TEST_F(ExplorerPageTest, ListsInTheProgramsOrderWithoutHiddenEntries) {
    // Names without a dot come first whether they are folders or files, so README stands between
    // Documents and sub. The dotted names follow with case folded, a before b before p, which puts
    // the folder photos.2020 last.
    EXPECT_EQ(fileList()->captions(),
              (QStringList{QStringLiteral("Documents"), QStringLiteral("README"), QStringLiteral("sub"),
                           QStringLiteral("A.png"), QStringLiteral("b.JPG"), QStringLiteral("photos.2020")}));
    // Size and extension columns.
    EntryListModel* model = fileList()->model();
    const QModelIndex readme = model->indexOf(at("README"));
    // touch wrote a single byte, and the unit is not changed for the singular.
    EXPECT_EQ(readme.siblingAtColumn(1).data().toString(), QStringLiteral("1 bytes"));
    // The extension is cut from the name alone, so a folder gets one as well.
    EXPECT_EQ(model->indexOf(at("photos.2020")).siblingAtColumn(2).data().toString(),
              QStringLiteral(".2020"));
    EXPECT_EQ(model->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Type"));
}

// The built-in reader handles JPEGs, so the labels are filled once select returns and no
// waitForRead is needed.
TEST_F(ExplorerPageTest, SelectingAJpegPreviewsItAndReadsExifBuiltIn) {
    select("b.JPG");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].path, at("b.JPG"));
    // Selecting asks for a preview, not for the image view.
    EXPECT_EQ(opened[0].mode, 0);
    EXPECT_EQ(quickInfoText("cameraLabel"), QStringLiteral("JPEG Cam"));
    EXPECT_EQ(quickInfoText("isoLabel"), QStringLiteral("ISO 200"));
}

// A PNG is read by the external tool, which reports through readFinished, hence the second wait
// after select.
TEST_F(ExplorerPageTest, SelectingAPngRunsTheToolForTheQuickPanel) {
    select("A.png");
    ASSERT_TRUE(waitForRead());
    EXPECT_EQ(quickInfoText("cameraLabel"), QStringLiteral("PNG Cam"));
    EXPECT_EQ(quickInfoText("isoLabel"), QStringLiteral("ISO 800"));
    EXPECT_EQ(quickInfoText("resolutionLabel"), QStringLiteral("64x48"));
    // A lower bound, because the number of rows depends on what the tool reports for the file.
    EXPECT_GE(page.exifTable()->topLevelItemCount(), 4);
    // The same read also leaves the tool's text on the output page, not just in the table.
    EXPECT_TRUE(page.toolOutput()->toPlainText().contains(QStringLiteral("PNG Cam")));
}

TEST_F(ExplorerPageTest, SelectingAFolderChangesNothing) {
    select("b.JPG");
    select("sub");
    // Still the one request made for the JPEG: selecting a folder asks for no preview, and the
    // labels go on describing the file selected before it.
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(quickInfoText("cameraLabel"), QStringLiteral("JPEG Cam"));
}

TEST_F(ExplorerPageTest, OverlappingReadsEndOnTheLatestSelection) {
    // A stand-in tool that answers slowly for the first file and quickly for the second.
    state.exifToolPath = writeScript(
        temp.filePath(QStringLiteral("slow tool")),
        "import sys, time\npath = sys.argv[-1]\ntime.sleep(1.5 if path.endswith('one.png') else 0.1)\n"
        "print('Camera Model Name'.ljust(32) + ': ' + path.split('/')[-1])\n");
    lumeno::test::makeTaggedPicture(at("one.png"), {});
    lumeno::test::makeTaggedPicture(at("two.png"), {});
    ASSERT_TRUE(spinUntil([this] { return fileList()->captions().size() == 8; }));
    // Both reads must report, the overtaken one too. Checking after only one would look at the
    // panel before the late answer for one.png had a chance to overwrite it.
    int finished = 0;
    QObject::connect(page.metadata(), &MetadataSite::readFinished, [&finished](bool) { ++finished; });
    select("one.png");
    // select does not wait for the tool, so this read starts while the first is still sleeping.
    select("two.png");
    ASSERT_TRUE(spinUntil([&finished] { return finished == 2; }));
    EXPECT_EQ(quickInfoText("cameraLabel"), QStringLiteral("two.png"));
    // One row, not two: the table holds the latest file's answer and not both answers together.
    ASSERT_EQ(page.exifTable()->topLevelItemCount(), 1);
    EXPECT_EQ(page.exifTable()->topLevelItem(0)->text(1), QStringLiteral("two.png"));
}

TEST_F(ExplorerPageTest, AMissingToolDoesNothingVisible) {
    select("b.JPG");
    // Changed only after the JPEG has filled the panel, so there is something visible that a
    // failed read could wrongly clear.
    state.exifToolPath = temp.filePath(QStringLiteral("no exiftool"));
    select("A.png");
    // readFinished is emitted even when the tool cannot be started; without it this wait would run
    // out.
    ASSERT_TRUE(waitForRead());
    EXPECT_EQ(quickInfoText("cameraLabel"), QStringLiteral("JPEG Cam"));
    EXPECT_TRUE(dialogs->record->messages.isEmpty());
}

TEST_F(ExplorerPageTest, ShowExifInformationFillsTheTablePage) {
    select("A.png");
    // The selection starts a read of its own. It has to end first, or the wait after the click
    // could be satisfied by its signal instead of that of the read the button starts.
    waitForRead();
    clickPopupButton("exifButton");
    EXPECT_EQ(pages.currentWidget(), page.exifPage()) << "the page is shown at once";
    ASSERT_TRUE(waitForRead());
    bool sawFileName = false;
    for (int i = 0; i < page.exifTable()->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = page.exifTable()->topLevelItem(i);
        // The table keeps the padding of the tool's output, so "File Name", 9 characters long, is
        // followed by 23 spaces to make 32.
        sawFileName |= row->text(0) == QStringLiteral("File Name").leftJustified(32) &&
                       row->text(1) == QStringLiteral("A.png");
    }
    EXPECT_TRUE(sawFileName);
}

TEST_F(ExplorerPageTest, DoubleClickEntersFoldersOnlyAndOpenOpensFiles) {
    select("b.JPG");
    // With a file selected this does nothing; the root is compared to show that the list did not
    // move.
    page.enterSelectedFolder();
    EXPECT_EQ(fileList()->root(), folder);
    clickPopupButton("openSelectionButton");
    // The first request is the preview from selecting, the second comes from the button.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].mode, 1);
    select("sub");
    page.enterSelectedFolder();
    EXPECT_EQ(fileList()->root(), at("sub"));
    EXPECT_EQ(page.treePath(), folder) << "the tree does not move";
}

TEST_F(ExplorerPageTest, DeleteAnsweredNoKeepsTheFileAndYesDeletesIt) {
    select("sub");
    page.enterSelectedFolder();
    // Only inner.txt is in there, so a single caption means the list has finished changing
    // folders.
    ASSERT_TRUE(spinUntil([this] { return fileList()->captions().size() == 1; }));
    fileList()->selectPath(at("sub/inner.txt"));
    dialogs->answers.push_back(lumeno::core::Dialogs::Answer::No);
    commands.run(Command::DeleteSelection);
    // The record grows over the whole test, so this exact comparison works only for the first
    // question.
    EXPECT_EQ(dialogs->record->questions, QStringList{QStringLiteral("Remove File?")});
    EXPECT_TRUE(QFile::exists(at("sub/inner.txt")));
    EXPECT_EQ(fileList()->root(), folder) << "the list goes back to the tree's folder";

    select("README");
    dialogs->answers.push_back(lumeno::core::Dialogs::Answer::Yes);
    commands.run(Command::DeleteSelection);
    EXPECT_FALSE(QFile::exists(at("README")));
    EXPECT_TRUE(spinUntil([this] { return !fileList()->captions().contains(QStringLiteral("README")); }));

    select("Documents");
    dialogs->answers.push_back(lumeno::core::Dialogs::Answer::Yes);
    commands.run(Command::DeleteSelection);
    EXPECT_TRUE(QFileInfo(at("Documents")).isDir()) << "folders are not deleted";
    // Counted over the whole test, so this also shows that the two deletions before it gave no
    // message.
    EXPECT_EQ(dialogs->record->messages.size(), 1) << "and the user is told";
}

// Runs three ways of answering against the same README. The case that deletes it comes last,
// because the ones before need the file to survive.
TEST_F(ExplorerPageTest, DeleteAsksWithNoAsTheDefaultAndOnlyYesDeletes) {
    using lumeno::core::Dialogs;
    // A key pressed on the real question box, or the scripted answer where the key is 0.
    const struct {
        const char* how;
        // Where this is not 0 the key is pressed on the question box and the answer field is not
        // used to reply.
        int key;
        Dialogs::Answer answer;
        bool removed;
    } cases[] = {
        {"Delete, then Return", Qt::Key_Return, Dialogs::Answer::No, false},
        {"Delete, then Esc", Qt::Key_Escape, Dialogs::Answer::No, false},
        {"Delete, then Yes", 0, Dialogs::Answer::Yes, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        select("README");
        if (c.key != 0) {
            dialogs->questionKeys.push_back(static_cast<Qt::Key>(c.key));
        } else {
            dialogs->answers.push_back(c.answer);
        }
        // The question is asked and answered within this call, so the key or the answer has to be
        // queued before it, and the file can be checked straight after.
        QTest::keyClick(fileList()->currentView(), Qt::Key_Delete);
        EXPECT_EQ(QFile::exists(at("README")), !c.removed);
        // Stops the test when nothing was asked, since back() on an empty container is undefined.
        ASSERT_FALSE(dialogs->record->asked.empty());
        const Dialogs::Question& asked = dialogs->record->asked.back();
        EXPECT_EQ(asked.title, QStringLiteral("Remove File"));
        EXPECT_EQ(asked.text, QStringLiteral("Remove File?"));
        EXPECT_EQ(asked.informativeText, QStringLiteral("README"));
        EXPECT_EQ(asked.defaultAnswer, Dialogs::Answer::No);
        EXPECT_EQ(asked.escapeAnswer, Dialogs::Answer::No);
    }
    // One question per case, including the two where a key closed the box.
    EXPECT_EQ(dialogs->record->asked.size(), 3u);
}

TEST_F(ExplorerPageTest, WithTheTrashSettingOnADeletedFileGoesToTheTrash) {
    // Lives to the end of the test, because the checks below look up the trashed file and its info
    // through it.
    const lumeno::test::TemporaryDataHome data;
    state.cfgFile = temp.filePath(QStringLiteral("Lumeno2.cfg"));
    // Written to the file named in the AppState before Delete is pressed, so the deletion finds
    // the setting.
    lumeno::core::IniWriteBool(QStringLiteral("Settings"), QStringLiteral("MoveDeletedFilesToTrash"), true,
                               state.cfgFile);
    select("README");
    dialogs->answers.push_back(lumeno::core::Dialogs::Answer::Yes);
    QTest::keyClick(fileList()->currentView(), Qt::Key_Delete);
    EXPECT_FALSE(QFile::exists(at("README")));
    // The content is compared as well, to show that the file was moved there and not just
    // recreated by name.
    EXPECT_EQ(lumeno::test::readBytes(data.trashedFile(QStringLiteral("README"))), QByteArray("x"));
    // The desktop trash keeps an info record for each trashed file, apart from the file itself.
    EXPECT_TRUE(QFile::exists(data.trashInfo(QStringLiteral("README"))));
    ASSERT_EQ(dialogs->record->asked.size(), 1u);
    EXPECT_EQ(dialogs->record->asked[0].text, QStringLiteral("Remove File?"));
    // With the trash in use the file's name is followed by a line break and further text; without
    // it the name stands alone.
    EXPECT_TRUE(dialogs->record->asked[0].informativeText.startsWith(QStringLiteral("README\n")));
    EXPECT_TRUE(dialogs->record->asked[0].informativeText.contains(QStringLiteral("trash")));
    EXPECT_TRUE(dialogs->record->messages.isEmpty());
}

TEST_F(ExplorerPageTest, SeveralSelectedFilesAreDeletedAfterOneQuestion) {
    QAbstractItemView* view = fileList()->currentView();
    // Uses the position of the row at the time of the click, since rows move when files are
    // deleted and created between the cases.
    const auto click = [this, view](const char* name, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, pointOf(name));
    };
    // Folders in a selection stay: only files are counted and deleted.
    const struct {
        const char* how;
        std::function<void()> choose;
        QStringList removed;
    } cases[] = {
        {"Ctrl+click",
         [&] {
             click("README", Qt::NoModifier);
             click("b.JPG", Qt::ControlModifier);
         },
         {"README", "b.JPG"}},
        {"Shift+click",
         [&] {
             click("A.png", Qt::NoModifier);
             // The range covers A.png, b.JPG and the folder photos.2020. Three entries are
             // selected but two are files, so the question says "2 files".
             click("photos.2020", Qt::ShiftModifier);
         },
         {"A.png", "b.JPG"}},
        {"Ctrl+A",
         [&] {
             click("sub", Qt::NoModifier);
             // Selects all six entries, three of them files.
             QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
         },
         {"README", "A.png", "b.JPG"}},
    };
    const QStringList files{"README", "A.png", "b.JPG"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Brings back what the previous case deleted. The pictures become one-byte files, which is
        // enough here as only their names matter.
        for (const QString& name : files) {
            touch(folder + QLatin1Char('/') + name);
        }
        // The rows must be back before the clicks, which are aimed at where each entry is drawn.
        ASSERT_TRUE(spinUntil([this] { return fileList()->captions().size() == 6; }));
        // Emptied so that asked[0] and the count of one refer to this case only.
        dialogs->record->asked.clear();
        c.choose();
        dialogs->answers.push_back(lumeno::core::Dialogs::Answer::Yes);
        QTest::keyClick(view, Qt::Key_Delete);
        ASSERT_EQ(dialogs->record->asked.size(), 1u);
        EXPECT_EQ(dialogs->record->asked[0].text, QStringLiteral("Remove File?"));
        // Several files are announced by their number, where a single file is announced by its
        // name.
        EXPECT_EQ(dialogs->record->asked[0].informativeText,
                  QStringLiteral("%1 files").arg(c.removed.size()));
        for (const QString& name : files) {
            EXPECT_EQ(QFile::exists(folder + QLatin1Char('/') + name), !c.removed.contains(name))
                << name.toStdString();
        }
        for (const char* kept : {"Documents", "sub", "photos.2020"}) {
            EXPECT_TRUE(QFileInfo(at(kept)).isDir()) << kept;
        }
    }
    EXPECT_TRUE(dialogs->record->messages.isEmpty());
}

// Checks the three forms in which one copy is offered: a list of URLs, the format file managers
// use, and plain text.
TEST_F(ExplorerPageTest, CopyPutsTheSelectedFilesOnTheClipboard) {
    QAbstractItemView* view = fileList()->currentView();
    const struct {
        const char* how;
        std::function<void()> choose;
        QStringList names;
    } cases[] = {
        {"one file", [this] { select("A.png"); }, {"A.png"}},
        {"Ctrl+click",
         [this, view] {
             QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, pointOf("README"));
             QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, pointOf("b.JPG"));
         },
         {"README", "b.JPG"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Keeps the previous case's content from passing for this one's.
        QApplication::clipboard()->clear();
        c.choose();
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        ASSERT_NE(copied, nullptr);
        QList<QUrl> urls;
        // The file manager format starts with the operation, then has one URL per line with no
        // line break at the end: copy, then README's URL, then b.JPG's.
        QStringList pasted{QStringLiteral("copy")};
        for (const QString& name : c.names) {
            urls << QUrl::fromLocalFile(folder + QLatin1Char('/') + name);
            // Fully encoded, so the space in the folder "my pictures" appears as %20.
            pasted << urls.back().toString(QUrl::FullyEncoded);
        }
        EXPECT_EQ(copied->urls(), urls);
        // File managers paste what they find there as files; a text field gets the names.
        EXPECT_EQ(QString::fromUtf8(copied->data(QStringLiteral("x-special/gnome-copied-files"))),
                  pasted.join(QLatin1Char('\n')));
        // The text form has the bare names, without the folder.
        EXPECT_EQ(copied->text(), c.names.join(QLatin1Char('\n')));
    }
}

TEST_F(ExplorerPageTest, RenameRefusesSeparatorsAndTakenNamesAndTellsTheUser) {
    // From the listed folder this name would lead to the temporary folder above it, which is where
    // the check below looks for the file.
    page.renameFile(at("README"), QStringLiteral("../escaped"));
    EXPECT_TRUE(QFile::exists(at("README")));
    EXPECT_FALSE(QFile::exists(temp.filePath(QStringLiteral("escaped"))));
    // A.png exists already, so the rename is refused and neither file is replaced.
    page.renameFile(at("README"), QStringLiteral("A.png"));
    EXPECT_TRUE(QFile::exists(at("README")));
    // One message for each refusal.
    EXPECT_EQ(dialogs->record->messages.size(), 2);

    page.renameFile(at("README"), QStringLiteral("README.txt"));
    EXPECT_TRUE(QFile::exists(at("README.txt")));
    EXPECT_TRUE(spinUntil([this] { return fileList()->captions().contains(QStringLiteral("README.txt")); }));
}

TEST_F(ExplorerPageTest, RenameThroughTheInPlaceEditor) {
    select("README");
    commands.run(Command::RenameSelection);
    QAbstractItemView* view = fileList()->currentView();
    // The editor is found as a child of the view; a null result means that no editing was started.
    auto* editor = view->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr) << "an in-place editor is open";
    // The other rows keep their white text on the dark list, and the edit box is light on dark.
    EXPECT_EQ(fileList()->palette().color(QPalette::Text), QColor(Qt::white));
    // Lightness runs from 0 to 255, so these bounds ask for clearly light text on a clearly dark
    // box without fixing the exact colours.
    EXPECT_GT(editor->palette().color(QPalette::Text).lightness(), 200);
    EXPECT_LT(editor->palette().color(QPalette::Base).lightness(), 60);
    editor->setText(QStringLiteral("NOTES"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Sent straight to the editor, so the test does not depend on which widget has the keyboard
    // focus.
    QApplication::sendEvent(editor, &enter);
    // The rename need not be done when the key event returns, so the file is awaited for up to 5
    // seconds.
    EXPECT_TRUE(spinUntil([this] { return QFile::exists(at("NOTES")); }, 5000));
    // Checked again once the editor has closed, because closing it must not leave the list with
    // altered colours.
    EXPECT_EQ(fileList()->palette().color(QPalette::Text), QColor(Qt::white));
}

TEST_F(ExplorerPageTest, AltShowsThePopupPanelOnlyWithASelection) {
    QAbstractItemView* view = fileList()->currentView();
    QKeyEvent alt(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    // Nothing is selected yet, so the key must not open the panel.
    QApplication::sendEvent(view, &alt);
    EXPECT_FALSE(popupPanel()->isVisible());
    select("A.png");
    QApplication::sendEvent(view, &alt);
    ASSERT_TRUE(popupPanel()->isVisible());
    // Opened by key there is no pointer position, so the panel goes 20 pixels in from the list's
    // corner. The point is mapped to the browser widget, the coordinates the panel's position is
    // given in.
    EXPECT_EQ(popupPanel()->pos(), fileList()->mapTo(child<QWidget>(page, "browser"), QPoint(20, 20)));
    EXPECT_EQ(popupPanel()->width(), 242);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // Any movement over the list closes the panel, so the event goes to the viewport, where the
    // view receives its mouse input.
    QApplication::sendEvent(view->viewport(), &move);
    EXPECT_FALSE(popupPanel()->isVisible());
}

TEST_F(ExplorerPageTest, RightClickSelectsTheEntryUnderThePointerBeforeDeleting) {
    state.exifToolPath.clear(); // no metadata reads outliving the files deleted here
    for (int style : {ShellListView::Icons, ShellListView::Details}) {
        SCOPED_TRACE(style);
        // Switches the shown view, so the positions and selections below are taken from the new
        // one.
        fileList()->setViewStyle(style);
        // The file deleted in the first round stays away, so the second uses another pair: README
        // goes in the icons view, then A.png in the details view while b.JPG is kept.
        const char* kept = style == ShellListView::Icons ? "A.png" : "b.JPG";
        const char* removed = style == ShellListView::Icons ? "README" : "A.png";
        select(kept);
        ASSERT_EQ(fileList()->singleSelection(), at(kept));
        // The pointer is over a different entry than the selected one; if the click left the
        // selection alone, the Delete button would remove the wrong file.
        rightClick(pointOf(removed));
        EXPECT_EQ(fileList()->singleSelection(), at(removed));
        ASSERT_TRUE(popupPanel()->isVisible());

        dialogs->answers.push_back(lumeno::core::Dialogs::Answer::Yes);
        clickPopupButton("popupDeleteButton");
        EXPECT_FALSE(QFile::exists(at(removed)));
        EXPECT_TRUE(QFile::exists(at(kept)));
        const QString caption = QFileInfo(at(removed)).fileName();
        ASSERT_TRUE(spinUntil([&] {
            // Five entries are left after the icons round and four after the details round.
            // Waiting for this keeps the next round from aiming at rows that are about to move.
            return fileList()->captions().size() == 6 - (style == ShellListView::Icons ? 1 : 2) &&
                   !fileList()->captions().contains(caption);
        }));
    }
    EXPECT_EQ(dialogs->record->questions.size(), 2);
}

TEST_F(ExplorerPageTest, RightClickOnEmptySpaceClearsTheSelectionSoDeleteAndRenameDoNothing) {
    state.exifToolPath.clear(); // no metadata reads outliving the files deleted here
    for (int style : {ShellListView::Icons, ShellListView::Details}) {
        SCOPED_TRACE(style);
        fileList()->setViewStyle(style);
        select("README");
        // A precondition: if an entry lay under this point, the click would select it and the test
        // would prove nothing.
        ASSERT_FALSE(fileList()->currentView()->indexAt(emptySpace()).isValid());
        rightClick(emptySpace());
        EXPECT_TRUE(fileList()->selectedPaths().isEmpty());
        ASSERT_TRUE(popupPanel()->isVisible()) << "the pop-up still appears";

        // Queued although no question is expected: if one were asked, it would be answered Yes,
        // and the checks on the questions and on README would show it.
        dialogs->answers.push_back(lumeno::core::Dialogs::Answer::Yes);
        clickPopupButton("popupDeleteButton");
        clickPopupButton("popupRenameButton");
        EXPECT_TRUE(dialogs->record->questions.isEmpty()) << "no confirmation is asked";
        EXPECT_TRUE(QFile::exists(at("README")));
        EXPECT_EQ(fileList()->currentView()->findChild<QLineEdit*>(), nullptr) << "no in-place editor";
        // The answer was not used, so it is removed before the next round.
        dialogs->answers.clear();
    }
}

TEST_F(ExplorerPageTest, RightClickSelectsTheEntryRenamedFromThePopup) {
    state.exifToolPath.clear(); // no metadata reads outliving the files deleted here
    select("A.png");
    rightClick(pointOf("README"));
    ASSERT_EQ(fileList()->singleSelection(), at("README"));
    clickPopupButton("popupRenameButton");
    auto* editor = fileList()->currentView()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // Shows that the editor opened on the entry under the pointer and not on A.png, which was
    // selected before.
    EXPECT_EQ(editor->text(), QStringLiteral("README"));
    editor->setText(QStringLiteral("NOTES"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    EXPECT_TRUE(spinUntil([this] { return QFile::exists(at("NOTES")); }, 5000));
    EXPECT_TRUE(QFile::exists(at("A.png")));
}

TEST_F(ExplorerPageTest, CommandBarPassesTheParameterTextAsOneArgument) {
    // Prints its arguments joined by a bar, so one argument gives "two words" while splitting at
    // the space would give "two|words".
    const QString echo = writeScript(temp.filePath(QStringLiteral("echo tool")),
                                     "import sys\nprint('|'.join(sys.argv[1:]))\n");
    // The last field decides what running does: with false the program is started, with true its
    // text is only shown in a message.
    page.setCommandBarTools({{QStringLiteral("Echo"), echo, false},
                             {QStringLiteral("Shell"), QStringLiteral("/bin/tool"), true}});
    child<QLineEdit>(page, "toolParametersEdit")->setText(QStringLiteral("two words"));
    child<QComboBox>(page, "toolBox")->setCurrentIndex(0);
    child<QPushButton>(page, "runToolButton")->click();
    // The whole output is compared, including the line break that print adds, and it arrives only
    // after the process has run.
    EXPECT_TRUE(spinUntil([this] {
        return page.toolOutput()->toPlainText() == QStringLiteral("two words\n");
    })) << page.toolOutput()->toPlainText().toStdString();

    child<QComboBox>(page, "toolBox")->setCurrentIndex(1);
    child<QPushButton>(page, "runToolButton")->click();
    EXPECT_EQ(dialogs->record->messages, QStringList{QStringLiteral("/bin/tool")}) << "shown, not run";
}

TEST_F(ExplorerPageTest, CommandBarPassesAnEmptyParameterAndRunsInTheHomeFolder) {
    // The tree has no top folder of its own, so tools run in the user's home folder.
    const QString where =
        writeScript(temp.filePath(QStringLiteral("where")),
                    "import os, sys\nprint(len(sys.argv) - 1, repr(sys.argv[1:]), os.getcwd())\n");
    page.setCommandBarTools({{QStringLiteral("Where"), where, false}});
    // An empty field still passes one argument, the empty one. Quotes and spaces are not
    // interpreted, so -a "b c" arrives as a single argument with its quotes.
    for (const auto& [typed, received] : {std::pair{"", "['']"}, std::pair{"-a \"b c\"", "['-a \"b c\"']"}}) {
        child<QLineEdit>(page, "toolParametersEdit")->setText(QString::fromUtf8(typed));
        child<QPushButton>(page, "runToolButton")->click();
        // Both values go into one arg call, which fills the places together, so a percent sign in
        // the first value cannot be taken for a place.
        const QString expected =
            QStringLiteral("1 %1 %2\n").arg(QString::fromUtf8(received), QDir::homePath());
        // The text must equal this run's line alone, so the second run also shows that the output
        // of the first was replaced and not added to.
        EXPECT_TRUE(spinUntil([&] { return page.toolOutput()->toPlainText() == expected; }))
            << page.toolOutput()->toPlainText().toStdString();
    }
}

TEST_F(ExplorerPageTest, ViewStylesByTag) {
    // Sends a command the way a button does: the dispatcher gets only the sender, and the tag on
    // it selects the command. The button need not be on the page.
    const auto dispatchTag = [this](int tag) {
        QPushButton sender;
        lumeno::controls::setTag(&sender, tag);
        commands.dispatch(&sender);
    };
    // The list starts in style 1, so beginning with 2 and ending with 1 makes each step a real
    // change.
    for (int tag : {2, 3, 4, 1}) {
        dispatchTag(tag);
        EXPECT_EQ(fileList()->viewStyle(), tag);
    }
    dispatchTag(4);
    EXPECT_EQ(fileList()->currentView()->objectName(), QStringLiteral("fileListDetails"));
}

TEST_F(ExplorerPageTest, KeysInTheListOpenEnterRenameDeleteAndGoUp) {
    state.exifToolPath.clear(); // no metadata reads outliving the files deleted here
    QAbstractItemView* view = fileList()->currentView();

    // Enter: a picture opens in the image view, a folder is entered.
    select("b.JPG");
    QTest::keyClick(view, Qt::Key_Return);
    // Selecting gave the first request, the preview; Return gave the second, with mode 1 for the
    // image view.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].path, at("b.JPG"));
    EXPECT_EQ(opened[1].mode, 1);
    select("sub");
    // The keypad's Enter is a different key code from Return, so it is tried separately.
    QTest::keyClick(view, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(fileList()->root(), at("sub"));

    // Backspace: up to the parent, the folder just left selected; the tree stays.
    QTest::keyClick(view, Qt::Key_Backspace);
    EXPECT_EQ(fileList()->root(), folder);
    // Selecting the folder just left lets the user go back in with Enter.
    EXPECT_EQ(fileList()->singleSelection(), at("sub"));
    EXPECT_EQ(page.treePath(), folder);

    // F2: the name opens for editing; Escape leaves it as it was.
    select("README");
    QTest::keyClick(view, Qt::Key_F2);
    auto* editor = view->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr) << "an in-place editor is open";
    EXPECT_EQ(editor->text(), QStringLiteral("README"));
    // Goes to the editor and not to the view, since the editor has to cancel the edit.
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_TRUE(QFile::exists(at("README")));

    // Delete: the same confirmation as the Delete command; No keeps the file, Yes deletes it.
    select("README");
    // Both answers go through the same key press, so the file's survival depends on the answer
    // alone.
    dialogs->answers.push_back(lumeno::core::Dialogs::Answer::No);
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_TRUE(QFile::exists(at("README")));
    select("README");
    dialogs->answers.push_back(lumeno::core::Dialogs::Answer::Yes);
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_FALSE(QFile::exists(at("README")));
    EXPECT_EQ(dialogs->record->questions,
              (QStringList{QStringLiteral("Remove File?"), QStringLiteral("Remove File?")}));
}

TEST_F(ExplorerPageTest, PreviewAndQuickInfoAreClearedWhenTheirFileLeavesTheList) {
    state.exifToolPath.clear(); // JPEGs only: the built-in reader fills the panel at once
    // The main window's loader puts the picture into the preview; here the toolkit reads it.
    QObject::connect(&page, &ExplorerPage::openFileRequested, &page,
                     [this](const QString& path, lumeno::controls::OpenMode mode) {
                         const QImage picture(path);
                         if (mode == lumeno::controls::OpenMode::Preview && !picture.isNull()) {
                             page.previewImage()->setPicture(picture);
                             // Tells the page which file the picture belongs to; without the path
                             // it could not know that this file has left the list.
                             page.previewShown(path);
                         }
                     });
    const struct {
        const char* name;
        // One way for the shown file to leave the list: deletion by key, renaming, entering
        // another folder, or removal behind the page's back.
        std::function<void()> takeAway;
    } cases[] = {
        {"deleted.jpg",
         [this] {
             dialogs->answers.push_back(lumeno::core::Dialogs::Answer::Yes);
             QTest::keyClick(fileList()->currentView(), Qt::Key_Delete);
         }},
        {"renamed.jpg", [this] { page.renameFile(at("renamed.jpg"), QStringLiteral("x.jpg")); }},
        {"left behind.jpg",
         [this] {
             select("sub");
             QTest::keyClick(fileList()->currentView(), Qt::Key_Return);
         }},
        {"removed outside.jpg", [this] { QFile::remove(at("removed outside.jpg")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        page.setTreePath(folder);
        // Entering sub moved the list but not the tree, so the list is put back by its own call as
        // well.
        fileList()->setRoot(folder);
        lumeno::test::makeTaggedPicture(at(c.name), {QStringLiteral("-Model=Stale Cam")});
        const QString caption = QString::fromUtf8(c.name);
        ASSERT_TRUE(spinUntil([&] { return fileList()->captions().contains(caption); }));
        select(c.name);
        // The picture and the labels must be filled before the file is taken away, or finding them
        // empty afterwards would mean nothing.
        ASSERT_FALSE(page.previewImage()->picture().isNull());
        ASSERT_EQ(quickInfoText("cameraLabel"), QStringLiteral("Stale Cam"));
        // Filled by hand so that its clearing can be seen.
        page.pictureKindLabel()->setText(QStringLiteral("RGB"));

        c.takeAway();
        // Awaited, because a removal made outside the page is noticed only when the folder's
        // change comes in.
        EXPECT_TRUE(spinUntil([&] { return page.previewImage()->picture().isNull(); }));
        EXPECT_EQ(quickInfoText("cameraLabel"), QString());
        EXPECT_EQ(quickInfoText("resolutionLabel"), QString());
        EXPECT_EQ(page.pictureKindLabel()->text(), QString());
    }

    // Another file of the folder going leaves them describing theirs.
    page.setTreePath(folder);
    fileList()->setRoot(folder);
    select("b.JPG");
    ASSERT_FALSE(page.previewImage()->picture().isNull());
    // Removed on disk, not through the page, so the list has to pick the change up itself while
    // b.JPG stays selected.
    ASSERT_TRUE(QFile::remove(at("A.png")));
    ASSERT_TRUE(spinUntil([this] { return !fileList()->captions().contains(QStringLiteral("A.png")); }));
    EXPECT_FALSE(page.previewImage()->picture().isNull());
    // The list's row edit may read the panel's file again, off this thread.
    EXPECT_TRUE(spinUntil([this] { return quickInfoText("cameraLabel") == QStringLiteral("JPEG Cam"); }))
        << quickInfoText("cameraLabel").toStdString();
}

TEST_F(ExplorerPageTest, TheViewStyleButtonInUseIsMarked) {
    // In the order of the style numbers, which start at 1 with large icons, so style n belongs to
    // buttons[n - 1]; Details, 4, is at index 3.
    const char* buttons[] = {"iconsButton", "smallIconsButton", "listButton", "detailsButton"};
    // Returns all the checked buttons, so the comparisons below also fail when two are marked at
    // once.
    const auto checkedButtons = [&] {
        QStringList names;
        for (const char* name : buttons) {
            if (child<QPushButton>(page, name)->isChecked()) {
                names << QString::fromLatin1(name);
            }
        }
        return names;
    };
    EXPECT_EQ(checkedButtons(), QStringList{QStringLiteral("iconsButton")})
        << "the list starts in large icons";
    // Icons comes twice on purpose: clicking the button already in use must leave it marked and
    // not switch it off.
    for (int style : {ShellListView::Details, ShellListView::List, ShellListView::SmallIcons,
                      ShellListView::Icons, ShellListView::Icons}) {
        auto* button = child<QPushButton>(page, buttons[style - 1]);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        EXPECT_EQ(fileList()->viewStyle(), style);
        EXPECT_EQ(checkedButtons(), QStringList{QString::fromLatin1(buttons[style - 1])});
    }
    commands.run(Command::ListView); // the main window's dispatch reaches the same place
    EXPECT_EQ(checkedButtons(), QStringList{QStringLiteral("listButton")});
}

TEST_F(ExplorerPageTest, SmallIconsShowEveryNameWholeWithoutOverlaps) {
    // A long name and a very short one, so that widths fitted to a single typical name would cut
    // off one or let neighbours overlap.
    touch(at("a rather long name for a picture of the harbour at dusk.jpg"));
    touch(at("x.txt"));
    // The six entries from the fixture and the two just made.
    ASSERT_TRUE(spinUntil([this] { return fileList()->captions().size() == 8; }));
    QTest::mouseClick(child<QPushButton>(page, "smallIconsButton"), Qt::LeftButton);
    QAbstractItemView* view = fileList()->currentView();
    QApplication::processEvents(); // the view lays its entries out
    // Rows are counted below the view's own root, since the list shows one folder of the model and
    // not its top.
    const QModelIndex root = view->rootIndex();
    std::vector<QRect> rects;
    for (int row = 0; row < view->model()->rowCount(root); ++row) {
        const QModelIndex index = view->model()->index(row, 0, root);
        const QRect rect = view->visualRect(index);
        const QString name = index.data().toString();
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(rect.isValid());
        // Icon, gap and the whole name in one line.
        EXPECT_GE(rect.width(), view->iconSize().width() + view->fontMetrics().horizontalAdvance(name));
        EXPECT_LE(rect.height(), 2 * view->fontMetrics().height()) << "one line per entry";
        // Comparing with all earlier entries covers every pair, 28 for eight entries, and not only
        // neighbours in the list.
        for (const QRect& earlier : rects) {
            EXPECT_FALSE(rect.intersects(earlier));
        }
        rects.push_back(rect);
    }
    // Shows that the loop saw all the entries; with no rows the checks inside it would pass
    // without testing anything.
    EXPECT_EQ(rects.size(), 8u);
}
