#include "album/AlbumWizard.h"
#include "album/AlbumWorker.h"

#include "AlbumFixtures.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lumeno;
using album::AlbumWizard;

namespace {

// Spins the event loop (the worker hands every log line to it) until the frame's run is over.
bool waitForRun(const AlbumWizard& frame) {
    QPointer<album::AlbumWorker> worker = frame.worker();
    QElapsedTimer timer;
    timer.start();
    while (worker && timer.elapsed() < 120000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return !worker;
}

QStringList logOf(const AlbumWizard& frame) {
    QStringList lines;
    for (int i = 0; i < frame.ListBox2->count(); ++i) {
        lines << frame.ListBox2->item(i)->text();
    }
    return lines;
}

// Answers the colour dialog with one colour; nothing else is asked in these tests.
class ColourAnswer final : public core::Dialogs {
public:
    explicit ColourAnswer(std::optional<QColor> answer) : answer_(answer) {}
    void showMessage(QWidget*, const QString&) override {}
    void showError(QWidget*, const QString&) override {}
    Answer askYesNo(QWidget*, const QString&, const QString&) override { return Answer::No; }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&, QString*) override { return {}; }
    QStringList openFileNames(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&, QString*) override { return {}; }
    QString folderName(QWidget*, const QString&, const QString&) override { return {}; }
    std::optional<QFont> chooseFont(QWidget*, const QFont&) override { return std::nullopt; }
    std::optional<QColor> chooseColor(QWidget*, const QColor& initial) override {
        asked = initial;
        return answer_;
    }
    QColor asked;
private:
    std::optional<QColor> answer_;
};

struct CurrentFolder {
    explicit CurrentFolder(const QString& path) : before(QDir::currentPath()) { QDir::setCurrent(path); }
    ~CurrentFolder() { QDir::setCurrent(before); }
    QString before;
};

} // namespace

class AlbumFrame : public ::testing::Test {
protected:
    void TearDown() override { core::Dialogs::install(nullptr); }
};

TEST_F(AlbumFrame, StartsOnCustomizeWithTheDefaults) {
    AlbumWizard frame;
    EXPECT_EQ(frame.Notebook1->currentWidget(), frame.Page2);
    struct Caption { const char* object; const char* text; };
    for (const Caption c : {Caption{"WAC_lbl_Customize", "Customize"}, Caption{"WAC_lb_Caption", "Caption:"},
                            Caption{"WAC_lb_description", "Description:"},
                            Caption{"WAC_lb_color_bg", "Background color:"},
                            Caption{"WAC_lb_color_txt", "Text color:"}, Caption{"WAC_lbl_AddFiles", "Add files"}}) {
        auto* label = frame.findChild<QLabel*>(c.object);
        ASSERT_NE(label, nullptr) << c.object;
        EXPECT_EQ(label->text(), c.text);
    }
    EXPECT_EQ(frame.findChild<QPushButton*>("WAC_bt_Next")->text(), "Next");
    EXPECT_EQ(frame.findChild<QPushButton*>("WAC_bt_Next1")->text(), "Add from disk");
    EXPECT_NE(frame.findChild<QWidget*>("Panel1")->findChild<QLabel*>()->text().indexOf("Lumeno Web Album Creator"), -1);
    EXPECT_EQ(frame.findChild<QLineEdit*>("WAC_Ed_Caption")->text(), "");
    EXPECT_EQ(frame.findChild<QLineEdit*>("WAC_Ed_Desc")->text(), "");
    EXPECT_EQ(frame.findChild<QLineEdit*>("WAC_Ed_bgcolor")->text(), "#2A2627");
    EXPECT_EQ(frame.findChild<QLineEdit*>("WAC_Ed_textcolor")->text(), "#fff");
    EXPECT_EQ(frame.Panel2->colour(), QColor(0x2A, 0x26, 0x27));
    EXPECT_EQ(frame.Panel3->colour(), QColor(255, 255, 255));
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    EXPECT_EQ(frame.findChild<QLineEdit*>("WAC_ed_output")->text(), QDir::toNativeSeparators(pictures + "/LQ_WACreator"));
    EXPECT_EQ(frame.ListBox1->count(), 0);
}

TEST_F(AlbumFrame, AddFromDiskAppendsInOrderKeepingDuplicates) {
    auto& dialogs = test::ScriptedDialogs::install();
    dialogs.multiFileAnswers = {{"/p/b.jpg", "/p/a.png"}, {"/p/b.jpg"}, {}};
    AlbumWizard frame;
    for (int i = 0; i < 3; ++i) {
        frame.WAC_bt_Next1->click();
    }
    ASSERT_EQ(frame.ListBox1->count(), 3);
    EXPECT_EQ(frame.ListBox1->item(0)->text(), "/p/b.jpg");
    EXPECT_EQ(frame.ListBox1->item(1)->text(), "/p/a.png");
    EXPECT_EQ(frame.ListBox1->item(2)->text(), "/p/b.jpg");
    EXPECT_EQ(dialogs.record->fileDialogs.size(), 3);
}

TEST_F(AlbumFrame, SwatchesTakeTheChosenColour) {
    auto answer = std::make_unique<ColourAnswer>(QColor(0x12, 0xAB, 0xEF));
    ColourAnswer* dialogs = answer.get();
    core::Dialogs::install(std::move(answer));
    AlbumWizard frame;
    frame.Panel2Click();
    EXPECT_EQ(dialogs->asked, QColor(0x2A, 0x26, 0x27));
    EXPECT_EQ(frame.WAC_Ed_bgcolor->text(), "#12ABEF");
    EXPECT_EQ(frame.Panel2->colour(), QColor(0x12, 0xAB, 0xEF));
    frame.Panel3Click();
    EXPECT_EQ(frame.WAC_Ed_textcolor->text(), "#12ABEF");

    core::Dialogs::install(std::make_unique<ColourAnswer>(std::nullopt)); // cancelled
    frame.WAC_Ed_bgcolor->setText("#000"); // typing does not touch the swatch
    frame.Panel2Click();
    EXPECT_EQ(frame.WAC_Ed_bgcolor->text(), "#000");
    EXPECT_EQ(frame.Panel2->colour(), QColor(0x12, 0xAB, 0xEF));
}

TEST_F(AlbumFrame, NextMovesOnePageAndTheLastStartsTheRun) {
    QTemporaryDir dir;
    const QString out = dir.filePath("album");
    const QString picture = test::writePicture(dir.filePath("src"), "p.jpg", 640, 480);
    CurrentFolder programFolder(test::albumProgramDir()); // where the program finds WAC.zip
    AlbumWizard frame;
    frame.WAC_Ed_Caption->setText("My <i>trip</i>");
    frame.ListBox1->addItem(picture);
    frame.WAC_ed_output->setText(out);

    frame.WAC_bt_Next->click();
    EXPECT_EQ(frame.Notebook1->currentWidget(), frame.Page3);
    EXPECT_EQ(frame.worker(), nullptr);
    frame.WAC_bt_Next->click();
    EXPECT_EQ(frame.Notebook1->currentWidget(), frame.Page4);
    ASSERT_NE(frame.worker(), nullptr);
    frame.WAC_ed_output->setText(dir.filePath("elsewhere")); // too late: the run took its inputs
    ASSERT_TRUE(waitForRun(frame));
    frame.WAC_bt_Next->click(); // does nothing on the last page
    EXPECT_EQ(frame.Notebook1->currentWidget(), frame.Page4);
    EXPECT_EQ(frame.worker(), nullptr);

    const QStringList expected = {"Starting...",          "Copy files...",  "Copy: p.jpg Status: OK",
                                  "Create Thumbnails...", "Thumbnails created...", "Create HTML...",
                                  "Web Album created! ",  ""};
    EXPECT_EQ(logOf(frame), expected);
    QFile page(out + "/index.html");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().contains("<h1>My <i>trip</i></h1>"));
    EXPECT_FALSE(QFile::exists(dir.filePath("elsewhere")));
}

TEST_F(AlbumFrame, TwoFramesKeepTheirOwnRunsAndLogs) {
    // Opening the tool again during a run: the first run goes on into its own folder and its
    // own log; the second starts fresh.
    QTemporaryDir dir;
    CurrentFolder programFolder(test::albumProgramDir());
    QStringList many;
    for (int i = 0; i < 8; ++i) {
        many << test::writePicture(dir.filePath("src"), QStringLiteral("m%1.jpg").arg(i), 1600, 1200);
    }
    auto first = std::make_unique<AlbumWizard>();
    for (const QString& f : many) {
        first->ListBox1->addItem(f);
    }
    first->WAC_ed_output->setText(dir.filePath("one"));
    first->WAC_bt_Next->click();
    first->WAC_bt_Next->click();

    AlbumWizard second;
    second.ListBox1->addItem(test::writePicture(dir.filePath("src2"), "s.png", 300, 300));
    second.WAC_ed_output->setText(dir.filePath("two"));
    second.WAC_bt_Next->click();
    second.WAC_bt_Next->click();

    ASSERT_TRUE(waitForRun(*first));
    ASSERT_TRUE(waitForRun(second));
    const QStringList one = logOf(*first), two = logOf(second);
    ASSERT_EQ(one.size(), 7 + 8) << one.join(" | ").toStdString();
    EXPECT_EQ(one[2], "Copy: m0.jpg Status: OK");
    EXPECT_EQ(one[13], "Web Album created! ");
    ASSERT_EQ(two.size(), 7 + 1) << two.join(" | ").toStdString();
    EXPECT_EQ(two[2], "Copy: s.png Status: OK");
    EXPECT_EQ(QDir(dir.filePath("one/thumb")).entryList(QDir::Files).size(), 8);
    EXPECT_EQ(QDir(dir.filePath("two/thumb")).entryList(QDir::Files), QStringList{"s.png"});
}

TEST_F(AlbumFrame, AFrameClosedDuringItsRunDoesNotStopOrCrashIt) {
    QTemporaryDir dir;
    CurrentFolder programFolder(test::albumProgramDir());
    auto frame = std::make_unique<AlbumWizard>();
    for (int i = 0; i < 4; ++i) {
        frame->ListBox1->addItem(test::writePicture(dir.filePath("src"), QStringLiteral("c%1.jpg").arg(i), 1200, 900));
    }
    frame->WAC_ed_output->setText(dir.filePath("album"));
    frame->WAC_bt_Next->click();
    frame->WAC_bt_Next->click();
    QPointer<album::AlbumWorker> worker = frame->worker();
    frame.reset();
    QElapsedTimer timer;
    timer.start();
    while (worker && timer.elapsed() < 120000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_FALSE(worker);
    EXPECT_TRUE(QFile::exists(dir.filePath("album/index.html")));
}
