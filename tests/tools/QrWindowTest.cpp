// The QR Code generator window driven as a user does, and the main window's command that shows it.
#include "tools/QrWindow.h"

#include "QrDecode.h"
#include "controls/FlatButton.h"
#include "core/AppState.h"
#include "core/UserError.h"
#include "shell/MainWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFixtures.h"
#include "tools/QrCodeView.h"
#include "tools/QrSymbol.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

using namespace lumeno;
using tools::QrWindow;

namespace {

// Gives each test its own folder, scripted dialogs and a visible window. `dialogs` does not own
// what it points to: the instance belongs to core::Dialogs, so the pointer is good only until
// TearDown.
class QrWindowTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Installed before the window exists, so that no dialog it asks for can reach the real
        // toolkit and block the run.
        dialogs = &test::ScriptedDialogs::install();
        form = std::make_unique<QrWindow>();
        form->show();
    }
    void TearDown() override {
        // The window goes first, while the dialogs it may call are still installed. After the next
        // line `dialogs` must not be used.
        form.reset();
        core::Dialogs::install(nullptr);
    }

    // Presses one of the window's own buttons with the mouse.
    static void click(controls::FlatButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }

    // Types `text` key by key, as a keyboard with any layout sends it.
    static void type(QWidget* widget, const QString& text) {
        for (const QChar c : text) {
            // The key code is 0 and the character travels only as the event's text, which is
            // enough for typing. Keys that act by their code, such as Return, need QTest::keyClick
            // instead. The events go straight to `widget`, whichever widget has the focus.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(widget, &press);
            QCoreApplication::sendEvent(widget, &release);
        }
    }

    // Saves through the save dialog answered with `name` in the test folder; returns the
    // decoded symbol of the file written.
    QByteArray saveAndDecode(const QString& name, const QString& written) {
        // The answer has to be queued before the click, because the dialog is answered during it.
        // `name` is what the user enters and `written` the file expected, which differ when the
        // window adds the extension: "typed" becomes "typed.svg".
        dialogs->fileAnswers.push_back(dir.filePath(name));
        click(saveButton());
        QString error;
        const QByteArray bytes = test::decodeQrSvg(dir.filePath(written), &error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return bytes;
    }

    // Looked up by object name at each call, so it needs a live `form`; a missing name throws and
    // fails the test with that name.
    QPlainTextEdit* textEdit() const { return test::child<QPlainTextEdit>(*form, "textEdit"); }
    tools::QrCodeView* codeView() const { return test::child<tools::QrCodeView>(*form, "codeView"); }
    controls::FlatButton* createButton() const {
        return test::child<controls::FlatButton>(*form, "createButton");
    }
    controls::FlatButton* saveButton() const {
        return test::child<controls::FlatButton>(*form, "saveButton");
    }

    QTemporaryDir dir;
    test::ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<QrWindow> form;
};

// Nothing is typed here: the memo is empty while the view already holds the symbol for "QR Code",
// and that symbol is the one saved.
TEST_F(QrWindowTest, OpensWithItsControlsAndSavesTheFirstSymbol) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Lumeno QR Generator"));
    EXPECT_EQ(test::child<QLabel>(*form, "textLabel")->text(), QStringLiteral("QR Code Text:"));
    EXPECT_EQ(createButton()->caption(), QStringLiteral("Create QR Code"));
    EXPECT_EQ(saveButton()->caption(), QStringLiteral("Save QR Code As..."));
    EXPECT_TRUE(textEdit()->toPlainText().isEmpty());
    EXPECT_EQ(codeView()->text(), QStringLiteral("QR Code"));
    for (const char* name : {"textLabel", "textEdit", "codeView", "createButton", "saveButton"}) {
        EXPECT_NE(form->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
    }
    // Fixed single border: the window cannot be resized.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_EQ(form->saveDialog().filter, QStringLiteral("SVG (*.svg)"));

    // Saving before any "Create QR Code" writes the symbol shown.
    EXPECT_EQ(saveAndDecode(QStringLiteral("first.svg"), QStringLiteral("first.svg")), QByteArray("QR Code"));
    EXPECT_EQ(dialogs->record->fileDialogs.size(), 1);
}

TEST_F(QrWindowTest, TypedLinesBecomeTheSymbolJoinedByCrLf) {
    type(textEdit(), QStringLiteral("Hello"));
    QTest::keyClick(textEdit(), Qt::Key_Return);
    type(textEdit(), QString::fromUtf8("Wörld 世界"));
    click(createButton());
    EXPECT_EQ(codeView()->text(), QString::fromUtf8("Hello\r\nWörld 世界"));
    // The view shows that symbol.
    const QString shown = dir.filePath(QStringLiteral("shown.png"));
    // grab() paints the widget into a picture, so zbarimg judges what the user would see and not
    // just the stored text.
    ASSERT_TRUE(codeView()->grab().save(shown, "PNG"));
    QString error;
    EXPECT_EQ(test::decodeQrPicture(shown, &error), QString::fromUtf8("Hello\r\nWörld 世界").toUtf8())
        << error.toStdString();
    QFile::remove(shown);
    // A name without extension gets ".svg"; the next dialog offers the file saved last.
    EXPECT_EQ(saveAndDecode(QStringLiteral("typed"), QStringLiteral("typed.svg")),
              QString::fromUtf8("Hello\r\nWörld 世界").toUtf8());
    EXPECT_EQ(form->saveDialog().fileName, dir.filePath(QStringLiteral("typed.svg")));
}

TEST_F(QrWindowTest, PressingCreateAgainWithTheSameTextDoesNotReEncode) {
    textEdit()->setPlainText(QStringLiteral("same text"));
    click(createButton());
    // The baseline is read after the first click, so encoding done while the window opened does
    // not matter.
    const int encoded = codeView()->encodeCount();
    click(createButton());
    EXPECT_EQ(codeView()->encodeCount(), encoded);
    textEdit()->setPlainText(QStringLiteral("other text"));
    click(createButton());
    // Proves that the counter does move, by exactly one, when the text differs; without it the
    // check above would also pass with a counter that stands still.
    EXPECT_EQ(codeView()->encodeCount(), encoded + 1);
}

TEST_F(QrWindowTest, RefusedTextsKeepTheMemoAndTheShownSymbol) {
    textEdit()->setPlainText(QStringLiteral("kept symbol"));
    form->createCode();
    // A copy, not a reference, so that a symbol changed by a refused text differs from it.
    const std::vector<std::uint8_t> modules = codeView()->symbol().modules;
    struct Case {
        QString memo;
        const char* message;
    };
    // One text below the accepted range and one above it: 3000 single-byte characters exceed the
    // 2953 bytes of the largest symbol.
    const Case cases[] = {
        {QString(), "Type the text for the QR Code first."},
        {QString(3000, QLatin1Char('y')), "The text is too long for a QR Code"},
    };
    for (const Case& c : cases) {
        textEdit()->setPlainText(c.memo);
        try {
            // Called directly rather than by a click, so that the UserError comes out here and can
            // be caught.
            form->createCode();
            ADD_FAILURE() << "accepted " << c.memo.size() << " characters";
        } catch (const core::UserError& error) {
            EXPECT_TRUE(error.message().startsWith(QLatin1String(c.message)))
                << error.message().toStdString();
        }
        // The refused text stays in the memo for the user to correct, while the view keeps the
        // text and modules of the last accepted one.
        EXPECT_EQ(textEdit()->toPlainText(), c.memo);
        EXPECT_EQ(codeView()->text(), QStringLiteral("kept symbol"));
        EXPECT_EQ(codeView()->symbol().modules, modules);
    }
}

TEST_F(QrWindowTest, CancelledOrFailedSavesWriteNothing) {
    click(saveButton()); // no answer queued: the dialog is cancelled
    EXPECT_EQ(dialogs->record->fileDialogs.size(), 1);
    // Hidden entries are listed too, so a stray temporary file would also count as something
    // written.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());

    // "plain" is a file, so the path "plain/code.svg" runs through something that is not a folder
    // and cannot be created.
    test::writeBytes(dir.filePath(QStringLiteral("plain")), "keep me");
    dialogs->fileAnswers.push_back(dir.filePath(QStringLiteral("plain/code.svg")));
    form->saveCode();
    // Unlike createCode() above, saveCode() does not throw here: the failure arrives as one
    // message through the scripted dialogs.
    EXPECT_EQ(dialogs->record->messages.size(), 1) << "the failed write is reported";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("plain")});
}

TEST_F(QrWindowTest, ClosingOnlyHidesAndKeepsTextAndSymbol) {
    textEdit()->setPlainText(QStringLiteral("line one\nline two"));
    click(createButton());
    // Turns null if closing destroys the window, which is tested before `form` is touched again.
    QPointer<QrWindow> alive(form.get());
    EXPECT_TRUE(form->close());
    QCoreApplication::processEvents();
    ASSERT_FALSE(alive.isNull());
    EXPECT_TRUE(form->isHidden());
    form->show();
    EXPECT_EQ(textEdit()->toPlainText(), QStringLiteral("line one\nline two"));
    // Create is not pressed again, so these bytes come from the symbol made before closing. Its
    // line break is CR LF although the memo gives back a plain LF.
    EXPECT_EQ(saveAndDecode(QStringLiteral("again.svg"), QStringLiteral("again.svg")),
              QByteArray("line one\r\nline two"));
}

// The main window's "QR Code Generator" button (tag 202) shows the one QR window, centred on the
// main window.
TEST(QrCommandTest, TitleBarButtonShowsTheQrWindow) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The working folder belongs to the whole process, so it is noted here and put back at the end
    // for the tests that follow.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(test::programDir()));
    test::ScriptedDialogs::install();
    core::AppState state;
    // The slash matters, because the configuration file's path is made by plain joining. Both
    // paths lie in the temporary folder, away from a real configuration.
    state.cfgDir = dir.path() + QStringLiteral("/");
    state.cfgFile = state.cfgDir + QStringLiteral("Lumeno2.cfg");
    {
        // Lives in an inner block so that it is destroyed before the check that follows the block.
        // `state` is declared outside because the window is built on it and must not outlive it.
        shell::MainWindow frm(state);
        state.setMainWindow(&frm);
        frm.show();
        QToolButton* button = frm.findChild<QToolButton*>(QStringLiteral("qrButton"));
        ASSERT_NE(button, nullptr);
        button->click();
        auto* qr = qobject_cast<QrWindow*>(state.qrWindow());
        ASSERT_NE(qr, nullptr);
        EXPECT_TRUE(qr->isVisible());
        EXPECT_TRUE(qr->isWindow());
        // Centres are rounded to whole pixels, so a difference of one pixel in each direction is
        // accepted.
        EXPECT_LE((qr->frameGeometry().center() - frm.frameGeometry().center()).manhattanLength(), 2);

        test::child<QPlainTextEdit>(*qr, "textEdit")->setPlainText(QStringLiteral("still here"));
        qr->close();
        button->click();
        // The same pointer and the text typed earlier show that a second press brings back the
        // existing window instead of making another.
        EXPECT_EQ(state.qrWindow(), qr);
        EXPECT_TRUE(qr->isVisible());
        EXPECT_EQ(test::child<QPlainTextEdit>(*qr, "textEdit")->toPlainText(), QStringLiteral("still here"));
    }
    // Once the main window is gone the state must not keep a pointer to the QR window.
    EXPECT_EQ(state.qrWindow(), nullptr);
    core::Dialogs::install(nullptr);
    QDir::setCurrent(previous);
}

} // namespace
