/*
 * Supplies the tests with computed pictures, file helpers, a private data folder, a runner for
 * external tools and the build's paths. The pictures are calculated from coordinates alone, so
 * repeated calls give equal images. writeBytes and readBytes report trouble as test failures,
 * while runTool only returns it, so its callers must check the result.
 */
#include "TestFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace lumeno::test {

// Both members are read before the body changes the variable. `wasSet_` is needed because qgetenv
// gives an empty array for an unset variable and for an empty one.
TemporaryDataHome::TemporaryDataHome()
    : previous_(qgetenv("XDG_DATA_HOME")), wasSet_(qEnvironmentVariableIsSet("XDG_DATA_HOME")) {
    EXPECT_TRUE(folder_.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder_.path()));
}

TemporaryDataHome::~TemporaryDataHome() {
    if (wasSet_) {
        qputenv("XDG_DATA_HOME", previous_);
    } else {
        qunsetenv("XDG_DATA_HOME");
    }
}

QString TemporaryDataHome::trashedFile(const QString& name) const {
    return folder_.path() + QStringLiteral("/Trash/files/") + name;
}

QString TemporaryDataHome::trashInfo(const QString& name) const {
    return folder_.path() + QStringLiteral("/Trash/info/") + name + QStringLiteral(".trashinfo");
}

QImage detailedPicture(int width, int height, Waves waves) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // With waves on, x = 10 and y = 3 give a wave of 109 / 7 = 15, hence red 70 + 3 + 15 =
            // 88, green 15 + 3 = 18 and blue 9 * 3 + 7 = 34.
            const int wave = waves == Waves::On ? ((x * x + y * 3) / 7) & 255 : 0;
            line[x] = qRgb((x * 7 + y + wave) & 255, (y * 5 + x / 3) & 255, ((x ^ y) * 3 + wave / 2) & 255);
        }
    }
    return picture;
}

QImage cornerPicture(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(qRgb(128, 128, 128));
    // Halves round down, so an odd middle goes right and down: at width 33, columns 0 to 15 are
    // left and 16 to 32 right.
    const int hw = width / 2, hh = height / 2;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            QRgb c = qRgb(255, 0, 0); // top left red
            if (x >= hw && y < hh) {
                c = qRgb(0, 255, 0); // top right green
            } else if (x < hw && y >= hh) {
                c = qRgb(0, 0, 255); // bottom left blue
            } else if (x >= hw && y >= hh) {
                c = qRgb(255, 255, 255); // bottom right white
            }
            image.setPixel(x, y, c);
        }
    }
    return image;
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // ASSERT leaves only this function; the caller runs on with the failure recorded.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray readBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return f.readAll();
}

QString writePythonScript(const QString& path, const QByteArray& body) {
    // QFile does not create missing folders, so this has to come before the write.
    QDir().mkpath(QFileInfo(path).absolutePath());
    writeBytes(path, "#!/usr/bin/python3\n" + body);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

int runTool(const QString& program, const QStringList& arguments, QByteArray* output) {
    QProcess p;
    p.start(program, arguments);
    // Also false when the program could not be started, so -1 covers that as well as a run of over
    // a minute.
    if (!p.waitForFinished(60000)) {
        return -1;
    }
    if (output) {
        *output = p.readAllStandardOutput();
    }
    // A crashed process has no meaningful exit code and is reported as -1.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

QString programDir() {
    const QByteArray fromEnvironment = qgetenv("LUMENO_PROGRAM_DIR");
    return fromEnvironment.isEmpty() ? QStringLiteral(LUMENO_TEST_PROGRAM_DIR)
                                     : QString::fromLocal8Bit(fromEnvironment);
}

QString sourceDir() {
    return QStringLiteral(LUMENO_TEST_SOURCE_DIR);
}

} // namespace lumeno::test
