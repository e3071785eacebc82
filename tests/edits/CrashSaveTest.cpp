#include "EditFixtures.h"
#include "support/TestFixtures.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace lumeno;

// Kills a process that keeps saving a photo in place, turned a quarter each time, at random
// moments: after every kill the file decodes whole as one of the four turns of the original,
// never a torn or missing file.
TEST(CrashSave, ThePhotoIsWholeAfterEachKill) {
    constexpr int kKills = 60;
    constexpr quint32 kSeed = 20270102;
    QRandomGenerator random(kSeed);
    const QTemporaryDir folder;
    const test::TemporaryDataHome dataHome;
    const QString photo = folder.filePath(QStringLiteral("photo.jpg"));
    test::writePhotoJpeg(photo, 256, 192);
    std::vector<QByteArray> turns;
    for (const char* degrees : {"0", "90", "180", "270"}) {
        const QString turned = folder.filePath(QStringLiteral("turn%1.jpg").arg(QLatin1String(degrees)));
        const QStringList turn = qstrcmp(degrees, "0") == 0
                                     ? QStringList()
                                     : QStringList{QStringLiteral("-rotate"), QLatin1String(degrees)};
        ASSERT_TRUE(test::jpegtran(turn, photo, turned));
        turns.push_back(test::djpeg(turned));
        QFile::remove(turned);
    }
    int killedMidWay = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(testing::Message() << "kill " << kill << " of seed " << kSeed);
        QProcess child;
        child.start(QStringLiteral(LUMENO_SAVE_CHILD), {QStringLiteral("loop"), photo});
        ASSERT_TRUE(child.waitForStarted());
        const int saves = int(random.bounded(3));
        while (child.bytesAvailable() < saves && child.waitForReadyRead(30000)) {
        }
        QThread::usleep(random.bounded(20000));
        child.kill(); // SIGKILL
        ASSERT_TRUE(child.waitForFinished());
        killedMidWay += child.exitStatus() == QProcess::CrashExit ? 1 : 0;
        const QByteArray pixels = test::djpeg(photo);
        ASSERT_FALSE(pixels.isEmpty()) << "the photo is torn or missing";
        EXPECT_NE(std::find(turns.begin(), turns.end(), pixels), turns.end())
            << "the photo is not a turn of the original";
    }
    EXPECT_GT(killedMidWay, kKills / 2);
    // Whatever the kills left beside the photo is hidden temporaries, never another photo.
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files)) {
        EXPECT_EQ(name, QStringLiteral("photo.jpg"));
    }
}
