// The whole update check against a real HTTP server on the loopback address: the dialog for a
// newer version, silence for the same or an older one and for a server that does not answer, the
// error box for a document that is not XML; and command 292 of the main window.
#include "update/UpdateCheck.h"

#include "LocalHttpServer.h"
#include "controls/FlatButton.h"
#include "core/IniFile.h"
#include "shell/ShellFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFixtures.h"
#include "update/UpdateDialog.h"
#include "update/UpdateFetch.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTcpServer>
#include <QTimer>
#include <gtest/gtest.h>

using namespace lumeno;
using lumeno::test::LocalHttpServer;
using lumeno::test::ScriptedDialogs;

namespace {

// The version the fixture's checks claim to run; server versions in the cases are chosen around
// it, such as 2.4.2408.1000, which is newer by its third part.
const QString kOwn = QStringLiteral("2.4.2407.1051");

// Builds an update document with one product and one build. The names platform, url and version
// are already in ascending order, the order in which the reader takes attributes by position. The
// texts go in unescaped, so a markup character in them would be read as XML.
QByteArray document(const char* version, const char* address, const char* notes) {
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<updates>
  <product id="0">
    <build platform="Win64" url="%1" version="%2">%3</build>
  </product>
</updates>
)")
        .arg(QLatin1String(address), QLatin1String(version), QLatin1String(notes))
        .toUtf8();
}

// What the update dialog showed, and which of its buttons the test pressed.
struct Seen {
    // Stays false when no dialog came up; DialogAnswer also uses it to answer once only.
    bool shown = false;
    QString caption, version, notes;
};

// While it lives, waits for the modal update dialog, notes what it shows and presses `button`.
class DialogAnswer {
public:
    // A modal dialog keeps its caller waiting, so the test cannot press a button after the call.
    // The timer fires inside the dialog's own event loop and does it from there. `button` is the
    // object name of a push button and is kept as a bare pointer, so the text must outlive this
    // object; the tests pass literals.
    explicit DialogAnswer(const char* button) {
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this, button] {
            auto* dialog = qobject_cast<update::UpdateDialog*>(QApplication::activeModalWidget());
            // The cast gives null both when no window is modal and when the modal one is of
            // another type, so the timer just tries again on its next tick.
            if (!dialog || seen.shown) {
                return;
            }
            // Set before the click, because click() runs the button's handlers before it returns.
            // The texts are read first for the same reason: the dialog may be closed afterwards.
            seen.shown = true;
            seen.caption = dialog->windowTitle();
            seen.version = lumeno::test::child<QLabel>(*dialog, "versionLabel")->text();
            seen.notes = lumeno::test::child<QPlainTextEdit>(*dialog, "notesBox")->toPlainText();
            dialog->findChild<QPushButton*>(QLatin1String(button))->click();
        });
        timer_.start(10);
    }
    // Declared before timer_, so it is destroyed after it and the timer's handler has a place to
    // write for as long as it can run.
    Seen seen;

private:
    QTimer timer_;
};

// A new fixture object is made for each test, so each has its own server process, an empty folder
// and an empty list of opened addresses.
class UpdateCheckTest : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body, which would otherwise use `dialogs` while it
        // is still null. TearDown runs all the same.
        ASSERT_TRUE(server.isRunning()) << "python3 -m http.server did not start";
        dialogs = &ScriptedDialogs::install();
    }
    void TearDown() override { core::Dialogs::install(nullptr); }

    // Runs the check against the served document; returns what the dialog showed.
    Seen check(const char* button, const QUrl& address) {
        // Must exist before the check starts, since runUpdateCheck returns only after the dialog
        // has been answered.
        DialogAnswer answer(button);
        update::UpdateCheck c;
        c.document = address;
        c.ownVersion = kOwn;
        // Addresses to open land in `opened` instead of starting a browser, so tests can compare
        // them.
        c.openAddress = [this](const QString& a) { opened << a; };
        c.timeoutMs = 5000;
        update::runUpdateCheck(nullptr, c);
        return answer.seen;
    }
    QUrl served() const { return server.root().resolved(QUrl(QStringLiteral("update_v2.xml"))); }

    LocalHttpServer server;
    ScriptedDialogs* dialogs = nullptr;
    QStringList opened;
};

} // namespace

TEST_F(UpdateCheckTest, NewerVersionShowsTheDialogOtherAnswersStaySilent) {
    struct Case {
        const char* what;
        QByteArray body; // empty: no document on the server (404)
        bool dialog;
        bool error;
    };
    // The older version has a larger third part (2500 against 2407) but a smaller second one (3
    // against 4), and the second decides. The large body is 3 << 20 = 3145728 blanks. The
    // truncated one keeps 60 bytes: 39 for the XML declaration line, 10 for the updates line and
    // 11 of the next, which ends inside the product start tag.
    const Case cases[] = {
        {"newer", document("2.4.2408.1000", "https://example.org/setup.exe", "Faster\nSmaller"), true, false},
        {"same", document("2.4.2407.1051", "https://example.org/setup.exe", "n"), false, false},
        {"older", document("2.3.2500.0", "https://example.org/setup.exe", "n"), false, false},
        {"no match", QByteArray("<u><p id=\"1\"><b p=\"Win64\" u=\"x\" v=\"9.9.9.9\"/></p></u>"), false,
         false},
        {"not found", QByteArray(), false, false},
        {"garbage", QByteArray("\x89PNG\r\n\x1a\n garbage <<<", 17), false, true},
        {"far too large to be the document", QByteArray(3 << 20, ' '), false, true},
        {"truncated", document("9.0.0.0", "https://example.org/setup.exe", "n").left(60), false, true},
    };
    for (const Case& c : cases) {
        // Without this the document of the case before would still be served, and the case with an
        // empty body would not get its 404.
        QFile::remove(server.folder() + QStringLiteral("/update_v2.xml"));
        if (!c.body.isEmpty()) {
            server.put(QStringLiteral("update_v2.xml"), c.body);
        }
        // The record grows over the whole test, so it is emptied to count the messages of this
        // case alone.
        dialogs->record->messages.clear();
        auto seen = check("noButton", served());
        EXPECT_EQ(seen.shown, c.dialog) << c.what;
        EXPECT_EQ(dialogs->record->messages.size(), c.error ? 1 : 0) << c.what;
        EXPECT_TRUE(opened.isEmpty()) << c.what;
        if (c.dialog) {
            EXPECT_EQ(seen.caption, QStringLiteral("Update"));
            EXPECT_EQ(seen.version, QStringLiteral("2.4.2408.1000"));
            EXPECT_EQ(seen.notes, QStringLiteral("Faster\nSmaller"));
        }
    }
}

TEST_F(UpdateCheckTest, ServerDownEndsSilently) {
    // Nothing listens on this port, so the connection is refused at once rather than running into
    // the timeout.
    const QUrl nobody(QStringLiteral("http://127.0.0.1:%1/update_v2.xml").arg(LocalHttpServer::freePort()));
    auto seen = check("noButton", nobody);
    EXPECT_FALSE(seen.shown);
    EXPECT_TRUE(dialogs->record->messages.isEmpty());

    const auto result = update::fetchUpdate(nobody, QStringLiteral("0"), QStringLiteral("Win64"), 5000);
    EXPECT_EQ(result.outcome, update::FetchResult::Outcome::NoAnswer);
    EXPECT_EQ(result.info.version, QStringLiteral("0.0.0.0"));
}

TEST_F(UpdateCheckTest, ServerThatNeverAnswersIsGivenUp) {
    QTcpServer silent; // accepts the connection, never sends a byte
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    const QUrl address(QStringLiteral("http://127.0.0.1:%1/update_v2.xml").arg(silent.serverPort()));
    // The connection itself succeeds, so no refusal ends the fetch; the limit of 300 milliseconds
    // does. Unlike the outcome alone, the error text tells that something went wrong.
    const auto result = update::fetchUpdate(address, QStringLiteral("0"), QStringLiteral("Win64"), 300);
    EXPECT_EQ(result.outcome, update::FetchResult::Outcome::NoAnswer);
    EXPECT_FALSE(result.error.isEmpty());
}

TEST_F(UpdateCheckTest, OnlyWebAddressesAreFetched) {
    // The first two have a scheme other than http or https, the last two have none. They end with
    // the same outcome as a server that is down, so a caller needs no separate branch for them.
    for (const char* address : {"file:///etc/passwd", "ftp://127.0.0.1/update_v2.xml", "update_v2.xml", ""}) {
        const auto result =
            update::fetchUpdate(QUrl(QLatin1String(address)), QStringLiteral("0"), QStringLiteral("Win64"));
        EXPECT_EQ(result.outcome, update::FetchResult::Outcome::NoAnswer) << address;
    }
}

TEST_F(UpdateCheckTest, DownloadOpensOnlyWebAddresses) {
    struct Case {
        const char* address;
        bool opened;
    };
    // The address comes from the served document, so it can be any text. A web address is opened
    // and brings no message; the others open nothing and bring one message each.
    const Case cases[] = {
        {"https://example.org/setup.exe", true},
        {"http://example.org/setup.exe", true},
        {"file:///bin/sh", false},
        {"/usr/bin/xterm", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // Both lists collect over the loop and are emptied so that each case is judged by itself.
        opened.clear();
        dialogs->record->messages.clear();
        server.put(QStringLiteral("update_v2.xml"), document("3.0.0.0", c.address, "notes"));
        auto seen = check("downloadButton", served());
        ASSERT_TRUE(seen.shown) << c.address;
        EXPECT_EQ(opened, c.opened ? QStringList{QLatin1String(c.address)} : QStringList{}) << c.address;
        EXPECT_EQ(dialogs->record->messages.size(), c.opened ? 0 : 1) << c.address;
    }
}

TEST(UpdateDialog, LayoutAsDesigned) {
    // The dialog is built but not shown, so the geometry below is what its constructor set, with
    // no window manager moving it.
    update::UpdateDialog dialog(QStringLiteral("3.1.0.0"), QStringLiteral("notes"), {});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Update"));
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.geometry(), QRect(100, 100, 500, 300));
    struct Label {
        const char* name;
        const char* text;
        QPoint at;
    };
    const Label labels[] = {
        {"headerLabel", "An update is available.", {24, 16}},
        {"versionCaption", "Version:", {24, 35}},
        {"versionLabel", "3.1.0.0", {100, 35}},
        {"whatsNewCaption", "Whats new?", {24, 56}},
        {"questionLabel", "Would you like to download and install this update?", {24, 216}},
    };
    // Labels are found by object name, so renaming one in the dialog fails here even if it looks
    // the same. The assertion stops the test before a null pointer is used.
    for (const Label& l : labels) {
        auto* w = dialog.findChild<QLabel*>(QLatin1String(l.name));
        ASSERT_NE(w, nullptr) << l.name;
        EXPECT_EQ(w->text(), QLatin1String(l.text));
        EXPECT_EQ(w->pos(), l.at) << l.name;
    }
    auto* notesBox = lumeno::test::child<QPlainTextEdit>(dialog, "notesBox");
    auto* downloadButton = lumeno::test::child<QPushButton>(dialog, "downloadButton");
    auto* noButton = lumeno::test::child<QPushButton>(dialog, "noButton");
    auto* cancelButton = lumeno::test::child<QPushButton>(dialog, "cancelButton");
    // In numbers: the box ends at x = 24 + 457 = 481, which leaves 19 of the 500 pixels, and at y
    // = 78 + 134 = 212, four pixels above the question label at 216.
    EXPECT_EQ(notesBox->geometry(), QRect(24, 78, 457, 134));
    EXPECT_TRUE(notesBox->isReadOnly());
    EXPECT_EQ(notesBox->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(downloadButton->text(), QStringLiteral("Download"));
    EXPECT_EQ(downloadButton->x(), 24);
    EXPECT_EQ(noButton->text(), QStringLiteral("No"));
    EXPECT_EQ(noButton->x(), 320);
    EXPECT_EQ(cancelButton->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(cancelButton->x(), 401);
}

namespace {

// Adds nothing to ShellTest; it gives the test below a suite name of its own.
class UpdateCommandTest : public lumeno::test::ShellTest {};

} // namespace

TEST_F(UpdateCommandTest, Command292ChecksTheConfiguredServerAndOpensTheDownload) {
    LocalHttpServer server;
    ASSERT_TRUE(server.isRunning());
    server.put(QStringLiteral("update_v2.xml"),
               document("99.0.0.0", "https://example.org/lumeno.exe", "Big news"));
    core::IniWriteString(QStringLiteral("Update"), QStringLiteral("Server"), server.root().toString(),
                         state.cfgFile);
    // The main window running its real update check, other commands still recorded.
    frm = std::make_unique<shell::MainWindow>(state);
    // The assignment above destroys any window frm held before, so the state has to be pointed at
    // the new one.
    state.setMainWindow(frm.get());
    // Drops what was recorded up to now, so that the comparison at the end sees the effects of
    // this click alone.
    calls.clear();
    lumeno::test::recordCommands(*frm, calls, {controls::Command::CheckForUpdate});

    DialogAnswer answer("downloadButton");
    // A reference, since the fields are filled in later, while the click is being handled.
    const Seen& seen = answer.seen;
    auto* button = frm->findChild<controls::FlatButton*>(QStringLiteral("updateButton"));
    ASSERT_NE(button, nullptr);
    // The check and its dialog run inside this emit, with DialogAnswer pressing Download, so the
    // results can be compared right after it without waiting.
    emit button->clicked();
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.version, QStringLiteral("99.0.0.0"));
    EXPECT_EQ(seen.notes, QStringLiteral("Big news"));
    EXPECT_EQ(calls, QStringList{QStringLiteral("open https://example.org/lumeno.exe")});
    EXPECT_TRUE(dialogs->record->messages.isEmpty());
}

TEST(UpdateAddress, SettingNamesTheServerElseTheBuiltInOne) {
    QTemporaryDir dir;
    const QString cfg = dir.filePath(QStringLiteral("Lumeno2.cfg"));
    // The settings file does not exist yet, so the built-in address is used.
    EXPECT_EQ(update::updateDocumentAddress(cfg),
              QUrl(QStringLiteral("http://update.okr-software.org/update_v2.xml")));
    core::IniWriteString(QStringLiteral("Update"), QStringLiteral("Server"),
                         QStringLiteral("http://127.0.0.1:8080"), cfg);
    // The setting gives scheme, host and port; the document name is added to it. This value has no
    // trailing slash, while the one from root() in the test above has one.
    EXPECT_EQ(update::updateDocumentAddress(cfg),
              QUrl(QStringLiteral("http://127.0.0.1:8080/update_v2.xml")));
}
