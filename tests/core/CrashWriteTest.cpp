#include "CrashFiles.h"
#include "core/AtomicFile.h"
#include "core/IniFile.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

// Kills a process that keeps rewriting a settings file and a set of outputs at random moments:
// after every kill each file must be whole, of some generation no older than the last one seen.
TEST(CrashWrite, EveryFileIsWholeAfterEachKill) {
    constexpr int kKills = 200;
    constexpr quint32 kSeed = 20261214;
    QRandomGenerator random(kSeed);
    QTemporaryDir dir;
    const QString folder = dir.path();

    // Generation 0 exists before the first kill: "missing" is never an acceptable state.
    {
        lumeno::core::IniFile settings(crash::settingsPath(folder));
        crash::fillSettings(settings, 0);
        settings.save();
        for (int output = 0; output < crash::kOutputs; ++output) {
            lumeno::core::writeFileAtomically(crash::outputPath(folder, output),
                                              crash::outputContent(0, output));
        }
    }
    long settingsSeen = 0;
    std::vector<long> outputsSeen(crash::kOutputs, 0);
    long next = 1;
    int killedMidWay = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(testing::Message() << "kill " << kill << " of seed " << kSeed);
        QProcess child;
        child.start(QStringLiteral(LUMENO_CRASH_WRITER), {folder, QString::number(next)});
        ASSERT_TRUE(child.waitForStarted());
        // Let it finish a random number of files, however busy the machine, then kill it a
        // moment later: usually in the middle of the next one.
        const int files = int(random.bounded(crash::kOutputs + 2));
        while (child.bytesAvailable() < files && child.waitForReadyRead(30000)) {
        }
        QThread::usleep(random.bounded(3000));
        child.kill(); // SIGKILL
        ASSERT_TRUE(child.waitForFinished());
        if (child.exitStatus() == QProcess::CrashExit) {
            ++killedMidWay;
        }

        const std::optional<long> settings = crash::settingsGeneration(crash::settingsPath(folder));
        ASSERT_TRUE(settings.has_value()) << "the settings file is torn or missing";
        EXPECT_GE(*settings, settingsSeen);
        settingsSeen = *settings;
        next = std::max(next, *settings + 1);
        for (int output = 0; output < crash::kOutputs; ++output) {
            const std::optional<long> generation =
                crash::outputGeneration(crash::outputPath(folder, output), output);
            ASSERT_TRUE(generation.has_value()) << "output " << output << " is torn or missing";
            EXPECT_GE(*generation, outputsSeen[output]);
            outputsSeen[output] = *generation;
            next = std::max(next, *generation + 1);
        }
    }
    EXPECT_EQ(killedMidWay, kKills);
    // The kills must have landed while files were being written, not only before the first one.
    EXPECT_GT(settingsSeen, 20);
}
