// Scratch copies of pictures drawn from tiles: a copy is locked while its owner lives, and a
// sweep removes the copies nobody holds (left by a run that was killed) and nothing else.
#include "imaging/ScratchFiles.h"

#include "imaging/TilePyramid.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace lumeno;
using namespace lumeno::imaging;

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A picture with no levels of its own, so that opening its tiles makes a scratch copy.
QString makePng(const QTemporaryDir& dir) {
    QImage picture(600, 400, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(x, y, qRgb(x & 255, y & 255, (x ^ y) & 255));
        }
    }
    QString path = dir.filePath(QStringLiteral("plain.png"));
    EXPECT_TRUE(picture.save(path));
    return path;
}

// util-linux's flock holding the lock on `path` until it is told to stop, as another running
// instance would.
class LockHolder {
public:
    explicit LockHolder(const QString& path) {
        process_.start(QStringLiteral("flock"),
                       {QStringLiteral("-x"), path, QStringLiteral("sh"), QStringLiteral("-c"),
                        QStringLiteral("echo held; exec cat")});
        held_ = process_.waitForReadyRead(30000) && process_.readAll().startsWith("held");
    }
    ~LockHolder() {
        process_.closeWriteChannel();
        process_.waitForFinished(30000);
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;
    bool held() const { return held_; }

private:
    QProcess process_;
    bool held_ = false;
};

// Whether another process finds the lock of `path` taken (flock's answer when it cannot take it
// at once is the exit code given).
bool lockedElsewhere(const QString& path) {
    return QProcess::execute(QStringLiteral("flock"), {QStringLiteral("-n"), QStringLiteral("-E"),
                                                       QStringLiteral("75"), path, QStringLiteral("true")}) ==
           75;
}

} // namespace

TEST(ScratchFiles, TheSweepRemovesOnlyCopiesNobodyHolds) {
    QTemporaryDir dir;
    QTemporaryDir outside;
    const QString scratch = dir.filePath(QStringLiteral("Temp"));
    ASSERT_TRUE(QDir().mkpath(scratch + QStringLiteral("/Tiles-folder.v")));
    ASSERT_TRUE(QDir().mkpath(scratch + QStringLiteral("/inner")));
    const QDir folder(scratch);
    const QStringList stale = {QStringLiteral("Tiles-0d8f3c2e-5a7b-4c19-9e21-6f0a4b3d7c58.v"),
                               QStringLiteral("Tiles-x2.v")};
    const QStringList others = {QStringLiteral("tiles-a.v"),      QStringLiteral("Tiles-a.v.part"),
                                QStringLiteral("Tiles-.v"),       QStringLiteral("Other.v"),
                                QStringLiteral("Tiles-a.vips"),   QStringLiteral("TempFileList-1.txt"),
                                QStringLiteral("inner/Tiles-y.v")};
    for (const QString& name : stale + others) {
        writeFile(folder.filePath(name), "pixels");
    }
    // Links named as copies, to a file and a folder outside, themselves named so.
    const QString target = outside.filePath(QStringLiteral("Tiles-target.v"));
    writeFile(target, "not ours");
    ASSERT_TRUE(QFile::link(target, folder.filePath(QStringLiteral("Tiles-x.v"))));
    ASSERT_TRUE(QFile::link(outside.path(), folder.filePath(QStringLiteral("Tiles-dir.v"))));
    // A copy another running instance holds.
    const QString held = folder.filePath(QStringLiteral("Tiles-held.v"));
    writeFile(held, "in use");
    const LockHolder holder(held);
    ASSERT_TRUE(holder.held());

    EXPECT_EQ(sweepScratchFolder(scratch), int(stale.size()));

    for (const QString& name : stale) {
        EXPECT_FALSE(QFileInfo::exists(folder.filePath(name))) << name.toStdString();
    }
    for (const QString& name : others) {
        EXPECT_TRUE(QFileInfo::exists(folder.filePath(name))) << name.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(held));
    EXPECT_TRUE(QFileInfo(scratch + QStringLiteral("/Tiles-folder.v")).isDir());
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("Tiles-x.v"))).isSymLink());
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("Tiles-dir.v"))).isSymLink());
    EXPECT_EQ(QFile(target).size(), 8);
    EXPECT_TRUE(QFileInfo::exists(target));
    // A folder that is not there has nothing to sweep.
    EXPECT_EQ(sweepScratchFolder(dir.filePath(QStringLiteral("missing"))), 0);
}

TEST(ScratchFiles, ACopyLeftByAKilledProgramIsSweptAndOneStillRunningIsNot) {
    QTemporaryDir dir;
    const QString scratch = dir.path();
    int pipeEnds[2] = {-1, -1};
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The other program: makes its copy, says where, and runs until it is killed.
        ::close(pipeEnds[0]);
        const ScratchFile file = ScratchFile::create(scratch);
        const QByteArray path = QFile::encodeName(file.path()) + '\n';
        if (::write(pipeEnds[1], path.constData(), std::size_t(path.size())) != path.size()) {
            ::_exit(1);
        }
        for (;;) {
            ::pause();
        }
    }
    ::close(pipeEnds[1]);
    QByteArray path;
    char byte = 0;
    while (::read(pipeEnds[0], &byte, 1) == 1 && byte != '\n') {
        path.append(byte);
    }
    ::close(pipeEnds[0]);
    const QString copy = QFile::decodeName(path);
    ASSERT_TRUE(isScratchFileName(QFileInfo(copy).fileName())) << path.constData();
    ASSERT_TRUE(QFileInfo::exists(copy));

    EXPECT_EQ(sweepScratchFolder(scratch), 0);
    EXPECT_TRUE(QFileInfo::exists(copy));

    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(QFileInfo::exists(copy)); // no destructor ran
    EXPECT_EQ(sweepScratchFolder(scratch), 1);
    EXPECT_FALSE(QFileInfo::exists(copy));
}

TEST(ScratchFiles, APyramidHoldsItsCopyWhileItLivesAndRemovesItWhenItGoes) {
    QTemporaryDir dir;
    const QString png = makePng(dir);
    const QString scratch = dir.filePath(QStringLiteral("Temp"));
    ASSERT_TRUE(QDir().mkpath(scratch));
    const QString leftOver = scratch + QStringLiteral("/Tiles-left-by-a-crash.v");
    writeFile(leftOver, "old copy");
    QString copy;
    {
        // Opening a pyramid sweeps the folder first.
        TilePyramid pyramid = TilePyramid::open(png, scratch);
        EXPECT_FALSE(QFileInfo::exists(leftOver));
        copy = pyramid.scratchFile();
        ASSERT_TRUE(QFileInfo::exists(copy));
        EXPECT_TRUE(lockedElsewhere(copy));
        // Another pyramid's open, here or in another instance, leaves the copy in use alone.
        const TilePyramid other = TilePyramid::open(png, scratch);
        EXPECT_EQ(sweepScratchFolder(scratch), 0);
        EXPECT_TRUE(QFileInfo::exists(copy));
        EXPECT_TRUE(QFileInfo::exists(other.scratchFile()));
        // The copy is still the one read: its pixels are there.
        VipsImage* top = pyramid.level(0);
        double mean = 0;
        ASSERT_EQ(vips_avg(top, &mean, nullptr), 0);
        EXPECT_GT(mean, 10.0);
        // Moved, the pyramid keeps the copy and its lock.
        const TilePyramid moved = std::move(pyramid);
        EXPECT_EQ(moved.scratchFile(), copy);
        EXPECT_TRUE(lockedElsewhere(copy));
    }
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_TRUE(QDir(scratch).entryList(QDir::Files).isEmpty());
}
