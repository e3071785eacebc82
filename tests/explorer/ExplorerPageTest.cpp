#include "explorer/EntryListModel.h"
#include "explorer/ExifTablePage.h"
#include "explorer/ExplorerPage.h"
#include "explorer/MetadataSite.h"
#include "explorer/QuickInfoPanel.h"
#include "explorer/ShellListView.h"
#include "explorer/ToolOutputPage.h"

#include "core/AppState.h"
#include "support/ScriptedDialogs.h"

#include "MetadataFixtures.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "support/TestFixtures.h"

#include <gtest/gtest.h>

using namespace lumeno::explorer;
using lumeno::core::AppState;
using lumeno::test::ScriptedDialogs;

namespace {

using lumeno::test::spinUntil;

void touch(const QString& path, const QByteArray& bytes = "x") {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString writeScript(const QString& path, const QByteArray& body) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/usr/bin/python3\n" + body);
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

struct OpenRequest {
    QString path;
    int mode;
};

class ExplorerPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialogs = &ScriptedDialogs::install();
        state.exifToolPath = lumeno::test::exifToolInProgramFolder();
        folder = temp.filePath(QStringLiteral("my pictures"));
        QDir().mkpath(folder + QStringLiteral("/photos.2020"));
        QDir().mkpath(folder + QStringLiteral("/Documents"));
        QDir().mkpath(folder + QStringLiteral("/sub"));
        touch(folder + QStringLiteral("/README"));
        touch(folder + QStringLiteral("/.hidden"));
        touch(folder + QStringLiteral("/sub/inner.txt"));
        lumeno::test::makeTaggedPicture(folder + QStringLiteral("/A.png"),
                                        {QStringLiteral("-Model=PNG Cam"), QStringLiteral("-ISO=800")});
        lumeno::test::makeTaggedPicture(folder + QStringLiteral("/b.JPG"),
                                        {QStringLiteral("-Model=JPEG Cam"), QStringLiteral("-ISO=200")});

        pages.addWidget(&page);
        pages.addWidget(page.TS_Exif);
        pages.addWidget(page.TabSheet2);
        pages.resize(1100, 700);
        pages.show();
        QObject::connect(&page, &ExplorerPage::openFileRequested, &page,
                         [this](const QString& path, int mode) { opened.push_back({path, mode}); });
        page.setTreePath(folder);
        ASSERT_TRUE(spinUntil([this] { return page.ShellListView1->captions().size() == 6; }))
            << page.ShellListView1->captions().join(QLatin1Char(',')).toStdString();
    }
    void TearDown() override {
        lumeno::core::Dialogs::install(nullptr);
    }

    QString at(const char* name) const { return folder + QLatin1Char('/') + QString::fromUtf8(name); }
    void select(const char* name) { page.ShellListView1->selectPath(at(name)); }
    bool waitForRead() {
        bool done = false;
        auto connection = QObject::connect(page.metadata, &MetadataSite::readFinished, [&done](bool) { done = true; });
        const bool ok = spinUntil([&done] { return done; });
        QObject::disconnect(connection);
        return ok;
    }

    ScriptedDialogs* dialogs = nullptr;
    QTemporaryDir temp;
    QString folder;
    QStackedWidget pages;
    AppState state;
    ExplorerPage page{state};
    std::vector<OpenRequest> opened;
};

} // namespace

TEST_F(ExplorerPageTest, ListsInTheProgramsOrderWithoutHiddenEntries) {
    EXPECT_EQ(page.ShellListView1->captions(),
              (QStringList{QStringLiteral("Documents"), QStringLiteral("README"), QStringLiteral("sub"),
                           QStringLiteral("A.png"), QStringLiteral("b.JPG"), QStringLiteral("photos.2020")}));
    // Size and extension columns.
    EntryListModel* model = page.ShellListView1->model();
    const QModelIndex readme = model->indexOf(at("README"));
    EXPECT_EQ(readme.siblingAtColumn(1).data().toString(), QStringLiteral("1 bytes"));
    EXPECT_EQ(model->indexOf(at("photos.2020")).siblingAtColumn(2).data().toString(), QStringLiteral(".2020"));
    EXPECT_EQ(model->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Type"));
}

TEST_F(ExplorerPageTest, SelectingAJpegPreviewsItAndReadsExifBuiltIn) {
    select("b.JPG");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].path, at("b.JPG"));
    EXPECT_EQ(opened[0].mode, 0);
    EXPECT_EQ(page.Panel9->Exif_Lbl_Camera->text(), QStringLiteral("JPEG Cam"));
    EXPECT_EQ(page.Panel9->Exif_Lbl_Iso->text(), QStringLiteral("ISO 200"));
}

TEST_F(ExplorerPageTest, SelectingAPngRunsTheToolForTheQuickPanel) {
    select("A.png");
    ASSERT_TRUE(waitForRead());
    EXPECT_EQ(page.Panel9->Exif_Lbl_Camera->text(), QStringLiteral("PNG Cam"));
    EXPECT_EQ(page.Panel9->Exif_Lbl_Iso->text(), QStringLiteral("ISO 800"));
    EXPECT_EQ(page.Panel9->Exif_LBL_Res->text(), QStringLiteral("64x48"));
    EXPECT_GE(page.TS_Exif->LV_ExifInfo->topLevelItemCount(), 4);
    EXPECT_TRUE(page.TabSheet2->Memo1->toPlainText().contains(QStringLiteral("PNG Cam")));
}

TEST_F(ExplorerPageTest, SelectingAFolderChangesNothing) {
    select("b.JPG");
    select("sub");
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(page.Panel9->Exif_Lbl_Camera->text(), QStringLiteral("JPEG Cam"));
}

TEST_F(ExplorerPageTest, OverlappingReadsEndOnTheLatestSelection) {
    // A stand-in tool that answers slowly for the first file and quickly for the second.
    state.exifToolPath = writeScript(
        temp.filePath(QStringLiteral("slow tool")),
        "import sys, time\npath = sys.argv[-1]\ntime.sleep(1.5 if path.endswith('one.png') else 0.1)\n"
        "print('Camera Model Name'.ljust(32) + ': ' + path.split('/')[-1])\n");
    lumeno::test::makeTaggedPicture(at("one.png"), {});
    lumeno::test::makeTaggedPicture(at("two.png"), {});
    ASSERT_TRUE(spinUntil([this] { return page.ShellListView1->captions().size() == 8; }));
    int finished = 0;
    QObject::connect(page.metadata, &MetadataSite::readFinished, [&finished](bool) { ++finished; });
    select("one.png");
    select("two.png");
    ASSERT_TRUE(spinUntil([&finished] { return finished == 2; }));
    EXPECT_EQ(page.Panel9->Exif_Lbl_Camera->text(), QStringLiteral("two.png"));
    ASSERT_EQ(page.TS_Exif->LV_ExifInfo->topLevelItemCount(), 1);
    EXPECT_EQ(page.TS_Exif->LV_ExifInfo->topLevelItem(0)->text(1), QStringLiteral("two.png"));
}

TEST_F(ExplorerPageTest, AMissingToolDoesNothingVisible) {
    select("b.JPG");
    state.exifToolPath = temp.filePath(QStringLiteral("no exiftool"));
    select("A.png");
    ASSERT_TRUE(waitForRead());
    EXPECT_EQ(page.Panel9->Exif_Lbl_Camera->text(), QStringLiteral("JPEG Cam"));
    EXPECT_TRUE(dialogs->record->messages.isEmpty());
}

TEST_F(ExplorerPageTest, ShowExifInformationFillsTheTablePage) {
    select("A.png");
    waitForRead();
    page.ExplorerCommand(104);
    EXPECT_EQ(pages.currentWidget(), page.TS_Exif.data()) << "the page is shown at once";
    ASSERT_TRUE(waitForRead());
    bool sawFileName = false;
    for (int i = 0; i < page.TS_Exif->LV_ExifInfo->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = page.TS_Exif->LV_ExifInfo->topLevelItem(i);
        sawFileName |= row->text(0) == QStringLiteral("File Name").leftJustified(32) && row->text(1) == QStringLiteral("A.png");
    }
    EXPECT_TRUE(sawFileName);
}

TEST_F(ExplorerPageTest, DoubleClickEntersFoldersOnlyAndOpenOpensFiles) {
    select("b.JPG");
    page.ShellListView1DblClick();
    EXPECT_EQ(page.ShellListView1->root(), folder);
    page.ExplorerCommand(100);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].mode, 1);
    select("sub");
    page.ShellListView1DblClick();
    EXPECT_EQ(page.ShellListView1->root(), at("sub"));
    EXPECT_EQ(page.treePath(), folder) << "the tree does not move";
}

TEST_F(ExplorerPageTest, DeleteAnsweredNoKeepsTheFileAndYesDeletesIt) {
    select("sub");
    page.ShellListView1DblClick();
    ASSERT_TRUE(spinUntil([this] { return page.ShellListView1->captions().size() == 1; }));
    page.ShellListView1->selectPath(at("sub/inner.txt"));
    dialogs->answers.push_back(lumeno::core::Dialogs::Answer::No);
    page.ExplorerCommand(102);
    EXPECT_EQ(dialogs->record->questions, QStringList{QStringLiteral("Remove File?")});
    EXPECT_TRUE(QFile::exists(at("sub/inner.txt")));
    EXPECT_EQ(page.ShellListView1->root(), folder) << "the list goes back to the tree's folder";

    select("README");
    dialogs->answers.push_back(lumeno::core::Dialogs::Answer::Yes);
    page.ExplorerCommand(102);
    EXPECT_FALSE(QFile::exists(at("README")));
    EXPECT_TRUE(spinUntil([this] { return !page.ShellListView1->captions().contains(QStringLiteral("README")); }));

    select("Documents");
    dialogs->answers.push_back(lumeno::core::Dialogs::Answer::Yes);
    page.ExplorerCommand(102);
    EXPECT_TRUE(QFileInfo(at("Documents")).isDir()) << "folders are not deleted";
    EXPECT_EQ(dialogs->record->messages.size(), 1) << "and the user is told";
}

TEST_F(ExplorerPageTest, RenameRefusesSeparatorsAndTakenNamesAndTellsTheUser) {
    page.ShellListView1Edited(at("README"), QStringLiteral("../escaped"));
    EXPECT_TRUE(QFile::exists(at("README")));
    EXPECT_FALSE(QFile::exists(temp.filePath(QStringLiteral("escaped"))));
    page.ShellListView1Edited(at("README"), QStringLiteral("A.png"));
    EXPECT_TRUE(QFile::exists(at("README")));
    EXPECT_EQ(dialogs->record->messages.size(), 2);

    page.ShellListView1Edited(at("README"), QStringLiteral("README.txt"));
    EXPECT_TRUE(QFile::exists(at("README.txt")));
    EXPECT_TRUE(spinUntil([this] { return page.ShellListView1->captions().contains(QStringLiteral("README.txt")); }));
}

TEST_F(ExplorerPageTest, RenameThroughTheInPlaceEditor) {
    select("README");
    page.ExplorerCommand(103);
    QAbstractItemView* view = page.ShellListView1->currentView();
    auto* editor = view->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr) << "an in-place editor is open";
    EXPECT_EQ(page.ShellListView1->palette().color(QPalette::Text), QColor(Qt::black));
    editor->setText(QStringLiteral("NOTES"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    EXPECT_TRUE(spinUntil([this] { return QFile::exists(at("NOTES")); }, 5000));
    EXPECT_EQ(page.ShellListView1->palette().color(QPalette::Text), QColor(Qt::white));
}

TEST_F(ExplorerPageTest, AltShowsThePopupPanelOnlyWithASelection) {
    QAbstractItemView* view = page.ShellListView1->currentView();
    QKeyEvent alt(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(view, &alt);
    EXPECT_FALSE(page.Panel18->isVisible());
    select("A.png");
    QApplication::sendEvent(view, &alt);
    ASSERT_TRUE(page.Panel18->isVisible());
    EXPECT_EQ(page.Panel18->pos(), page.ShellListView1->mapTo(page.Panel11, QPoint(20, 20)));
    EXPECT_EQ(page.Panel18->width(), 242);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    EXPECT_FALSE(page.Panel18->isVisible());
}

TEST_F(ExplorerPageTest, CommandBarPassesTheParameterTextAsOneArgument) {
    const QString echo = writeScript(temp.filePath(QStringLiteral("echo tool")),
                                     "import sys\nprint('|'.join(sys.argv[1:]))\n");
    page.setCommandBarTools({{QStringLiteral("Echo"), echo, false}, {QStringLiteral("Shell"), QStringLiteral("/bin/tool"), true}});
    page.Edit_cmd_params->setText(QStringLiteral("two words"));
    page.CMD_ComboBox->setCurrentIndex(0);
    page.SpeedButton34Click();
    EXPECT_TRUE(spinUntil([this] { return page.TabSheet2->Memo1->toPlainText() == QStringLiteral("two words\n"); }))
        << page.TabSheet2->Memo1->toPlainText().toStdString();

    page.CMD_ComboBox->setCurrentIndex(1);
    page.SpeedButton34Click();
    EXPECT_EQ(dialogs->record->messages, QStringList{QStringLiteral("/bin/tool")}) << "shown, not run";
}

TEST_F(ExplorerPageTest, ViewStylesByTag) {
    for (int tag : {2, 3, 4, 1}) {
        page.ExplorerCommand(tag);
        EXPECT_EQ(page.ShellListView1->viewStyle(), tag);
    }
    page.ExplorerCommand(4);
    EXPECT_EQ(page.ShellListView1->currentView()->objectName(), QStringLiteral("ShellListView1_Details"));
}
