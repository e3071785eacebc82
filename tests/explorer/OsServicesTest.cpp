/*
 * Checks user folders, drive names, locale strings, screenshot names, confirmed deletion and
 * screen capture, mostly against the running system. XdgHome points the environment at a temporary
 * home for as long as it lives, so a test makes one before it looks up a folder. Tests that expect
 * dialogs install scripted ones first, read their record, and uninstall them at the end. A
 * successful capture needs a display, so it runs in a child process under a virtual X server.
 */
#include "explorer/OsServices.h"

#include "MetadataFixtures.h"
#include "explorer/ScreenCapture.h"
#include "support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace lumeno::explorer;

namespace {

// A home with its own XDG user directories, for the length of a test.
class XdgHome {
public:
    // The old values are read in the initializer list, before the body overwrites the variables.
    XdgHome() : oldHome_(qgetenv("HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME")) {
        QDir().mkpath(configDir());
        QFile dirs(configDir() + QStringLiteral("/user-dirs.dirs"));
        EXPECT_TRUE(dirs.open(QIODevice::WriteOnly));
        // "$HOME" goes into the file literally, so the reader has to expand it. The folders named
        // here are not created.
        dirs.write("XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\nXDG_PICTURES_DIR=\"$HOME/Shots\"\n");
        dirs.close();
        qputenv("HOME", home().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", configDir().toLocal8Bit());
    }
    ~XdgHome() {
        // Members are destroyed after this body, so the variables no longer name the temporary
        // folder when it is removed.
        qputenv("HOME", oldHome_);
        qputenv("XDG_CONFIG_HOME", oldConfig_);
    }
    QString home() const { return temp_.path(); }
    QString configDir() const { return temp_.path() + QStringLiteral("/config"); }

private:
    QTemporaryDir temp_;
    QByteArray oldHome_;
    QByteArray oldConfig_;
};

} // namespace

TEST(OsServices, SpecialFoldersFollowTheXdgUserDirectories) {
    XdgHome xdg;
    EXPECT_EQ(specialFolderPath(kDesktopFolder), xdg.home() + QStringLiteral("/Schreibtisch"));
    EXPECT_EQ(specialFolderPath(kPicturesFolder), xdg.home() + QStringLiteral("/Shots"));
    EXPECT_EQ(specialFolderPath(5), QString()) << "a folder the program does not know";
}

TEST(OsServices, DriveNamesOverMountPoints) {
    const QString root = driveDisplayName(QStringLiteral("/"));
    // The label differs between machines, so the expected text is built from it. A root without a
    // label must read "Local Drive (/)".
    const QString label = QStorageInfo::root().name();
    EXPECT_EQ(root, (label.isEmpty() ? QStringLiteral("Local Drive") : label) + QStringLiteral(" (/)"));
    // Runs only where /dev/shm is a tmpfs mount of its own; otherwise rootPath() names the mount
    // that contains it.
    if (QStorageInfo(QStringLiteral("/dev/shm")).rootPath() == QLatin1String("/dev/shm") &&
        QStorageInfo(QStringLiteral("/dev/shm")).fileSystemType() == "tmpfs") {
        EXPECT_EQ(driveDisplayName(QStringLiteral("/dev/shm")), QStringLiteral("Ram Disk (/dev/shm)"));
    }
    EXPECT_EQ(driveDisplayName(QStringLiteral("/proc")), QString()) << "no drive of a known kind";
    QTemporaryDir temp;
    EXPECT_EQ(driveDisplayName(temp.path()), QString()) << "a folder that is no mount point";
    EXPECT_EQ(driveDisplayName(QString()), QString());
}

TEST(OsServices, LocaleStringGivesTheAbbreviatedLanguageName) {
    const QString name = localeString(kSystemDefaultLocale, kAbbreviatedLanguageName);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z]{3}$")).match(name).hasMatch())
        << name.toStdString();
    EXPECT_EQ(localeString(kSystemDefaultLocale, 999), QString());
    EXPECT_EQ(localeString(0x0409, kAbbreviatedLanguageName), QString());
}

TEST(OsServices, ScreenshotNameHasFourteenDigits) {
    // Each part is padded with zeros: 4 digits for the year and 2 for each of the five others make
    // 14.
    EXPECT_EQ(screenshotFileName(QDateTime(QDate(2026, 1, 4), QTime(5, 7, 9))),
              QStringLiteral("screenshot_20260104050709.jpg"));
}

TEST(OsServices, ConfirmAndDeleteFileDeletesOnlyOnYes) {
    auto& dialogs = lumeno::test::ScriptedDialogs::install();
    QTemporaryDir temp;
    const QString path = temp.filePath(QStringLiteral("a.jpg"));
    // Opening creates the empty file, and the temporary QFile closes it at the end of the
    // statement.
    QFile(path).open(QIODevice::WriteOnly);
    // Used up in order: the first call gets No, the second Yes.
    dialogs.answers = {lumeno::core::Dialogs::Answer::No, lumeno::core::Dialogs::Answer::Yes};
    EXPECT_EQ(confirmAndDeleteFile(path), DeleteOutcome::Declined);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(confirmAndDeleteFile(path), DeleteOutcome::Deleted);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(dialogs.record->questions,
              (QStringList{QStringLiteral("Remove File?"), QStringLiteral("Remove File?")}));
    lumeno::core::Dialogs::install(nullptr);
}

TEST(ScreenCapture, WithoutAWindowSystemNothingIsSavedAndTheUserIsTold) {
    XdgHome xdg;
    auto& dialogs = lumeno::test::ScriptedDialogs::install();
    QWidget window;
    window.show();
    EXPECT_EQ(captureScreen(&window, 0), QString());
    EXPECT_TRUE(window.isVisible());
    // XdgHome never made this folder, so its absence shows that a failed capture does not create
    // it either.
    EXPECT_FALSE(QDir(xdg.home() + QStringLiteral("/Shots")).exists());
    EXPECT_EQ(dialogs.record->messages,
              QStringList{QStringLiteral("The screen cannot be captured on this display.")});
    lumeno::core::Dialogs::install(nullptr);
}

TEST(ScreenCapture, UnderXvfbWritesAJpegOfTheScreenSize) {
    XdgHome xdg;
    QProcess probe;
    // Copies the environment as it is now, so the child also sees the temporary home; xdg must
    // therefore exist before this line.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    probe.setProcessEnvironment(environment);
    // With -a xvfb-run looks for a free display number, and -s hands the screen size to the
    // server.
    probe.start(QStringLiteral("xvfb-run"),
                {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 640x480x24"),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/explorer_capture_probe")});
    ASSERT_TRUE(probe.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(probe.readAllStandardOutput());
    ASSERT_EQ(probe.exitCode(), 0) << output.toStdString() << probe.readAllStandardError().toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("visible=1"))) << "the window is shown again";
    EXPECT_TRUE(output.contains(QStringLiteral("message=Screen is saved in Pictures directory")));
    const QStringList shots = QDir(xdg.home() + QStringLiteral("/Shots")).entryList(QDir::Files);
    // Fatal on any other count, because front() below needs an entry.
    ASSERT_EQ(shots.size(), 1) << output.toStdString();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^screenshot_\\d{14}\\.jpg$")).match(shots.front()).hasMatch());
    const QImage shot(xdg.home() + QStringLiteral("/Shots/") + shots.front());
    EXPECT_EQ(shot.size(), QSize(640, 480));
}
