/*
 * Checks thumbnails on their way from a photo to the shared cache folder, then the memory cache
 * and the work queue on their own. The ThumbnailCache fixture gives each test a photo folder and
 * cache root of its own and counts the calls of the maker's decoder. A test writes a photo, calls
 * make() and tells from the outcome and the count whether the photo was decoded or the cache
 * answered. Cached files are matched by the photo's URI, time and size, so several tests set the
 * file time by hand instead of waiting for the clock.
 */
#include "explorer/ThumbnailFile.h"
#include "explorer/ThumbnailMaker.h"
#include "explorer/ThumbnailMemoryCache.h"
#include "explorer/ThumbnailNaming.h"
#include "explorer/ThumbnailQueue.h"
#include "support/TestFixtures.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <atomic>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace lumeno;
using namespace lumeno::explorer;

namespace {

// A photo of one colour, so a thumbnail shows which file it was made of.
void writePhoto(const QString& path, QColor colour, QSize size = QSize(640, 480)) {
    QImage photo(size, QImage::Format_RGB32);
    photo.fill(colour);
    // ASSERT_TRUE leaves only this helper, not the test that called it, and it needs a function
    // returning void. JPEG is lossy even at quality 92, which is why later colour checks allow a
    // small distance.
    ASSERT_TRUE(photo.save(path, "jpg", 92)) << path.toStdString();
}

// Gives the permission bits alone: a regular file's 0100600 masked with 0777 is 0600. If stat()
// fails, the zeroed struct makes the result 0 besides the failed check.
int modeOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return int(info.st_mode & 0777);
}

// The PNG's text chunks as ImageMagick reads them ("key: value" lines of its verbose report).
QMap<QString, QString> textChunksByImageMagick(const QString& png) {
    QByteArray output;
    EXPECT_EQ(test::runTool(QStringLiteral("identify"), {QStringLiteral("-verbose"), png}, &output), 0);
    QMap<QString, QString> chunks;
    for (const QByteArray& line : output.split('\n')) {
        // The report indents its lines by depth, so the blanks go before the key is compared.
        const QString text = QString::fromUtf8(line).trimmed();
        for (const char* key : {"Thumb::URI", "Thumb::MTime", "Thumb::Size", "Thumb::Image::Width",
                                "Thumb::Image::Height", "Software", "Geometry"}) {
            const QString prefix = QLatin1String(key) + QStringLiteral(": ");
            if (text.startsWith(prefix)) {
                chunks.insert(QLatin1String(key), text.mid(prefix.size()));
            }
        }
    }
    return chunks;
}

// Every test gets a fresh folder, maker and count, so no cached file or decode carries over from
// one test to the next.
class ThumbnailCache : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(photos()));
        // The standard decoder is fetched into the lambda before setDecoder() replaces it, so the
        // wrapper counts and then decodes as usual. A thumbnail served from the cache leaves the
        // count as it was.
        maker.setDecoder([this, inner = maker.standardDecoder()](const QString& path, int side) {
            ++decodes;
            return inner(path, side);
        });
    }
    QString photos() const { return dir.path() + QStringLiteral("/photos"); }
    QString cacheRoot() const { return dir.path() + QStringLiteral("/cache/thumbnails"); }
    static QString registry() { return test::sourceDir() + QStringLiteral("/assets/lqformats.ini"); }

    // Declared before maker, whose initialiser asks for its path; it is also destroyed after
    // maker, so the folder outlives its user.
    QTemporaryDir dir;
    // Has to be the same folder as cacheRoot(), where the tests look for the results.
    ThumbnailMaker maker{dir.path() + QStringLiteral("/cache/thumbnails"), registry()};
    std::atomic<int> decodes{0};
};

} // namespace

TEST_F(ThumbnailCache, WritesTheSharedPlaceWithTextChunksImageMagickReads) {
    const QString photo = photos() + QStringLiteral("/red.jpg");
    writePhoto(photo, Qt::red, QSize(1200, 800));
    const ThumbnailMaker::Result made = maker.make(photo, ThumbnailSize::Large);
    ASSERT_EQ(made.outcome, ThumbnailMaker::Outcome::Made);
    // The longer side becomes 256 and the other follows: 800 * 256 / 1200 = 170.67, rounded to
    // 171.
    EXPECT_EQ(made.thumbnail.size(), QSize(256, 171));

    // The file name is worked out here without the program's own naming functions: the MD5 of the
    // encoded URI in hex, plus ".png". An error in those functions therefore cannot hide itself.
    const QByteArray uri = QUrl::fromLocalFile(photo).toEncoded();
    const QString md5 = QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex());
    const QString png = cacheRoot() + QStringLiteral("/large/") + md5 + QStringLiteral(".png");
    ASSERT_TRUE(QFileInfo::exists(png));
    // The cache is shared between programs but private to the user: files 0600, folders 0700, the
    // root included.
    EXPECT_EQ(modeOf(png), 0600);
    EXPECT_EQ(modeOf(cacheRoot() + QStringLiteral("/large")), 0700);
    EXPECT_EQ(modeOf(cacheRoot()), 0700);
    // Nothing half-written is left beside it.
    EXPECT_EQ(QDir(cacheRoot() + QStringLiteral("/large")).entryList(QDir::Files | QDir::Hidden).size(), 1);

    const QMap<QString, QString> chunks = textChunksByImageMagick(png);
    EXPECT_EQ(chunks.value("Thumb::URI"), QString::fromLatin1(uri));
    EXPECT_EQ(chunks.value("Thumb::MTime"),
              QString::number(QFileInfo(photo).lastModified().toSecsSinceEpoch()));
    EXPECT_EQ(chunks.value("Thumb::Size"), QString::number(QFileInfo(photo).size()));
    // These two are the size of the photo, not of the thumbnail.
    EXPECT_EQ(chunks.value("Thumb::Image::Width"), "1200");
    EXPECT_EQ(chunks.value("Thumb::Image::Height"), "800");
    EXPECT_TRUE(chunks.value("Software").startsWith("Lumeno 2")) << chunks.value("Software").toStdString();
    // Geometry is a line of ImageMagick's own report and goes on with an offset, as in
    // "256x171+0+0", so only its start is compared.
    EXPECT_TRUE(chunks.value("Geometry").startsWith("256x171")) << chunks.value("Geometry").toStdString();
    EXPECT_LE(test::channelDistance(test::pixelAt(made.thumbnail, 128, 85), qRgb(255, 0, 0)), 6);
}

TEST_F(ThumbnailCache, ReusedWithoutDecodingUntilTheFileChanges) {
    const QString photo = photos() + QStringLiteral("/blue.jpg");
    writePhoto(photo, Qt::blue);
    EXPECT_EQ(maker.make(photo, ThumbnailSize::Normal).outcome, ThumbnailMaker::Outcome::Made);
    EXPECT_EQ(decodes, 1);

    // A second visit: the cached file, not the photo.
    const ThumbnailMaker::Result again = maker.make(photo, ThumbnailSize::Normal);
    EXPECT_EQ(again.outcome, ThumbnailMaker::Outcome::Cached);
    // 640x480 scaled to a longer side of 128.
    EXPECT_EQ(again.thumbnail.size(), QSize(128, 96));
    EXPECT_EQ(decodes, 1);

    // Another size is a thumbnail of its own.
    EXPECT_EQ(maker.make(photo, ThumbnailSize::Large).outcome, ThumbnailMaker::Outcome::Made);
    EXPECT_EQ(decodes, 2);

    // The photo changes: a new picture and a new time, so the thumbnail is made again.
    writePhoto(photo, Qt::green);
    // setFileTime() needs an open file, and ReadWrite opens it without emptying it as WriteOnly
    // would. The time is moved two minutes ahead because stamps count whole seconds, and both
    // photos may have been written within the same one.
    QFile file(photo);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QDateTime later = QDateTime::currentDateTime().addSecs(120);
    ASSERT_TRUE(file.setFileTime(later, QFileDevice::FileModificationTime));
    file.close();
    const ThumbnailMaker::Result remade = maker.make(photo, ThumbnailSize::Normal);
    EXPECT_EQ(remade.outcome, ThumbnailMaker::Outcome::Made);
    EXPECT_EQ(decodes, 3);
    // The middle of the 128x96 thumbnail is green now, so the new photo was decoded and the old
    // blue picture was not handed out again.
    EXPECT_LE(test::channelDistance(test::pixelAt(remade.thumbnail, 64, 48), qRgb(0, 255, 0)), 6);
    const SourceStamp stamp = sourceStamp(photo);
    EXPECT_EQ(stamp.mtime, later.toSecsSinceEpoch());
    // The URI has not changed, so the new thumbnail sits at the same path as the old one and has
    // to match the new stamp.
    EXPECT_FALSE(
        readValidThumbnail(thumbnailPath(cacheRoot(), ThumbnailSize::Normal, stamp.uri), stamp).isNull());
}

TEST_F(ThumbnailCache, AFileWrittenAnewWithinItsSecondIsToldByItsSizeOrForgotten) {
    const QString photo = photos() + QStringLiteral("/turned.jpg");
    writePhoto(photo, Qt::blue);
    // Kept so that the rewritten file can be given its old time back. The 16 zero bytes added
    // after the JPEG data leave the picture readable, so the size is the only part of the stamp
    // that tells the two files apart.
    const QDateTime when = QFileInfo(photo).lastModified();
    EXPECT_EQ(maker.make(photo, ThumbnailSize::Normal).outcome, ThumbnailMaker::Outcome::Made);
    // Saved over within the same second (the time put back to it): the recorded size differs.
    test::writeBytes(photo, test::readBytes(photo) + QByteArray(16, '\0'));
    QFile file(photo);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(maker.make(photo, ThumbnailSize::Normal).outcome, ThumbnailMaker::Outcome::Made);
    // The remade thumbnail has recorded the new size, so the same file is now accepted.
    EXPECT_EQ(maker.make(photo, ThumbnailSize::Normal).outcome, ThumbnailMaker::Outcome::Cached);
    // The program that wrote a file anew forgets its thumbnails, whatever the size says.
    forgetThumbnails(cacheRoot(), photo);
    EXPECT_FALSE(QFile::exists(thumbnailPath(cacheRoot(), ThumbnailSize::Normal, sourceStamp(photo).uri)));
    // Neither time nor size has changed since the Cached answer above; only the removed file makes
    // the maker decode again.
    EXPECT_EQ(maker.make(photo, ThumbnailSize::Normal).outcome, ThumbnailMaker::Outcome::Made);
}

TEST_F(ThumbnailCache, BrokenFileIsRecordedAndNotRetriedUntilItChanges) {
    const QString broken = photos() + QStringLiteral("/broken.jpg");
    test::writeBytes(broken, QByteArrayLiteral("\xFF\xD8\xFF\xE0 this is no JPEG at all"));
    // The name and the first bytes look like a JPEG, so the file gets as far as the decoder and
    // fails there, as the count of 1 shows.
    EXPECT_EQ(maker.make(broken, ThumbnailSize::Normal).outcome, ThumbnailMaker::Outcome::Failed);
    EXPECT_EQ(decodes, 1);

    const SourceStamp stamp = sourceStamp(broken);
    // The folder name holds the program's version, joined in at compile time, so each version
    // keeps failure records of its own. The record's file name is formed from the URI as for a
    // thumbnail.
    const QString record =
        cacheRoot() + QStringLiteral("/fail/lumeno2-" LUMENO_VERSION "/") + thumbnailFileName(stamp.uri);
    ASSERT_TRUE(QFileInfo::exists(record));
    EXPECT_EQ(textChunksByImageMagick(record).value("Thumb::URI"), QString::fromLatin1(stamp.uri));
    // A failure must not leave a file where other programs look for real thumbnails.
    EXPECT_FALSE(QFileInfo::exists(thumbnailPath(cacheRoot(), ThumbnailSize::Normal, stamp.uri)));

    // Another visit does not try again...
    EXPECT_EQ(maker.make(broken, ThumbnailSize::Normal).outcome, ThumbnailMaker::Outcome::Failed);
    EXPECT_EQ(decodes, 1);

    // ...until the file is replaced by a good one.
    writePhoto(broken, Qt::yellow);
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // A time one minute ahead keeps the new photo from sharing the failed file's second, so the
    // failure record no longer fits.
    ASSERT_TRUE(
        file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(maker.make(broken, ThumbnailSize::Normal).outcome, ThumbnailMaker::Outcome::Made);
    EXPECT_EQ(decodes, 2);
}

TEST_F(ThumbnailCache, ThumbnailOfAnotherProgramIsUsedWhenItNamesTheFile) {
    const QString photo = photos() + QStringLiteral("/theirs.jpg");
    writePhoto(photo, Qt::white);
    const SourceStamp stamp = sourceStamp(photo);
    const QString theirs = thumbnailPath(cacheRoot(), ThumbnailSize::Normal, stamp.uri);
    // The maker has not run yet in this test, so the size folder does not exist, and saving a
    // picture would not create it.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(theirs).absolutePath()));
    // Written as the desktop's file manager writes them: PNG with the URI and time of the file.
    const auto writeTheirs = [&theirs](const QByteArray& uri, qint64 mtime) {
        // Magenta sets this picture apart from a thumbnail of the white photo. Thumb::Size is left
        // out, and the last case still expects Cached, so a missing size does not count against a
        // thumbnail.
        QImage picture(128, 96, QImage::Format_RGB32);
        picture.fill(Qt::magenta);
        picture.setText(QStringLiteral("Thumb::URI"), QString::fromLatin1(uri));
        picture.setText(QStringLiteral("Thumb::MTime"), QString::number(mtime));
        picture.setText(QStringLiteral("Software"), QStringLiteral("Another file manager"));
        ASSERT_TRUE(picture.save(theirs, "png"));
    };

    struct Case {
        const char* what;
        QByteArray uri;
        qint64 mtime;
        ThumbnailMaker::Outcome expected;
    };
    // The order is free, because writeTheirs() replaces whatever the round before left at that
    // path. The first case has the right time but the wrong URI, the second the right URI but a
    // time 100 seconds too old.
    const Case cases[] = {
        {"another file's", QByteArray("file:///elsewhere/theirs.jpg"), stamp.mtime,
         ThumbnailMaker::Outcome::Made},
        {"an older version's", stamp.uri, stamp.mtime - 100, ThumbnailMaker::Outcome::Made},
        {"this file's", stamp.uri, stamp.mtime, ThumbnailMaker::Outcome::Cached},
    };
    int expectedDecodes = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeTheirs(c.uri, c.mtime);
        const ThumbnailMaker::Result result = maker.make(photo, ThumbnailSize::Normal);
        EXPECT_EQ(result.outcome, c.expected);
        // Only a thumbnail that was made costs a decode, so the running total is 1, 2 and again 2.
        expectedDecodes += c.expected == ThumbnailMaker::Outcome::Made ? 1 : 0;
        EXPECT_EQ(decodes, expectedDecodes);
        const QRgb shown = test::pixelAt(result.thumbnail, 10, 10);
        // Compares two truths, so both ways of failing are caught: their picture shown although it
        // does not fit, and ours although theirs does. PNG keeps magenta exact, so no tolerance is
        // needed.
        EXPECT_EQ(shown == qRgb(255, 0, 255), c.expected == ThumbnailMaker::Outcome::Cached);
    }
}

TEST_F(ThumbnailCache, UrisOfAwkwardNamesAreEncodedAsTheDesktopDoes) {
    // Each name holds something that means more in a URI than in a file name: a blank, letters
    // beyond ASCII, '#' for a fragment, '%' for an escape, '?' for a query.
    const char* const names[] = {"with space.jpg", "Ünïcødé ñame.jpg", "hash#1.jpg", "per%cent 50%.jpg",
                                 "?query&amp;.jpg"};
    for (const char* name : names) {
        const QString photo = photos() + QLatin1Char('/') + QString::fromUtf8(name);
        SCOPED_TRACE(name);
        writePhoto(photo, Qt::darkCyan, QSize(64, 48));
        const QByteArray expected = QUrl::fromLocalFile(photo).toEncoded();
        EXPECT_EQ(thumbnailUri(photo), expected);
        EXPECT_TRUE(thumbnailUri(photo).startsWith("file:///"));
        // Only URI characters remain: the name's own '%' and '#' are escaped too.
        EXPECT_FALSE(thumbnailUri(photo).contains(' '));
        EXPECT_FALSE(thumbnailUri(photo).contains('#'));
        // Decoding has to lead back to the very same path, or a thumbnail could not be traced to
        // its photo.
        EXPECT_EQ(QUrl::fromEncoded(thumbnailUri(photo)).toLocalFile(), photo);
        ASSERT_EQ(maker.make(photo, ThumbnailSize::Normal).outcome, ThumbnailMaker::Outcome::Made);
        const QString md5 =
            QString::fromLatin1(QCryptographicHash::hash(expected, QCryptographicHash::Md5).toHex());
        EXPECT_TRUE(
            QFileInfo::exists(cacheRoot() + QStringLiteral("/normal/") + md5 + QStringLiteral(".png")));
    }
    // The loop takes its expected value from QUrl, so these two spell the result out: '#' becomes
    // %23, '%' becomes %25 and a blank %20.
    EXPECT_TRUE(thumbnailUri(photos() + QStringLiteral("/hash#1.jpg")).endsWith("/hash%231.jpg"));
    EXPECT_TRUE(
        thumbnailUri(photos() + QStringLiteral("/per%cent 50%.jpg")).endsWith("/per%25cent%2050%25.jpg"));
}

TEST_F(ThumbnailCache, FilesInsideTheCacheAndNonPicturesGetNone) {
    // A good JPEG that is turned down only for its place. Otherwise browsing the cache folder
    // would make thumbnails of thumbnails, each adding another file to it.
    const QString inside = cacheRoot() + QStringLiteral("/normal/copy.jpg");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(inside).absolutePath()));
    writePhoto(inside, Qt::gray);
    const QString text = photos() + QStringLiteral("/notes.txt");
    test::writeBytes(text, "notes");
    const QString photo = photos() + QStringLiteral("/ok.jpg");
    writePhoto(photo, Qt::gray);
    EXPECT_FALSE(maker.makesThumbnailOf(inside));
    EXPECT_FALSE(maker.makesThumbnailOf(text));
    EXPECT_FALSE(maker.makesThumbnailOf(photos()));
    EXPECT_TRUE(maker.makesThumbnailOf(photo));
    EXPECT_EQ(maker.make(inside, ThumbnailSize::Normal).outcome, ThumbnailMaker::Outcome::NotAPicture);
    // The refusal comes before any decoding.
    EXPECT_EQ(decodes, 0);
}

TEST(ThumbnailCacheRoot, FollowsXdgCacheHome) {
    const QByteArray saved = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", "/somewhere/cache");
    EXPECT_EQ(thumbnailCacheRoot(), "/somewhere/cache/thumbnails");
    qputenv("XDG_CACHE_HOME", "relative/cache"); // not absolute: ignored
    EXPECT_EQ(thumbnailCacheRoot(), QDir::homePath() + "/.cache/thumbnails");
    qunsetenv("XDG_CACHE_HOME");
    EXPECT_EQ(thumbnailCacheRoot(), QDir::homePath() + "/.cache/thumbnails");
    // An unset variable was read as null and simply stays unset; one that was set gets its value
    // back.
    if (!saved.isNull()) {
        qputenv("XDG_CACHE_HOME", saved);
    }
    // The smallest size that covers the wanted side is chosen: 48 fits into 128, 129 is just too
    // much for it and takes 256, and 400 goes beyond that.
    EXPECT_EQ(thumbnailSizeFor(48), ThumbnailSize::Normal);
    EXPECT_EQ(thumbnailSizeFor(129), ThumbnailSize::Large);
    EXPECT_EQ(thumbnailSizeFor(400), ThumbnailSize::XLarge);
}

TEST(ThumbnailMemory, LeastRecentlyUsedGoFirstWithinTheBound) {
    QImage picture(100, 100, QImage::Format_ARGB32); // 40,000 bytes
    picture.fill(Qt::black);
    const QDateTime time = QDateTime::fromSecsSinceEpoch(1000);
    // Two pictures take 80,000 bytes; a third would make 120,000 and go over the bound.
    ThumbnailMemoryCache cache(100'000); // room for two
    cache.insert("a", picture, time);
    cache.insert("b", picture, time);
    EXPECT_FALSE(cache.find("a", time).isNull()); // a is now the most recent
    cache.insert("c", picture, time);
    EXPECT_EQ(cache.count(), 2);
    EXPECT_LE(cache.usedBytes(), cache.maxBytes());
    EXPECT_TRUE(cache.contains("a"));
    // Inserted after a, but a has been looked up since, so b is the one unused for longest and
    // makes way for c.
    EXPECT_FALSE(cache.contains("b"));
    EXPECT_TRUE(cache.contains("c"));

    // A changed file does not get its old picture, and the old one goes.
    EXPECT_TRUE(cache.find("c", time.addSecs(1)).isNull());
    EXPECT_FALSE(cache.contains("c"));

    // A smaller bound drops down to it at once.
    cache.insert("c", picture, time);
    // Holds a and c at this point, 80,000 bytes. Dropping a, the older one, leaves 40,000, which
    // fits.
    cache.setMaxBytes(50'000);
    EXPECT_EQ(cache.count(), 1);
    EXPECT_TRUE(cache.contains("c"));
    EXPECT_EQ(cache.usedBytes(), 40'000);
}

TEST(ThumbnailWorkQueue, LatestWishFirstInItsOrderAndRunningNotRepeated) {
    ThumbnailQueue queue;
    queue.replace({"1", "2", "3", "4"}, ThumbnailSize::Normal);
    // A taken path counts as running until finished() is called for it.
    EXPECT_EQ(queue.take()->path, "1"); // being made now
    // Scrolled: the list now wants 5, 1 and 3; 2 and 4 are dropped, 1 is not queued twice.
    queue.replace({"5", "1", "3", "5"}, ThumbnailSize::Large);
    // Of the four wishes 1 is left out because it is running and the second 5 because it is queued
    // already, so 5 and 3 remain.
    EXPECT_EQ(queue.waiting(), 2);
    const auto next = queue.take();
    EXPECT_EQ(next->path, "5");
    // The size comes from the latest replace(), not from the first one.
    EXPECT_EQ(next->size, ThumbnailSize::Large);
    EXPECT_EQ(queue.take()->path, "3");
    EXPECT_EQ(queue.waiting(), 0);
    // Nothing is waiting, but 1, 5 and 3 have been taken and not reported finished, so the queue
    // is not idle. A limit of zero only asks and does not wait.
    EXPECT_FALSE(queue.waitUntilIdle(std::chrono::milliseconds(0)));
    for (const char* path : {"1", "5", "3"}) {
        queue.finished(path);
    }
    EXPECT_TRUE(queue.waitUntilIdle(std::chrono::milliseconds(0)));
    queue.replace({"6"}, ThumbnailSize::Normal);
    queue.clear();
    EXPECT_EQ(queue.waiting(), 0);
    queue.close();
    // With the queue closed and empty, take() returns an empty optional, so a caller has to test
    // the result before using it.
    EXPECT_FALSE(queue.take().has_value());
}
