// The QR Code generator window driven as a user does, and the main window's command that shows it.
#include "QrDecode.h"

#include "core/AppState.h"
#include "shell/MainWindow.h"
#include "core/UserError.h"
#include "controls/FlatButton.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFixtures.h"
#include "tools/QrCodeView.h"
#include "tools/QrSymbol.h"
#include "tools/QrWindow.h"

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

class QrWindowTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        dialogs = &test::ScriptedDialogs::install();
        form = std::make_unique<QrWindow>();
        form->show();
    }
    void TearDown() override {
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
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(widget, &press);
            QCoreApplication::sendEvent(widget, &release);
        }
    }

    // Saves through the save dialog answered with `name` in the test folder; returns the
    // decoded symbol of the file written.
    QByteArray saveAndDecode(const QString& name, const QString& written) {
        dialogs->fileAnswers.push_back(dir.filePath(name));
        click(form->BGRASpeedButton2);
        QString error;
        const QByteArray bytes = test::decodeQrSvg(dir.filePath(written), &error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return bytes;
    }

    QTemporaryDir dir;
    test::ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<QrWindow> form;
};

TEST_F(QrWindowTest, OpensWithItsControlsAndSavesTheFirstSymbol) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Lumeno QR Generator"));
    EXPECT_EQ(form->Label1->text(), QStringLiteral("QR Code Text:"));
    EXPECT_EQ(form->BGRASpeedButton1->caption(), QStringLiteral("Create QR Code"));
    EXPECT_EQ(form->BGRASpeedButton2->caption(), QStringLiteral("Save QR Code As..."));
    EXPECT_TRUE(form->Memo1->toPlainText().isEmpty());
    EXPECT_EQ(form->BarcodeQR1->text(), QStringLiteral("QR Code"));
    for (const char* name : {"Label1", "Memo1", "BarcodeQR1", "BGRASpeedButton1", "BGRASpeedButton2"}) {
        EXPECT_NE(form->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
    }
    // Fixed single border: the window cannot be resized.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_EQ(form->SavePictureDialog1.filter, QStringLiteral("SVG (*.svg)"));

    // Saving before any "Create QR Code" writes the symbol shown.
    EXPECT_EQ(saveAndDecode(QStringLiteral("first.svg"), QStringLiteral("first.svg")), QByteArray("QR Code"));
    EXPECT_EQ(dialogs->record->fileDialogs.size(), 1);
}

TEST_F(QrWindowTest, TypedLinesBecomeTheSymbolJoinedByCrLf) {
    type(form->Memo1, QStringLiteral("Hello"));
    QTest::keyClick(form->Memo1, Qt::Key_Return);
    type(form->Memo1, QString::fromUtf8("Wörld 世界"));
    click(form->BGRASpeedButton1);
    EXPECT_EQ(form->BarcodeQR1->text(), QString::fromUtf8("Hello\r\nWörld 世界"));
    // The view shows that symbol.
    const QString shown = dir.filePath(QStringLiteral("shown.png"));
    ASSERT_TRUE(form->BarcodeQR1->grab().save(shown, "PNG"));
    QString error;
    EXPECT_EQ(test::decodeQrPicture(shown, &error), QString::fromUtf8("Hello\r\nWörld 世界").toUtf8()) << error.toStdString();
    QFile::remove(shown);
    // A name without extension gets ".svg"; the next dialog offers the file saved last.
    EXPECT_EQ(saveAndDecode(QStringLiteral("typed"), QStringLiteral("typed.svg")),
              QString::fromUtf8("Hello\r\nWörld 世界").toUtf8());
    EXPECT_EQ(form->SavePictureDialog1.fileName, dir.filePath(QStringLiteral("typed.svg")));
}

TEST_F(QrWindowTest, PressingCreateAgainWithTheSameTextDoesNotReEncode) {
    form->Memo1->setPlainText(QStringLiteral("same text"));
    click(form->BGRASpeedButton1);
    const int encoded = form->BarcodeQR1->encodeCount();
    click(form->BGRASpeedButton1);
    EXPECT_EQ(form->BarcodeQR1->encodeCount(), encoded);
    form->Memo1->setPlainText(QStringLiteral("other text"));
    click(form->BGRASpeedButton1);
    EXPECT_EQ(form->BarcodeQR1->encodeCount(), encoded + 1);
}

TEST_F(QrWindowTest, RefusedTextsKeepTheMemoAndTheShownSymbol) {
    form->Memo1->setPlainText(QStringLiteral("kept symbol"));
    form->BGRASpeedButton1Click();
    const std::vector<std::uint8_t> modules = form->BarcodeQR1->symbol().modules;
    struct Case {
        QString memo;
        const char* message;
    };
    const Case cases[] = {
        {QString(), "Type the text for the QR Code first."},
        {QString(3000, QLatin1Char('y')), "The text is too long for a QR Code"},
    };
    for (const Case& c : cases) {
        form->Memo1->setPlainText(c.memo);
        try {
            form->BGRASpeedButton1Click();
            ADD_FAILURE() << "accepted " << c.memo.size() << " characters";
        } catch (const core::UserError& error) {
            EXPECT_TRUE(error.message().startsWith(QLatin1String(c.message))) << error.message().toStdString();
        }
        EXPECT_EQ(form->Memo1->toPlainText(), c.memo);
        EXPECT_EQ(form->BarcodeQR1->text(), QStringLiteral("kept symbol"));
        EXPECT_EQ(form->BarcodeQR1->symbol().modules, modules);
    }
}

TEST_F(QrWindowTest, CancelledOrFailedSavesWriteNothing) {
    click(form->BGRASpeedButton2); // no answer queued: the dialog is cancelled
    EXPECT_EQ(dialogs->record->fileDialogs.size(), 1);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());

    test::writeBytes(dir.filePath(QStringLiteral("plain")), "keep me");
    dialogs->fileAnswers.push_back(dir.filePath(QStringLiteral("plain/code.svg")));
    EXPECT_THROW(form->BGRASpeedButton2Click(), core::UserError);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("plain")});
}

TEST_F(QrWindowTest, ClosingOnlyHidesAndKeepsTextAndSymbol) {
    form->Memo1->setPlainText(QStringLiteral("line one\nline two"));
    click(form->BGRASpeedButton1);
    QPointer<QrWindow> alive(form.get());
    EXPECT_TRUE(form->close());
    QCoreApplication::processEvents();
    ASSERT_FALSE(alive.isNull());
    EXPECT_TRUE(form->isHidden());
    form->show();
    EXPECT_EQ(form->Memo1->toPlainText(), QStringLiteral("line one\nline two"));
    EXPECT_EQ(saveAndDecode(QStringLiteral("again.svg"), QStringLiteral("again.svg")),
              QByteArray("line one\r\nline two"));
}

// The main window's "QR Code Generator" button (tag 202) shows the one QR window, centred on the
// main window.
TEST(QrCommandTest, TitleBarButtonShowsTheQrWindow) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(test::programDir()));
    test::ScriptedDialogs::install();
    core::AppState state;
    state.cfgDir = dir.path() + QStringLiteral("/");
    state.cfgFile = state.cfgDir + QStringLiteral("Lumeno2.cfg");
    {
        shell::MainWindow frm(state);
        state.mainWindow = &frm;
        frm.show();
        QToolButton* button = frm.findChild<QToolButton*>(QStringLiteral("qrButton"));
        ASSERT_NE(button, nullptr);
        button->click();
        auto* qr = qobject_cast<QrWindow*>(state.qrWindow);
        ASSERT_NE(qr, nullptr);
        EXPECT_TRUE(qr->isVisible());
        EXPECT_TRUE(qr->isWindow());
        EXPECT_LE((qr->frameGeometry().center() - frm.frameGeometry().center()).manhattanLength(), 2);

        qr->Memo1->setPlainText(QStringLiteral("still here"));
        qr->close();
        button->click();
        EXPECT_EQ(state.qrWindow, qr);
        EXPECT_TRUE(qr->isVisible());
        EXPECT_EQ(qr->Memo1->toPlainText(), QStringLiteral("still here"));
    }
    EXPECT_EQ(state.qrWindow, nullptr);
    core::Dialogs::install(nullptr);
    QDir::setCurrent(previous);
}

} // namespace
