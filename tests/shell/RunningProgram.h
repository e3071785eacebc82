#pragma once

// The real program started by a test, as a user or the desktop starts it, on its own settings
// (a scratch XDG_DATA_HOME), with what it prints collected; and what the test's compositor
// (scripts/with-weston) shows of it.

#include "support/TestFixtures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace lumeno::test {

// The settings folder a started program reads: `cfg` is the text of its Lumeno2.cfg.
inline QString makeDataHome(const QString& folder, const QByteArray& cfg) {
    QDir().mkpath(folder + QStringLiteral("/OKR/Lumeno2"));
    writeBytes(folder + QStringLiteral("/OKR/Lumeno2/Lumeno2.cfg"), cfg);
    return folder;
}

class RunningProgram {
public:
    // Starts lumeno2 of the build's program folder with `arguments` in `workingDirectory`,
    // reading its settings from `dataHome`; `extra` is added to the environment; standard error
    // goes to `errorFile` when one is named.
    RunningProgram(const QStringList& arguments, const QString& workingDirectory, const QString& dataHome,
                   const QStringList& extra = {}, const QString& errorFile = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        // The program is started where it is installed; its leaks are its own suites' to find.
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        for (const QString& pair : extra) {
            env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        }
        process_.setProcessEnvironment(env);
        process_.setWorkingDirectory(workingDirectory);
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        if (!errorFile.isEmpty()) {
            process_.setStandardErrorFile(errorFile);
        }
        process_.start(programDir() + QStringLiteral("/lumeno2"), arguments);
        started_ = process_.waitForStarted(10000);
    }
    ~RunningProgram() {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(5000)) {
                process_.kill();
                process_.waitForFinished(5000);
            }
        }
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    bool started() const { return started_; }
    QProcess& process() { return process_; }

    // Everything printed on standard output and error so far.
    QString output() {
        out_ += QString::fromLocal8Bit(process_.readAllStandardOutput());
        err_ += QString::fromLocal8Bit(process_.readAllStandardError());
        return out_;
    }
    QString errors() {
        output();
        return err_;
    }
    // Waits until the standard output holds `text`, at most `ms` milliseconds.
    bool waitForOutput(const QString& text, int ms = 60000) {
        QElapsedTimer timer;
        timer.start();
        while (!output().contains(text)) {
            if (timer.elapsed() > ms || process_.state() == QProcess::NotRunning) {
                return output().contains(text);
            }
            process_.waitForReadyRead(200);
        }
        return true;
    }

private:
    QProcess process_;
    bool started_ = false;
    QString out_;
    QString err_;
};

// A screenshot of the whole compositor output, by weston-screenshooter (Weston runs with
// --debug under scripts/with-weston); null when it cannot be taken.
inline QImage compositorScreenshot() {
    QTemporaryDir folder;
    QProcess shooter;
    shooter.setWorkingDirectory(folder.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForFinished(20000) || shooter.exitCode() != 0) {
        return {};
    }
    const QStringList shots = QDir(folder.path()).entryList({QStringLiteral("wayland-screenshot*.png")});
    return shots.isEmpty() ? QImage() : QImage(folder.filePath(shots.front()));
}

// Where the main window's title bar is in a screenshot: the first row with a run of at least
// `minimum` pixels of its colour (0x201717 as BGR), as (left, top) and the run's width.
inline std::optional<QRect> titleBarIn(const QImage& shot, int minimum = 300) {
    const QImage image = shot.convertToFormat(QImage::Format_RGB32);
    const QRgb bar = qRgb(0x17, 0x17, 0x20);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int run = 0;
        for (int x = 0; x <= image.width(); ++x) {
            if (x < image.width() && (row[x] & 0xFFFFFF) == (bar & 0xFFFFFF)) {
                ++run;
                continue;
            }
            if (run >= minimum) {
                return QRect(x - run, y, run, 1);
            }
            run = 0;
        }
    }
    return std::nullopt;
}

// Screenshots until `found` gives a value for one, at most `ms` milliseconds.
template <typename Look> auto waitForScreen(Look found, int ms = 60000) -> decltype(found(QImage())) {
    QElapsedTimer timer;
    timer.start();
    do {
        if (auto result = found(compositorScreenshot())) {
            return result;
        }
        QThread::msleep(250);
    } while (timer.elapsed() < ms);
    return found(compositorScreenshot());
}

} // namespace lumeno::test
