// Animated cursors and icon libraries are read on workers: held there, the window goes on taking
// events and says it is loading; a newer open supersedes one still reading; a damaged cursor
// shows the reader's text.
#include "LoaderWait.h"
#include "ShellFixture.h"
#include "explorer/ExplorerPage.h"
#include "imaging/AnimatedCursor.h"
#include "imaging/codecs/IconContainer.h"
#include "support/DecodeGate.h"
#include "view/IconViewerPage.h"
#include "view/ImageViewPage.h"
#include "view/PictureView.h"
#include "view/PreviewImage.h"

#include <QBuffer>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <atomic>
#include <mutex>

namespace lumeno::test {

namespace {

void le32(QByteArray& bytes, quint32 value) {
    for (int i = 0; i < 4; ++i) {
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

QByteArray riffChunk(const char* id, const QByteArray& data) {
    QByteArray chunk(id, 4);
    le32(chunk, static_cast<quint32>(data.size()));
    chunk += data;
    if (data.size() % 2) {
        chunk.append('\0');
    }
    return chunk;
}

// An animated cursor of 16-pixel frames of these colours, each an icon file made by Qt.
QByteArray animatedCursor(std::initializer_list<QRgb> colours) {
    QByteArray anih;
    const auto count = static_cast<quint32>(colours.size());
    for (quint32 v : {36u, count, count, 0u, 0u, 0u, 1u, 6u, 1u}) {
        le32(anih, v);
    }
    QByteArray frames("fram");
    for (QRgb colour : colours) {
        QImage frame(16, 16, QImage::Format_ARGB32);
        frame.fill(colour);
        QByteArray icon;
        QBuffer buffer(&icon);
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(frame.save(&buffer, "ICO"));
        frames += riffChunk("icon", icon);
    }
    return riffChunk("RIFF", QByteArray("ACON") + riffChunk("anih", anih) + riffChunk("LIST", frames));
}

// Which file the readers hold; the animated cursor's timer reads its file again on workers
// while the test goes on, so the name is guarded.
struct HeldFile {
    std::mutex mutex;
    QString path;
    std::atomic<bool> done{false};
    void set(const QString& file) {
        const std::lock_guard lock(mutex);
        path = file;
        done = false;
    }
    bool is(const QString& file) {
        const std::lock_guard lock(mutex);
        return file == path;
    }
    QString get() {
        const std::lock_guard lock(mutex);
        return path;
    }
};

constexpr QRgb kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

class CursorAndIconLoadingTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        frm->resize(900, 600);
        frm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
        iconViewer = child<view::IconViewerPage>(*frm, "iconViewerPage");
        // Each reader waits for its gate when it is asked for the held file.
        frm->fileOpener().setCursorRead([gate = cursorGate, held = held](const QString& path) {
            if (held->is(path)) {
                gate->wait();
                held->done = true;
            }
            return imaging::AnimatedCursor::fromFile(path);
        });
        iconViewer->setIconRead([gate = iconGate, held = held](const QString& path) {
            if (held->is(path)) {
                gate->wait();
                held->done = true;
            }
            return imaging::codecs::IconContainer::fromFile(path);
        });
    }
    void TearDown() override {
        cursorGate->release(); // a held read never outlives the window
        iconGate->release();
        ShellTest::TearDown();
    }

    QString cursorFile(const char* name, std::initializer_list<QRgb> colours) {
        const QString path = dir.filePath(QLatin1String(name));
        writeBytes(path, animatedCursor(colours));
        return path;
    }
    QString iconFile(const char* fixture) {
        return QStringLiteral(LUMENO_ICON_FIXTURES "/") + QLatin1String(fixture);
    }
    // The window goes on: a page button switches pages and a timer fires.
    void expectTheWindowTakesEvents() {
        QTest::mouseClick(child<QToolButton>(*frm, "explorerButton"), Qt::LeftButton);
        EXPECT_EQ(child<QStackedWidget>(*frm, "pages")->currentWidget(),
                  child<QWidget>(*frm, "explorerPage"));
        bool fired = false;
        QTimer::singleShot(0, frm.get(), [&] { fired = true; });
        EXPECT_TRUE(spinUntil([&] { return fired; }));
    }
    view::PreviewImage* preview() const {
        return child<explorer::ExplorerPage>(*frm, "explorerPage")->previewImage();
    }
    QString listedFile() const { return child<QLabel>(*iconViewer, "iconFileLabel")->text(); }

    view::IconViewerPage* iconViewer = nullptr;
    std::shared_ptr<DecodeGate> cursorGate = std::make_shared<DecodeGate>();
    std::shared_ptr<DecodeGate> iconGate = std::make_shared<DecodeGate>();
    std::shared_ptr<HeldFile> held = std::make_shared<HeldFile>();
};

} // namespace

TEST_F(CursorAndIconLoadingTest, AHeldCursorLeavesTheWindowGoingAndSaysItIsLoading) {
    held->set(cursorFile("busy.ani", {kRed, kBlue, kBlue}));
    frm->openFile(held->get(), controls::OpenMode::Preview);
    expectTheWindowTakesEvents();
    auto* note = child<QLabel>(*preview(), "previewLoadingNote");
    EXPECT_TRUE(spinUntil([&] { return note->isVisible(); }));
    EXPECT_TRUE(preview()->picture().isNull());

    cursorGate->release();
    waitForPictures(*frm);
    EXPECT_FALSE(note->isVisible());
    // The timer plays the frames in both views.
    EXPECT_TRUE(spinUntil([&] { return !preview()->picture().isNull(); }));
    EXPECT_EQ(preview()->picture().pixel(8, 8), kRed);
    auto* imageView = child<view::ImageViewPage>(*frm, "imageViewPage")->pictureView();
    EXPECT_EQ(imageView->picture().pixel(8, 8), kRed);
    EXPECT_TRUE(dialogs->record->messages.isEmpty());
}

TEST_F(CursorAndIconLoadingTest, AHeldIconLibraryLeavesTheWindowGoingAndSaysItIsLoading) {
    held->set(iconFile("icons64.exe"));
    frm->openFile(held->get(), controls::OpenMode::View);
    // The icon viewer comes forward at once and says it is loading while the file is read.
    EXPECT_EQ(child<QStackedWidget>(*frm, "pages")->currentWidget(), iconViewer);
    auto* note = child<QLabel>(*iconViewer, "loadingNote");
    EXPECT_TRUE(spinUntil([&] { return note->isVisible(); }));
    EXPECT_EQ(child<QListWidget>(*iconViewer, "iconList")->count(), 0);
    expectTheWindowTakesEvents();

    iconGate->release();
    waitForPictures(*frm);
    EXPECT_FALSE(note->isVisible());
    EXPECT_EQ(child<QListWidget>(*iconViewer, "iconList")->count(), 3);
    EXPECT_EQ(listedFile(), held->get());
    // The icon viewer asked to be shown again with its icons.
    EXPECT_EQ(child<QStackedWidget>(*frm, "pages")->currentWidget(), iconViewer);
}

// The first open is held, the second answers; the first, let go, never shows.
TEST_F(CursorAndIconLoadingTest, ANewerOpenSupersedesOneStillReading) {
    struct Case {
        QString first, second;
        DecodeGate* gate;
        std::function<bool()> secondShown;
    };
    const QString redCursor = cursorFile("red.ani", {kRed, kRed});
    const QString blueCursor = cursorFile("blue.ani", {kBlue, kBlue});
    const Case cases[] = {
        {redCursor, blueCursor, cursorGate.get(),
         [&] { return !preview()->picture().isNull() && preview()->picture().pixel(8, 8) == kBlue; }},
        {iconFile("icons64.exe"), iconFile("icons16.icl"), iconGate.get(),
         [&] { return listedFile() == iconFile("icons16.icl"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first.toStdString());
        held->set(c.first);
        frm->openFile(c.first, controls::OpenMode::Preview);
        frm->openFile(c.second, controls::OpenMode::Preview);
        waitForPictures(*frm);
        ASSERT_TRUE(spinUntil(c.secondShown));
        c.gate->release();
        ASSERT_TRUE(spinUntil([&] { return held->done.load(); }));
        // Whatever the held read hands back comes and goes without a trace.
        QTest::qWait(300);
        EXPECT_TRUE(c.secondShown());
    }
    EXPECT_TRUE(dialogs->record->messages.isEmpty());
}

TEST_F(CursorAndIconLoadingTest, ADamagedCursorShowsTheReadersText) {
    const QString path = dir.filePath(QStringLiteral("broken.ani"));
    writeBytes(path, "RIFF....not a cursor at all");
    frm->openFile(path, controls::OpenMode::Preview);
    waitForPictures(*frm);
    EXPECT_EQ(dialogs->record->messages, QStringList{QStringLiteral("ANI: not an animated cursor.")});
    EXPECT_TRUE(preview()->picture().isNull());
}

} // namespace lumeno::test
