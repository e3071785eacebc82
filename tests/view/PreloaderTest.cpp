// Decoding ahead through a picture loader of its own: held within the budget, dropped when the
// user moves on (a decode in flight of a file no longer wanted stops and is never held nor
// announced), failures kept for the moment of showing, the shown picture's loader first.
#include "view/Preloader.h"

#include "imaging/DecodeCancel.h"
#include "imaging/RasterLoader.h"
#include "support/DecodeGate.h"
#include "support/DecodeLog.h"
#include "support/TestFixtures.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumeno;
using namespace lumeno::view;

namespace {

// The raster family's reader, answering as the loader's decode does for a whole picture (the
// format registry of the program folder is not this suite's).
void decodeRaster(const imaging::PictureRequest& request, qint64 /*budget*/,
                  const imaging::DeliverPicture& deliver) {
    imaging::LoadedPicture answer;
    answer.path = request.path;
    answer.state = imaging::PictureState::Full;
    answer.result = imaging::decodeRasterFile(request.path);
    deliver(std::move(answer));
}

// The raster reader, held up at the door of one file until the test lets it go; records
// the files it started and those it found no longer wanted once let go.
class GatedDecode : public test::DecodeLog {
public:
    void operator()(const imaging::PictureRequest& request, qint64 budget,
                    const imaging::DeliverPicture& deliver) {
        pass(
            request.path,
            [this](const QString& path) { return !gatedName.isEmpty() && path.endsWith(gatedName); },
            &imaging::decodeCancelled);
        decodeRaster(request, budget, deliver);
    }

    QString gatedName;
};

Preloader::Decode plainDecode() {
    return &decodeRaster;
}

class PreloaderTest : public testing::Test {
protected:
    QString png(const char* name, int w = 40, int h = 30) {
        const QString path = dir.filePath(QLatin1String(name));
        EXPECT_TRUE(test::cornerPicture(w, h).save(path, "PNG"));
        return path;
    }
    static void waitUntilIdle(const Preloader& preloader) {
        ASSERT_TRUE(test::spinUntil([&] { return !preloader.isBusy(); }));
        QCoreApplication::processEvents();
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(PreloaderTest, SteppingAwayCancelsWhatIsNoLongerWanted) {
    const QString a = png("a.png"), b = png("b.png"), c = png("c.png"), x = png("x.png"), y = png("y.png");
    auto gate = std::make_shared<GatedDecode>();
    gate->gatedName = QStringLiteral("b.png");
    Preloader preloader(
        [gate](const imaging::PictureRequest& request, qint64 budget,
               const imaging::DeliverPicture& deliver) { (*gate)(request, budget, deliver); });
    QSignalSpy ready(&preloader, &Preloader::ready);

    preloader.showing(a, {b, c});
    ASSERT_TRUE(test::spinUntil([&] { return gate->startedFiles().contains(b); }));
    // The user moves far away while b is being decoded: c never starts, b's decode is told to stop.
    preloader.showing(x, {y});
    gate->gate.release();
    waitUntilIdle(preloader);

    EXPECT_EQ(gate->startedFiles(), (QStringList{b, y}));
    EXPECT_EQ(gate->cancelledFiles(), QStringList{b});
    EXPECT_FALSE(preloader.holds(b));
    EXPECT_FALSE(preloader.holds(c));
    EXPECT_TRUE(preloader.holds(y));
    ASSERT_EQ(ready.count(), 1);
    EXPECT_EQ(ready.front().front().toString(), y);
    EXPECT_EQ(preloader.find(y)->result.picture.size(), QSize(40, 30));
}

TEST_F(PreloaderTest, HeldNeighboursStayWithinTheBudget) {
    const QString a = png("a.png"), big = png("big.png", 400, 300), small = png("small.png", 40, 30);
    Preloader preloader(plainDecode());
    preloader.setDisplaySizes({100, 100}, {100, 100});
    // Room for the small one only (the big one's estimate is about 640 kB).
    preloader.setBudget(100 * 1024);
    preloader.showing(a, {big, small});
    waitUntilIdle(preloader);
    EXPECT_FALSE(preloader.holds(big));
    EXPECT_TRUE(preloader.holds(small));
    EXPECT_LE(preloader.neighbourBytes(), 100 * 1024);

    // An estimate that falls short does not let a picture past the budget.
    preloader.setEstimate([](const QString&) { return qint64(0); });
    preloader.showing(a, {big});
    waitUntilIdle(preloader);
    EXPECT_FALSE(preloader.holds(big));

    // The held display copies are ready to be drawn: the big one reduced for a 100 × 100 screen.
    preloader.setBudget(qint64(64) << 20);
    preloader.showing(a, {big});
    waitUntilIdle(preloader);
    const std::optional<PreloadedPicture> held = preloader.find(big);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->display.reduced.size(), QSize(200, 150));
    EXPECT_EQ(held->display.fitted.size(), QSize(100, 75));
    EXPECT_FALSE(preloader.holds(small)); // no longer a neighbour

    // Several held at once, all let go when the user goes elsewhere.
    QStringList many;
    for (int i = 0; i < 24; ++i) {
        many << png(qPrintable(QStringLiteral("m%1.png").arg(i)));
    }
    preloader.showing(a, many);
    waitUntilIdle(preloader);
    preloader.holdShown(a, imaging::decodeRasterFile(a));
    for (const QString& path : many + QStringList{a}) {
        EXPECT_TRUE(preloader.holds(path)) << path.toStdString();
    }
    preloader.showing(png("far.png"), {});
    for (const QString& path : many + QStringList{a, big}) {
        EXPECT_FALSE(preloader.holds(path)) << path.toStdString();
    }
    EXPECT_EQ(preloader.neighbourBytes(), 0);
}

TEST_F(PreloaderTest, DamagedAndChangedFilesAreNotHeld) {
    const QString a = png("a.png"), damaged = dir.filePath(QStringLiteral("damaged.png"));
    test::writeBytes(damaged, QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(40, 'x'));
    const QString changed = png("changed.png");
    Preloader preloader(plainDecode());
    QSignalSpy ready(&preloader, &Preloader::ready);
    preloader.showing(a, {damaged, changed});
    waitUntilIdle(preloader);
    EXPECT_FALSE(preloader.holds(damaged));
    ASSERT_TRUE(preloader.holds(changed));
    EXPECT_EQ(ready.count(), 1); // the damaged one went by without a word
    test::writeBytes(changed, test::readBytes(a) + QByteArray(16, '\0'));
    EXPECT_FALSE(preloader.holds(changed));
    // Written anew, it is decoded again.
    preloader.showing(a, {changed});
    waitUntilIdle(preloader);
    EXPECT_TRUE(preloader.holds(changed));
}

TEST_F(PreloaderTest, NeighboursWaitForTheShownPicturesLoader) {
    const QString a = png("a.png"), b = png("b.png");
    // The shown picture's loader, held on its decode of a.
    auto shownGate = std::make_shared<test::DecodeGate>();
    imaging::PictureLoader shownLoader;
    shownLoader.setDecode([shownGate](const imaging::PictureRequest& request, qint64 budget,
                                      const imaging::DeliverPicture& deliver) {
        shownGate->wait();
        decodeRaster(request, budget, deliver);
    });
    auto ahead = std::make_shared<GatedDecode>();
    Preloader preloader(
        [ahead](const imaging::PictureRequest& request, qint64 budget,
                const imaging::DeliverPicture& deliver) { (*ahead)(request, budget, deliver); });
    preloader.setShownLoader(&shownLoader);
    QSignalSpy shownAnswers(&shownLoader, &imaging::PictureLoader::loaded);

    shownLoader.load({a, {}, true, {}});
    preloader.showing(a, {b});
    QCoreApplication::processEvents();
    EXPECT_TRUE(preloader.isBusy());
    EXPECT_FALSE(preloader.loader().isBusy()); // b waits its turn
    EXPECT_TRUE(ahead->startedFiles().isEmpty());

    shownGate->release();
    waitUntilIdle(preloader);
    EXPECT_EQ(shownAnswers.count(), 1);
    EXPECT_EQ(ahead->startedFiles(), QStringList{b});
    EXPECT_TRUE(preloader.holds(b));
}
