/*
 * Checks what the program takes from the operating system: special folders, drive names, locale
 * strings, a confirmed file deletion and screen capture. Tests that depend on the user directories
 * first build an XdgHome, which points HOME and XDG_CONFIG_HOME into a temporary folder until the
 * test ends. Dialogs are answered from a script, and the questions and messages it records are
 * compared afterwards. The two captures that should succeed run a probe program in a display
 * session of its own; it inherits the temporary home, so the test finds the picture there.
 */
#include "explorer/OsServices.h"

#include "MetadataFixtures.h"
#include "explorer/ScreenCapture.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFixtures.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace lumeno::explorer;

namespace {

// A home with its own XDG user directories, for the length of a test.
class XdgHome {
public:
    // The old values are read in the initialiser list, before the body replaces them.
    XdgHome() : oldHome_(qgetenv("HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME")) {
        QDir().mkpath(configDir());
        QFile dirs(configDir() + QStringLiteral("/user-dirs.dirs"));
        EXPECT_TRUE(dirs.open(QIODevice::WriteOnly));
        // $HOME stays literal in the file, so whoever reads it has to expand it to the temporary
        // home set below. The folder names differ from the usual Desktop and Pictures, so a fixed
        // default would not pass for a value read from here.
        dirs.write("XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\nXDG_PICTURES_DIR=\"$HOME/Shots\"\n");
        dirs.close();
        qputenv("HOME", home().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", configDir().toLocal8Bit());
    }
    // The body runs before the members are destroyed, so the environment no longer points into the
    // temporary folder when temp_ removes it.
    ~XdgHome() {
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
    // The root's label differs between machines, so it is asked of Qt here. A label "data" must
    // give "data (/)", no label "Local Drive (/)".
    const QString label = QStorageInfo::root().name();
    EXPECT_EQ(root, (label.isEmpty() ? QStringLiteral("Local Drive") : label) + QStringLiteral(" (/)"));
    // For a folder that is no mount point of its own, rootPath() names the mount that holds it, so
    // the check is skipped where /dev/shm is not a separate tmpfs.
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
    // The language depends on the machine, so only the form is checked: three capital letters and
    // nothing else.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z]{3}$")).match(name).hasMatch())
        << name.toStdString();
    // An unknown kind of value gives an empty string, and so does a known kind asked for a locale
    // other than the system default.
    EXPECT_EQ(localeString(kSystemDefaultLocale, 999), QString());
    EXPECT_EQ(localeString(0x0409, kAbbreviatedLanguageName), QString());
}

TEST(OsServices, ScreenshotNameHasFourteenDigits) {
    // Each part is padded with zeros: 4 January 2026, 05:07:09 becomes 20260104 followed by
    // 050709.
    EXPECT_EQ(screenshotFileName(QDateTime(QDate(2026, 1, 4), QTime(5, 7, 9))),
              QStringLiteral("screenshot_20260104050709.jpg"));
}

TEST(OsServices, ConfirmAndDeleteFileDeletesOnlyOnYes) {
    auto& dialogs = lumeno::test::ScriptedDialogs::install();
    QTemporaryDir temp;
    const QString path = temp.filePath(QStringLiteral("a.jpg"));
    // Opening for writing creates the empty file, and the temporary QFile closes it again at the
    // end of the statement.
    QFile(path).open(QIODevice::WriteOnly);
    // Used up in order: the first call is declined, the second confirmed.
    dialogs.answers = {lumeno::core::Dialogs::Answer::No, lumeno::core::Dialogs::Answer::Yes};
    EXPECT_EQ(confirmAndDeleteFile(path), DeleteOutcome::Declined);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(confirmAndDeleteFile(path), DeleteOutcome::Deleted);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(dialogs.record->questions,
              (QStringList{QStringLiteral("Remove File?"), QStringLiteral("Remove File?")}));
    // The checks above are EXPECTs, which carry on after a failure, so this line is reached and
    // the scripted dialogs do not stay installed for later tests.
    lumeno::core::Dialogs::install(nullptr);
}

TEST(ScreenCapture, WithoutAScreenshotPortalNothingIsSavedAndTheUserIsTold) {
    XdgHome xdg;
    // Off X11 the capture asks the session bus's portal; this process's bus is nowhere.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/lumeno-no-bus");
    auto& dialogs = lumeno::test::ScriptedDialogs::install();
    QWidget window;
    window.show();
    EXPECT_EQ(captureScreen(&window, 0), QString());
    EXPECT_TRUE(window.isVisible());
    // XdgHome only names this folder and does not create it, so finding it would mean that the
    // failed capture had left something behind.
    EXPECT_FALSE(QDir(xdg.home() + QStringLiteral("/Shots")).exists());
    EXPECT_EQ(
        dialogs.record->messages,
        QStringList{QStringLiteral("No screenshot portal answered, so the screen cannot be captured.")});
    lumeno::core::Dialogs::install(nullptr);
}

TEST(ScreenCapture, UnderXvfbWritesAJpegOfTheScreenSize) {
    XdgHome xdg;
    QProcess probe;
    // Read after XdgHome has changed the environment, so the probe gets the temporary HOME and
    // saves its picture there.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    probe.setProcessEnvironment(environment);
    // The -a option picks a free display number, so other X servers do not get in the way. The
    // virtual screen's 640x480 is the size expected of the picture below.
    probe.start(QStringLiteral("xvfb-run"),
                {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 640x480x24"),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/explorer_capture_probe")});
    // Two minutes at most; a program that could not be started gives false here as well.
    ASSERT_TRUE(probe.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(probe.readAllStandardOutput());
    ASSERT_EQ(probe.exitCode(), 0) << output.toStdString() << probe.readAllStandardError().toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("visible=1"))) << "the window is shown again";
    EXPECT_TRUE(output.contains(QStringLiteral("message=Screen is saved in Pictures directory")));
    const QStringList shots = QDir(xdg.home() + QStringLiteral("/Shots")).entryList(QDir::Files);
    // This has to stop the test on failure, because front() below needs a list that is not empty.
    ASSERT_EQ(shots.size(), 1) << output.toStdString();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^screenshot_\\d{14}\\.jpg$")).match(shots.front()).hasMatch());
    const QImage shot(xdg.home() + QStringLiteral("/Shots/") + shots.front());
    // An unreadable picture loads as a null image of size 0x0, so this also proves that the file
    // can be decoded.
    EXPECT_EQ(shot.size(), QSize(640, 480));
}

// The real xdg-desktop-portal with its wlroots back end, in a sway session of its own: the portal's
// picture of the screen (the main window hidden, the marker window still there) lands in Pictures
// as the JPEG of the output's size.
TEST(ScreenCapture, OnWaylandThePortalsPictureLandsInPictures) {
    XdgHome xdg;
    // Handed to the probe as "#2060e0" and looked for in the middle of the picture below.
    const QColor marker(0x20, 0x60, 0xE0);
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Qt's Wayland client and Mesa's EGL keep blocks to the exit, one from a driver already
    // unloaded then, which the leak checker can neither name nor suppress.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    probe.setProcessEnvironment(environment);
    probe.start(
        lumeno::test::sourceDir() + QStringLiteral("/scripts/with-screenshot-portal"),
        {QCoreApplication::applicationDirPath() + QStringLiteral("/explorer_capture_probe"), marker.name()});
    ASSERT_TRUE(probe.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(probe.readAllStandardOutput());
    ASSERT_EQ(probe.exitCode(), 0) << output.toStdString() << probe.readAllStandardError().toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("visible=1"))) << "the window is shown again";
    EXPECT_TRUE(output.contains(QStringLiteral("message=Screen is saved in Pictures directory")))
        << output.toStdString();
    const QStringList shots = QDir(xdg.home() + QStringLiteral("/Shots")).entryList(QDir::Files);
    ASSERT_EQ(shots.size(), 1) << output.toStdString();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^screenshot_\\d{14}\\.jpg$")).match(shots.front()).hasMatch());
    const QImage shot(xdg.home() + QStringLiteral("/Shots/") + shots.front());
    EXPECT_EQ(shot.size(), QSize(1024, 768));
    // sway tiles the marker window over the output once the main window has gone.
    const QColor centre = shot.pixelColor(shot.width() / 2, shot.height() / 2);
    // JPEG shifts colours a little, so the differences of the three channels may add up to 24. The
    // marker is (32, 96, 224); a pixel of (36, 90, 230) is off by 4 + 6 + 6 = 16 and passes.
    EXPECT_LE(std::abs(centre.red() - marker.red()) + std::abs(centre.green() - marker.green()) +
                  std::abs(centre.blue() - marker.blue()),
              24)
        << centre.name().toStdString();
}
