// One window for many files, with the real program (started from its folder, as its launcher
// does) on a real session bus (dbus-run-session) and compositor: a second `lumeno2 --reuse FILE` hands its
// file to the running window and ends, and that window shows it; with no window running, or with reuse
// switched off, the start opens its own window as a plain start does.
#include "RunningProgram.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>

namespace lumeno::test {

namespace {

class ReuseTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").isEmpty())
            << "run on a session bus of its own: dbus-run-session";
        pictures = dir.filePath(QStringLiteral("pictures"));
        QDir().mkpath(pictures);
        ASSERT_TRUE(cornerPicture(64, 48).save(pictures + QStringLiteral("/first.png"), "PNG"));
        ASSERT_TRUE(cornerPicture(72, 40).save(pictures + QStringLiteral("/second.png"), "PNG"));
    }

    QString data(const QByteArray& settings) {
        return makeDataHome(dir.filePath(QStringLiteral("data")),
                            "[Settings]\r\nStartup=Image\r\nShowSplash=0\r\n" + settings);
    }

    // The program runs from its folder, as its launcher starts it, with file names made whole.
    QString file(const char* name) const { return pictures + QLatin1Char('/') + QLatin1String(name); }

    QTemporaryDir dir;
    QString pictures;
};

} // namespace

TEST_F(ReuseTest, ASecondStartHandsItsFileToTheRunningWindow) {
    const QString home = data({});
    RunningProgram first({"-d", "--reuse", file("first.png")}, programDir(), home);
    ASSERT_TRUE(
        first.waitForOutput(QStringLiteral("Command line: %1 is shown (64 x 48)").arg(file("first.png"))))
        << first.output().toStdString();

    QElapsedTimer timer;
    timer.start();
    RunningProgram second({"--reuse", file("second.png")}, programDir(), home);
    ASSERT_TRUE(second.process().waitForFinished(30000)) << "the second start did not end";
    const qint64 took = timer.elapsed();
    EXPECT_EQ(second.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.process().exitCode(), 0) << second.errors().toStdString();
    std::cout << "the second start handed its file over and ended after " << took << " ms\n";

    EXPECT_TRUE(first.waitForOutput(
        QStringLiteral("Handed over: %1 is shown (72 x 40)").arg(file("second.png")), 30000))
        << first.output().toStdString();
    EXPECT_EQ(first.process().state(), QProcess::Running);
}

TEST_F(ReuseTest, WithoutARunningWindowOrWithReuseOffAStartOpensItsOwn) {
    // Nothing runs: the start is the window.
    {
        RunningProgram alone({"-d", "--reuse", file("first.png")}, programDir(), data({}));
        EXPECT_TRUE(
            alone.waitForOutput(QStringLiteral("Command line: %1 is shown (64 x 48)").arg(file("first.png"))))
            << alone.output().toStdString();
    }
    // A window runs, but the settings turn reuse off: a second window shows the file.
    const QString home = data("ReuseWindow=0\r\n");
    RunningProgram first({"-d", file("first.png")}, programDir(), home);
    ASSERT_TRUE(first.waitForOutput(QStringLiteral("Command line: %1 is shown").arg(file("first.png"))))
        << first.output().toStdString();
    RunningProgram second({"-d", "--reuse", file("second.png")}, programDir(), home);
    EXPECT_TRUE(
        second.waitForOutput(QStringLiteral("Command line: %1 is shown (72 x 40)").arg(file("second.png"))))
        << second.output().toStdString();
    EXPECT_EQ(second.process().state(), QProcess::Running);
}

} // namespace lumeno::test
