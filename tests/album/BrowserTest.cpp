#include "AlbumFixtures.h"
#include "support/TestFixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumeno;

// The generated album in a real browser: Debian's Chromium, driven by playwright-core, opens the
// page from a local web server that names no character set, checks that every thumbnail loaded
// at 400 pixels wide and that a caption outside ASCII reads as typed, clicks the first one and
// sees the lightbox show the full picture. Names a visitor's browser would trip over (space,
// "#", "%", "?", quotes, "&", upper-case and ".jpeg" extensions) are in the album on purpose.
TEST(AlbumBrowser, ChromiumShowsThumbnailsAndTheLightbox) {
    if (!QFile::exists("/usr/bin/chromium")) {
        GTEST_SKIP() << "Chromium is not installed (scripts/install-deps installs it)";
    }
    QTemporaryDir dir;
    const QString src = dir.filePath("src"), out = dir.filePath("album");
    const QStringList files = {
        test::writePicture(src, "beach day.jpg", 1200, 800),
        test::writePicture(src, "Sunset #1 & 50% 'best'?.JPG", 900, 600),
        test::writePicture(src, "quote\"d.png", 500, 700),
        test::writePicture(src, "leaf.webp", 640, 480),
        test::writePicture(src, "old.jpeg", 800, 600),
        test::writePicture(src, "tiny.jpg", 120, 80),
    };
    album::AlbumInputs inputs = test::albumInputs(files, out);
    inputs.page.caption = QStringLiteral("Été à Noël – 東京"); // read by the browser as UTF-8 only if told
    const QStringList log = test::runAlbumLogged(inputs);
    ASSERT_EQ(log.value(log.size() - 2), "Web Album created! ");

    // The screenshot stays with the album in the test's own folder; LUMENO_KEEP_TEST_OUTPUT keeps
    // that folder for a look afterwards.
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("LUMENO_KEEP_TEST_OUTPUT"));
    const QString screenshot = dir.filePath("album-browser.png");
    QProcess node;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("NODE_PATH", ALBUM_BROWSER_MODULES);
    // Chromium is no part of what the sanitizers check, and their preload must not reach it.
    env.remove("LD_PRELOAD");
    node.setProcessEnvironment(env);
    node.setProcessChannelMode(QProcess::MergedChannels);
    node.start(ALBUM_NODE, {ALBUM_BROWSER_SCRIPT, out, screenshot, "1200"});
    ASSERT_TRUE(node.waitForFinished(180000)) << "the browser check did not finish";
    const QString output = QString::fromUtf8(node.readAll());
    EXPECT_EQ(node.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(node.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("\"thumbnails\":6")) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("\"heading\":\"Été à Noël – 東京\""))) << output.toStdString();
    EXPECT_TRUE(output.contains("\"viewport\":\"width=device-width, initial-scale=1\""))
        << output.toStdString();
    EXPECT_TRUE(QFile::exists(screenshot));
    std::printf("browser: %s\nscreenshot: %s\n", qPrintable(output.trimmed()), qPrintable(screenshot));
}
