// Decoding ahead: held within the budget, dropped when the user moves on (a decode in flight of a
// file no longer wanted is never held nor announced), failures kept for the moment of showing.
#include "view/Preloader.h"

#include "imaging/RasterLoader.h"
#include "support/TestFixtures.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>

using namespace lumeno;
using namespace lumeno::view;

namespace {

// The real raster reader, held up at the door of one file until the test lets it go.
class GatedDecode {
public:
    imaging::RasterResult operator()(const QString& path) {
        {
            std::unique_lock lock(mutex);
            started << path;
            changed.notify_all();
            changed.wait(lock, [&] { return !path.endsWith(gatedName) || open; });
        }
        return imaging::decodeRasterFile(path);
    }
    void waitStarted(const QString& path) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return started.contains(path); });
    }
    void release() {
        const std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
    QStringList startedFiles() {
        const std::lock_guard lock(mutex);
        return started;
    }

    QString gatedName;
    std::mutex mutex;
    std::condition_variable changed;
    QStringList started;
    bool open = false;
};

class PreloaderTest : public testing::Test {
protected:
    QString png(const char* name, int w = 40, int h = 30) {
        const QString path = dir.filePath(QLatin1String(name));
        EXPECT_TRUE(test::cornerPicture(w, h).save(path, "PNG"));
        return path;
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(PreloaderTest, SteppingAwayCancelsWhatIsNoLongerWanted) {
    const QString a = png("a.png"), b = png("b.png"), c = png("c.png"), x = png("x.png"), y = png("y.png");
    auto gate = std::make_shared<GatedDecode>();
    gate->gatedName = QStringLiteral("b.png");
    Preloader preloader([gate](const QString& path) { return (*gate)(path); });
    QSignalSpy ready(&preloader, &Preloader::ready);

    preloader.showing(a, {b, c}, false);
    gate->waitStarted(b);
    // The user moves far away while b is being decoded: c never starts, b is thrown away.
    preloader.showing(x, {y}, false);
    gate->release();
    preloader.waitUntilIdle();
    ASSERT_TRUE(test::spinUntil([&] { return ready.count() >= 1; }));
    QCoreApplication::processEvents();

    EXPECT_EQ(gate->startedFiles(), (QStringList{b, y}));
    EXPECT_FALSE(preloader.holds(b));
    EXPECT_FALSE(preloader.holds(c));
    EXPECT_TRUE(preloader.holds(y));
    ASSERT_EQ(ready.count(), 1);
    EXPECT_EQ(ready.front().front().toString(), y);
    EXPECT_EQ(preloader.find(y)->result.picture.size(), QSize(40, 30));
}

TEST_F(PreloaderTest, HeldNeighboursStayWithinTheBudget) {
    const QString a = png("a.png"), big = png("big.png", 400, 300), small = png("small.png", 40, 30);
    Preloader preloader([](const QString& file) { return imaging::decodeRasterFile(file); });
    preloader.setDisplaySizes({100, 100}, {100, 100});
    // Room for the small one only (the big one's estimate is about 640 kB).
    preloader.setBudget(100 * 1024);
    preloader.showing(a, {big, small}, false);
    preloader.waitUntilIdle();
    EXPECT_FALSE(preloader.holds(big));
    EXPECT_TRUE(preloader.holds(small));
    EXPECT_LE(preloader.neighbourBytes(), 100 * 1024);

    // An estimate that falls short does not let a picture past the budget.
    preloader.setEstimate([](const QString&) { return qint64(0); });
    preloader.showing(a, {big}, false);
    preloader.waitUntilIdle();
    EXPECT_FALSE(preloader.holds(big));

    // The held display copies are ready to be drawn: the big one reduced for a 100 × 100 screen.
    preloader.setBudget(qint64(64) << 20);
    preloader.showing(a, {big}, false);
    preloader.waitUntilIdle();
    const std::optional<PreloadedPicture> held = preloader.find(big);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->display.reduced.size(), QSize(200, 150));
    EXPECT_EQ(held->display.fitted.size(), QSize(100, 75));
    EXPECT_FALSE(preloader.holds(small)); // no longer a neighbour
}

TEST_F(PreloaderTest, DamagedAndChangedFilesAreNotHeld) {
    const QString a = png("a.png"), damaged = dir.filePath(QStringLiteral("damaged.png"));
    test::writeBytes(damaged, QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(40, 'x'));
    const QString changed = png("changed.png");
    Preloader preloader([](const QString& file) { return imaging::decodeRasterFile(file); });
    QSignalSpy failed(&preloader, &Preloader::shownFailed);
    preloader.showing(a, {damaged, changed}, false);
    preloader.waitUntilIdle();
    QCoreApplication::processEvents();
    EXPECT_FALSE(preloader.holds(damaged));
    EXPECT_TRUE(failed.isEmpty()); // a neighbour's failure waits until it is shown
    ASSERT_TRUE(preloader.holds(changed));
    test::writeBytes(changed, test::readBytes(a) + QByteArray(16, '\0'));
    EXPECT_FALSE(preloader.holds(changed));

    // The shown file's own decode reports its failure.
    preloader.showing(damaged, {}, true);
    preloader.waitUntilIdle();
    ASSERT_TRUE(test::spinUntil([&] { return !failed.isEmpty(); }));
    EXPECT_EQ(failed.front().front().toString(), damaged);
}
