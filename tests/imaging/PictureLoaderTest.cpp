/*
 * Loads generated pictures through PictureLoader and checks which answers come out, in which order
 * and with what state, size and error. The loader tests connect to the loaded signal before they
 * call load, wait for the loader to finish, and then look at what was collected. Where timing
 * matters, the decode function is replaced by one that waits at a gate, so the order of events is
 * set by the test and not by the machine's speed. The last test leaves the loader out and stops
 * the file readers directly through DecodeCancelScope.
 */
#include "imaging/PictureLoader.h"

#include "imaging/DecodeCancel.h"
#include "imaging/RasterLoader.h"
#include "imaging/ScreenDecode.h"
#include "support/DecodeGate.h"
#include "support/TestFixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>

namespace lumeno::imaging {

namespace {

using test::spinUntil;

// A folder with the shipped format registry as the current folder (the loader's families come
// from it) and pictures made by the test.
class PictureLoaderTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Remembered before the switch below, as TearDown has to put it back; the current folder
        // belongs to the whole process and would otherwise carry over into other tests.
        previous = QDir::currentPath();
        ASSERT_TRUE(QFile::copy(test::sourceDir() + QStringLiteral("/assets/lqformats.ini"),
                                dir.filePath(QStringLiteral("lqformats.ini"))));
        QDir::setCurrent(dir.path());
    }
    // Runs before the fixture's members are destroyed, so the temporary folder is no longer the
    // current one when it is removed.
    void TearDown() override { QDir::setCurrent(previous); }

    // Saving under a name already used replaces the file; the budget test does so with huge.png.
    QString picture(const char* name, int width, int height, const char* format) {
        const QString path = dir.filePath(QLatin1String(name));
        EXPECT_TRUE(test::cornerPicture(width, height).save(path, format));
        return path;
    }
    // Every answer `loader` gives, in order.
    void record(PictureLoader& loader) {
        // The loader is also the context object, so the connection ends with it and the lambda
        // runs in the loader's own thread. It appends to the fixture's list, which outlives a
        // loader local to a test.
        QObject::connect(&loader, &PictureLoader::loaded,
                         [this](const LoadedPicture& answer) { answers.push_back(answer); });
    }
    // Idle does not mean answered: the loader may have given nothing, so callers check the number
    // of answers as well.
    bool waitUntilIdle(const PictureLoader& loader) {
        return spinUntil([&] { return !loader.isBusy(); });
    }

    QTemporaryDir dir;
    QString previous;
    // Not emptied by record or load; a test that loads more than once clears it in between.
    std::vector<LoadedPicture> answers;
};

} // namespace

// The 1600x1200 file at an eighth is exactly the 200x150 asked for, so the size of the picture
// tells which decode it came from.
TEST_F(PictureLoaderTest, ALargeJpegGivesItsReducedFirstPaintAndTheWholePicture) {
    const QString path = picture("large.jpg", 1600, 1200, "JPEG");
    PictureLoader loader;
    record(loader);
    // The preview asks for the reduced decode alone: an eighth, in the DCT.
    loader.load({path, QSize(200, 150), false, {}});
    ASSERT_TRUE(waitUntilIdle(loader));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].state, PictureState::FirstPaint);
    EXPECT_EQ(answers[0].result.picture.size(), QSize(200, 150));
    EXPECT_EQ(answers[0].fullSize, QSize(1600, 1200));
    // The view asks for both, decoded side by side: the first paint comes first or not at all.
    answers.clear();
    loader.load({path, QSize(200, 150), true, {}});
    ASSERT_TRUE(waitUntilIdle(loader));
    ASSERT_FALSE(answers.empty());
    // Two answers if the reduced decode was handed over in time, one if the full picture overtook
    // it. The last one is the full picture in both cases.
    ASSERT_LE(answers.size(), 2u);
    if (answers.size() == 2) {
        EXPECT_EQ(answers[0].state, PictureState::FirstPaint);
        EXPECT_EQ(answers[0].result.picture.size(), QSize(200, 150));
    }
    EXPECT_EQ(answers.back().state, PictureState::Full);
    EXPECT_EQ(answers.back().result.picture.size(), QSize(1600, 1200));
    // The loader keeps the state of its latest answer after it has become idle.
    EXPECT_EQ(loader.state(), PictureState::Full);
}

TEST_F(PictureLoaderTest, APictureOverTheBudgetSaysSoWithItsSizeAndAReducedDecode) {
    struct Case {
        const char* name;
        const char* format;
        bool full;
        bool reduced; // else the tiled view's pass through the file makes the first paint
    };
    for (const Case& c : {Case{"huge.jpg", "JPEG", true, true}, Case{"huge.png", "PNG", false, true},
                          Case{"huge.png", "PNG", true, false}}) {
        const QString path = picture(c.name, 2000, 1000, c.format);
        PictureLoader loader;
        // One byte too few: the picture needs 2000 * 1000 * 4 = 8000000 bytes and the budget is
        // 7999999, so the limit is tested right at its edge.
        loader.setMemoryBudget(qint64(2000) * 1000 * 4 - 1);
        record(loader);
        answers.clear();
        loader.load({path, QSize(400, 300), c.full, {}});
        ASSERT_TRUE(waitUntilIdle(loader)) << c.name;
        // The reduced picture, where there is one, travels in the OverBudget answer itself and not
        // in a first paint before it.
        ASSERT_EQ(answers.size(), 1u) << c.name;
        EXPECT_EQ(answers[0].state, PictureState::OverBudget) << c.name;
        EXPECT_EQ(answers[0].fullSize, QSize(2000, 1000)) << c.name;
        EXPECT_EQ(answers[0].fullBytes, qint64(2000) * 1000 * 4) << c.name;
        // The PNG is loaded twice: without the full picture asked for it brings a reduced one,
        // with it the result is null. The JPEG brings a reduced one even when the full picture is
        // asked for.
        EXPECT_EQ(answers[0].result.picture.isNull(), !c.reduced) << c.name << " " << c.full;
        if (c.reduced) {
            EXPECT_LT(answers[0].result.picture.width(), 2000) << c.name << " " << c.full;
        }
    }
}

TEST_F(PictureLoaderTest, AFailedDecodeAnswersWithTheReadersText) {
    const QString path = dir.filePath(QStringLiteral("broken.jpg"));
    // The marker FF E0 is followed by a two byte length, here "xx", which reads as 0x7878 = 30840
    // bytes, far more than the file has.
    test::writeBytes(path, QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(40, 'x'));
    PictureLoader loader;
    record(loader);
    loader.load({path, QSize(200, 150), true, {}});
    ASSERT_TRUE(waitUntilIdle(loader));
    // Both a first paint and the full picture were asked for, yet the failure is reported once.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].state, PictureState::Failed);
    // Only the prefix is compared, so the wording after it is free to change.
    EXPECT_TRUE(answers[0].error.startsWith(QStringLiteral("JPEG: "))) << answers[0].error.toStdString();
}

TEST_F(PictureLoaderTest, ASupersededRequestNeverAnswers) {
    const QString first = picture("first.png", 30, 20, "PNG");
    const QString second = picture("second.png", 50, 40, "PNG");
    auto gate = std::make_shared<test::DecodeGate>();
    PictureLoader loader;
    // The lambda holds the gate by shared pointer, so the gate lives as long as the decode
    // function does, even if a decode outlasts the test body.
    loader.setDecode(
        [gate, first](const PictureRequest& request, qint64 budget, const DeliverPicture& deliver) {
            if (request.path == first) {
                gate->wait();
            }
            decodeForScreen(request, budget, deliver);
        });
    record(loader);
    loader.load({first, {}, true, {}});
    loader.load({second, {}, true, {}});
    // Opened only after the second load. Any earlier, the first decode could finish and answer
    // before it was superseded, and the count below would depend on luck.
    gate->release();
    ASSERT_TRUE(waitUntilIdle(loader));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].path, second);
    EXPECT_EQ(answers[0].result.picture.size(), QSize(50, 40));
    // A request made superseded by cancel answers no more either.
    answers.clear();
    // A new gate, since the first one has already been released and would hold nothing back.
    auto held = std::make_shared<test::DecodeGate>();
    loader.setDecode([held](const PictureRequest& request, qint64 budget, const DeliverPicture& deliver) {
        held->wait();
        decodeForScreen(request, budget, deliver);
    });
    loader.load({second, {}, true, {}});
    // Cancelled while the decode cannot get past the gate. The load that follows shows that the
    // loader still takes requests after a cancel, and its path tells its answer from the cancelled
    // one's.
    loader.cancel();
    held->release();
    loader.load({first, {}, true, {}});
    ASSERT_TRUE(waitUntilIdle(loader));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].path, first);
}

TEST_F(PictureLoaderTest, ACommandWaitingForThePictureGetsTheFirstPaintWhileTheFullDecodeGoesOn) {
    const QString path = picture("photo.png", 40, 30, "PNG");
    auto gate = std::make_shared<test::DecodeGate>();
    // Written by the decode and read by the test, hence atomic; shared for the same reason as the
    // gate.
    auto openedByFirstPaint = std::make_shared<std::atomic<bool>>(false);
    PictureLoader loader;
    loader.setDecode(
        [gate, openedByFirstPaint](const PictureRequest& request, qint64, const DeliverPicture& deliver) {
            LoadedPicture first;
            first.path = request.path;
            first.state = PictureState::FirstPaint;
            first.result.picture = QImage(4, 3, QImage::Format_ARGB32);
            deliver(first);
            // The full picture waits for the window to have had the first paint; a while at most,
            // so a loader that hands nothing over before the end fails the test rather than hangs.
            {
                // The wait gives the lock up while it sleeps and returns the predicate's last
                // value: true once the gate is open, false if ten seconds pass first. That value
                // is what the test checks at the end.
                std::unique_lock lock(gate->mutex);
                *openedByFirstPaint =
                    gate->opened.wait_for(lock, std::chrono::seconds(10), [&] { return gate->open; });
            }
            LoadedPicture full = first;
            full.state = PictureState::Full;
            full.result.picture = QImage(40, 30, QImage::Format_ARGB32);
            deliver(full);
        });
    std::vector<PictureState> states;
    QObject::connect(&loader, &PictureLoader::loaded, [&](const LoadedPicture& answer) {
        states.push_back(answer.state);
        if (answer.state == PictureState::FirstPaint) {
            // The gate opens only from inside the slot, so the full decode can go on early only if
            // the first paint was really handed out while it was still running.
            gate->release();
        }
    });
    loader.load({path, QSize(200, 150), true, {}});
    // Nothing else here waits or runs an event loop, so this call itself has to hand over both
    // answers, the first of them before the decode has ended.
    loader.waitForAnswers();
    EXPECT_TRUE(*openedByFirstPaint);
    EXPECT_EQ(states, (std::vector{PictureState::FirstPaint, PictureState::Full}));
    EXPECT_FALSE(loader.isBusy());
}

TEST_F(PictureLoaderTest, ReadersStopBetweenBandsOfRowsWhenTheDecodeIsNoLongerWanted) {
    // Taller than one band, and noise, so that even the WebP file comes in more than one part.
    const QString source = dir.filePath(QStringLiteral("tall.png"));
    // The fixed seed makes the noise, and with it the file sizes, repeatable from run to run.
    ASSERT_EQ(test::runTool(QStringLiteral("convert"),
                            {"-size", "64x600", "xc:#8090a0", "-seed", "7", "+noise", "Random", source}),
              0);
    struct Case {
        const char* name = nullptr;
        QStringList options;
    };
    const Case cases[] = {
        {"tall.png", {}},
        {"interlaced.png", {"-interlace", "PNG"}},
        {"tall.jpg", {}},
        {"strips.tif", {"-compress", "lzw", "-define", "tiff:rows-per-strip=16"}},
        {"tiles.tif", {"-define", "tiff:tile-geometry=64x64"}},
        {"tall.webp", {"-define", "webp:lossless=true"}},
        {"tall.psd", {}},
        {"tall.gif", {}},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QLatin1String(c.name));
        // The first case is the source file itself, which needs no conversion.
        if (path != source) {
            ASSERT_EQ(
                test::runTool(QStringLiteral("convert"), QStringList{source} + c.options + QStringList{path}),
                0)
                << c.name;
        }
        std::atomic<bool> cancelled{false};
        {
            const DecodeCancelScope scope(&cancelled);
            // A scope whose flag is not set must leave the decode alone; the same file then has to
            // throw once the flag is set beforehand.
            EXPECT_EQ(decodeRasterFile(path).picture.size(), QSize(64, 600)) << c.name;
            cancelled = true;
            EXPECT_THROW(decodeRasterFile(path), DecodeCancelled) << c.name;
        }
        // Superseded once the first band is read: the reader stops at the next one, far from
        // the end (an interlaced picture's passes and a document's channels count on).
        cancelled = false;
        // Stays at -1 if the reader never reports, which the check for more than 0 rows below
        // catches.
        long long lastBand = -1;
        {
            const DecodeCancelScope scope(&cancelled, [&](long long rowsRead) {
                lastBand = rowsRead;
                // A report of 0 rows does not cancel, so the stop is known to come after some rows
                // were read.
                if (rowsRead > 0) {
                    cancelled = true;
                }
            });
            EXPECT_THROW(decodeRasterFile(path), DecodeCancelled) << c.name;
        }
        EXPECT_GT(lastBand, 0) << c.name;
        // A reader that ignored the flag would keep reporting and push this towards the picture's
        // 600 rows.
        EXPECT_LT(lastBand, 600) << c.name;
        // Outside the scope the flag is no one's.
        EXPECT_FALSE(decodeCancelled());
        // The flag is still set at this point; the file decodes in full because the scope that
        // named the flag has ended.
        EXPECT_EQ(decodeRasterFile(path).picture.size(), QSize(64, 600)) << c.name;
    }
}

} // namespace lumeno::imaging
