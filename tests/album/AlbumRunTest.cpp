/*
 * Runs whole albums into temporary folders and checks what lands on disk: the log lines, the
 * copies in images/, the thumbnails in thumb/ and the links in index.html. A test that runs an
 * album writes source pictures, wraps them with albumInputs, passes them to runAlbumLogged and
 * then reads the output folder back. Sizes, orientation and tags are largely judged by separate
 * tools, ImageMagick and ExifTool. Log lines are checked by position, which works because a
 * complete run over n readable pictures gives 7 + n lines: two opening lines, n copy lines in
 * input order and five closing ones.
 */
#include "album/AlbumRun.h"

#include "AlbumFixtures.h"
#include "album/LocationData.h"
#include "imaging/codecs/JpegCodec.h"
#include "imaging/codecs/PngCodec.h"
#include "imaging/codecs/WebpCodec.h"
#include "support/TestFixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumeno;
using lumeno::test::albumInputs;
using lumeno::test::runAlbumLogged;
using lumeno::test::writePicture;

namespace {

// A file that cannot be opened reads the same as an empty one, so a missing page or copy shows up
// in the caller's comparison and not here.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Size as ImageMagick, an independent decoder, reads it.
QString identify(const QString& path, const char* format = "%m %wx%h %[interlace]") {
    // The tool's exit code is checked with EXPECT because the ASSERT macros only work in functions
    // returning void. With the default format a result looks like "JPEG 400x200 None".
    QByteArray out;
    EXPECT_EQ(test::runTool("/usr/bin/identify", {"-format", format, path}, &out), 0) << path.toStdString();
    return QString::fromUtf8(out).trimmed();
}

// Relies on the page's exact layout: lines ending in CRLF and one picture per line, indented by
// four spaces. If the page's indentation or line ends change, this finds nothing and the entry
// counts in the tests drop to 0.
QStringList pageEntries(const QString& indexPath) {
    QStringList entries;
    for (const QString& line : QString::fromUtf8(readAll(indexPath)).split("\r\n")) {
        if (line.startsWith("    <div><a href=")) {
            entries << line;
        }
    }
    return entries;
}

} // namespace

TEST(AlbumRun, ThumbnailSizes) {
    // The width becomes 400 and the height follows in proportion, so small pictures are enlarged:
    // 100 * 400 / 200 = 200. In the next case 333 * 400 / 1000 = 133.2 gives 133.
    EXPECT_EQ(album::thumbnailSizeFor({200, 100}), QSize(400, 200));
    EXPECT_EQ(album::thumbnailSizeFor({1000, 333}), QSize(400, 133));
    EXPECT_EQ(album::thumbnailSizeFor({800, 1}), QSize(400, 1));       // 0.5 rounds to even 0; kept at 1
    EXPECT_EQ(album::thumbnailSizeFor({3200, 1004}), QSize(400, 126)); // 125.5 → 126 (even)
    EXPECT_EQ(album::thumbnailSizeFor({3200, 1012}), QSize(400, 126)); // 126.5 → 126 (even)
    // The height has no upper limit: 3 * 400 / 1 = 1200.
    EXPECT_EQ(album::thumbnailSizeFor({1, 3}), QSize(400, 1200));
}

TEST(AlbumRun, EmptyListStillMakesAPage) {
    QTemporaryDir dir;
    const QString out = dir.filePath("album");
    const QStringList log = runAlbumLogged(albumInputs({}, out));
    // These seven lines are the frame of each complete log. The trailing space after "created!"
    // and the empty last line are part of it, and the other tests count their positions from it.
    const QStringList expected = {"Starting...",
                                  "Copy files...",
                                  "Create Thumbnails...",
                                  "Thumbnails created...",
                                  "Create HTML...",
                                  "Web Album created! ",
                                  ""};
    EXPECT_EQ(log, expected);
    const QByteArray page = readAll(out + "/index.html");
    // The page uses CRLF line ends throughout these checks, the same separator pageEntries splits
    // on.
    EXPECT_TRUE(page.startsWith("<!DOCTYPE html>\r\n<html>\r\n"));
    EXPECT_TRUE(page.endsWith("</html>\r\n"));
    EXPECT_TRUE(pageEntries(out + "/index.html").isEmpty());
    // The script and the style sheet come out of the asset archive, which is unpacked into the
    // album folder even when there are no pictures.
    EXPECT_TRUE(QFile::exists(out + "/dist/simple-lightbox.js"));
    EXPECT_TRUE(QFile::exists(out + "/dist/simple-lightbox.css"));
}

TEST(AlbumRun, ThumbnailsAre400WideInTheSourcesFormat) {
    QTemporaryDir dir;
    const QString src = dir.filePath("src"), out = dir.filePath("album");
    const QStringList files = {
        writePicture(src, "wide.jpg", 200, 100), writePicture(src, "odd.jpg", 1000, 333),
        writePicture(src, "big.jpg", 3000, 2000), writePicture(src, "logo.png", 640, 480),
        writePicture(src, "leaf.webp", 300, 600)};
    const QStringList log = runAlbumLogged(albumInputs(files, out));
    // Five pictures give 12 lines, with the copy lines at 2 to 6. This has to be an ASSERT,
    // because the fixed indexes below would run past the end of a shorter log.
    ASSERT_EQ(log.size(), 7 + files.size());
    EXPECT_EQ(log[2], "Copy: wide.jpg Status: OK");
    EXPECT_EQ(log[6], "Copy: leaf.webp Status: OK");
    EXPECT_EQ(log.back(), "");

    EXPECT_EQ(identify(out + "/thumb/wide.jpg"), "JPEG 400x200 None"); // baseline, not progressive
    EXPECT_EQ(identify(out + "/thumb/odd.jpg"), "JPEG 400x133 None");
    // 2000 * 400 / 3000 = 266.67, rounded to 267.
    EXPECT_EQ(identify(out + "/thumb/big.jpg"), "JPEG 400x267 None");
    EXPECT_EQ(identify(out + "/thumb/logo.png", "%m %wx%h"), "PNG 400x300");
    EXPECT_EQ(imaging::codecs::decodeWebp(readAll(out + "/thumb/leaf.webp")).size(), QSize(400, 800));
    // A WebP file starts with "RIFF", a four-byte size and "WEBP", so the name of its first chunk
    // stands at byte 12. The trailing space belongs to the name.
    EXPECT_EQ(readAll(out + "/thumb/leaf.webp").mid(12, 4), "VP8 "); // lossy, not "VP8L"
    EXPECT_EQ(readAll(out + "/images/big.jpg"), readAll(files[2]));  // byte copies
    EXPECT_EQ(pageEntries(out + "/index.html").size(), files.size());

    // The thumbnail still shows the picture: the top-left corner stays red, the bottom right white.
    const QImage thumb = imaging::codecs::decodeJpeg(readAll(out + "/thumb/big.jpg"));
    // The thumbnail is 7.5 times smaller than its source, so (120, 20) shows the source near (900,
    // 150) and (380, 250) shows it near (2850, 1875). The limits of 220 and 40 leave room for what
    // JPEG compression does to pure colours.
    EXPECT_GT(qRed(thumb.pixel(120, 20)), 220);
    EXPECT_LT(qGreen(thumb.pixel(120, 20)), 40);
    EXPECT_GT(qBlue(thumb.pixel(380, 250)), 220);
}

TEST(AlbumRun, UpperCaseAndJpegExtensions) {
    QTemporaryDir dir;
    const QString src = dir.filePath("src"), out = dir.filePath("album");
    const QStringList files = {writePicture(src, "photo.JPG", 800, 600),
                               writePicture(src, "photo.jpeg", 800, 600)};
    runAlbumLogged(albumInputs(files, out));
    EXPECT_TRUE(QFile::exists(out + "/images/photo.JPG"));
    EXPECT_TRUE(QFile::exists(out + "/images/photo.jpeg"));
    // Both sources would map to the same thumbnail name, yet there is one file: photo.JPG gets a
    // thumbnail with a lower-case extension, while photo.jpeg gets none and the page shows its
    // full copy in place of one.
    EXPECT_EQ(QDir(out + "/thumb").entryList(QDir::Files), QStringList{"photo.jpg"});
    const QStringList entries = pageEntries(out + "/index.html");
    // Guards the two indexed reads below; entries follow the order of the input list.
    ASSERT_EQ(entries.size(), 2);
    EXPECT_TRUE(entries[0].contains("href=\"images/photo.JPG\"") &&
                entries[0].contains("src=\"thumb/photo.jpg\""));
    EXPECT_TRUE(entries[1].contains("href=\"images/photo.jpeg\"") &&
                entries[1].contains("src=\"images/photo.jpeg\""));
}

TEST(AlbumRun, ThumbnailsStandUprightByTheExifOrientation) {
    // Browsers show a picture turned by its EXIF orientation; its thumbnail must match.
    // ExifTool tags the files, ImageMagick's -auto-orient is the reference.
    QTemporaryDir dir;
    const QString src = dir.filePath("src"), out = dir.filePath("album");
    // Orientations 5, 6 and 8 swap the sides, so a 1600x1200 file is seen as 1200x1600 and its
    // thumbnail is 1600 * 400 / 1200 = 533 high. Orientation 3 is a half turn and keeps 400x300.
    struct Case {
        const char* name;
        int orientation;
        QSize size;
    };
    const Case cases[] = {{"turned6.jpg", 6, {400, 533}},
                          {"turned8.jpg", 8, {400, 533}},
                          {"flipped3.jpg", 3, {400, 300}},
                          {"mirror5.jpg", 5, {400, 533}}};
    QStringList files;
    for (const Case& c : cases) {
        files << writePicture(src, c.name, 1600, 1200);
        // With -n ExifTool takes the orientation as its bare number, and -overwrite_original keeps
        // it from leaving a backup file beside the picture.
        ASSERT_EQ(test::runTool("exiftool", {"-q", "-n", QStringLiteral("-Orientation=%1").arg(c.orientation),
                                             "-overwrite_original", files.back()}),
                  0);
    }
    runAlbumLogged(albumInputs(files, out));
    for (const Case& c : cases) {
        const QString thumbPath = out + "/thumb/" + c.name;
        const QImage thumb = imaging::codecs::decodeJpeg(readAll(thumbPath));
        // Stops here on a wrong size, since the sample points below are computed from the expected
        // one and could lie outside the image.
        ASSERT_EQ(thumb.size(), c.size) << c.name;
        const QString reference = dir.filePath(QStringLiteral("ref-%1.png").arg(c.orientation));
        // The loop variable is a reference into the array, so &c - cases is its index and picks
        // the matching source file; a copy would break this. The "!" makes ImageMagick use exactly
        // the given size, so both images can be compared point by point.
        ASSERT_EQ(
            test::runTool("/usr/bin/convert",
                          {files[&c - cases], "-auto-orient", "-resize",
                           QStringLiteral("%1x%2!").arg(c.size.width()).arg(c.size.height()), reference}),
            0);
        const QImage expected = QImage(reference).convertToFormat(QImage::Format_ARGB32);
        // Size alone cannot tell orientation 6 from 8 or 5, as all three give 400x533. One point
        // towards each corner does, because a wrong turn or mirroring moves the colours. The
        // tolerance of 40 covers the two different scalers and the JPEG loss.
        for (const QPoint p : {QPoint(100, 100), QPoint(300, 100), QPoint(100, c.size.height() - 60),
                               QPoint(300, c.size.height() - 60)}) {
            const QRgb a = thumb.pixel(p), b = expected.pixel(p);
            EXPECT_NEAR(qRed(a), qRed(b), 40) << c.name << " at " << p.x() << "," << p.y();
            EXPECT_NEAR(qGreen(a), qGreen(b), 40) << c.name << " at " << p.x() << "," << p.y();
            EXPECT_NEAR(qBlue(a), qBlue(b), 40) << c.name << " at " << p.x() << "," << p.y();
        }
    }
}

TEST(AlbumRun, SameNameTwiceOverwritesAndIsListedTwice) {
    QTemporaryDir dir;
    const QString out = dir.filePath("album");
    const QStringList files = {writePicture(dir.filePath("a"), "same.jpg", 400, 400),
                               writePicture(dir.filePath("b"), "same.jpg", 800, 200)};
    const QStringList log = runAlbumLogged(albumInputs(files, out));
    // The name clash is no error: both copies report success and the second simply replaces the
    // first.
    EXPECT_EQ(log.count("Copy: same.jpg Status: OK"), 2);
    EXPECT_EQ(readAll(out + "/images/same.jpg"), readAll(files[1])); // the later one wins
    // The thumbnail must come from the second picture too: 800x200 gives 400x100, whereas the
    // first, being square, would give 400x400.
    EXPECT_EQ(identify(out + "/thumb/same.jpg"), "JPEG 400x100 None");
    EXPECT_EQ(pageEntries(out + "/index.html").size(), 2);
}

TEST(AlbumRun, MissingArchiveLeavesPicturesButNoPage) {
    QTemporaryDir dir;
    const QString out = dir.filePath("album");
    album::AlbumInputs inputs = albumInputs({writePicture(dir.filePath("src"), "a.jpg", 300, 200)}, out);
    // Only the archive is out of place here, so the copying and the thumbnails have what they need
    // and the run gets as far as the page.
    inputs.assetArchive = dir.filePath("nowhere/WAC.zip");
    const QStringList log = runAlbumLogged(inputs);
    // The log ends before "Create HTML...", so the archive is needed between the thumbnails and
    // the page, and a failure there ends the run without the closing lines.
    EXPECT_EQ(log.back(), "Thumbnails created...");
    EXPECT_TRUE(QFile::exists(out + "/images/a.jpg"));
    EXPECT_TRUE(QFile::exists(out + "/thumb/a.jpg"));
    EXPECT_FALSE(QFile::exists(out + "/index.html"));
}

TEST(AlbumRun, HostileArchiveIsRefusedAndNoPageWritten) {
    QTemporaryDir dir;
    const QString out = dir.filePath("album");
    album::AlbumInputs inputs = albumInputs({}, out);
    inputs.assetArchive = dir.filePath("WAC.zip");
    // The harmless entry comes first, so the refusal cannot depend on the first entry being bad.
    test::writeZip(inputs.assetArchive, {{"dist/simple-lightbox.js", "x"}, {"../../outside.js", "x"}});
    const QStringList log = runAlbumLogged(inputs);
    EXPECT_EQ(log.back(), "Thumbnails created...");
    EXPECT_FALSE(QFile::exists(dir.filePath("outside.js")));
    // From the album folder, two steps up lead to the parent of the temporary folder, which is
    // where this entry would land. The check before it covers a landing one step up.
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).absoluteFilePath("../outside.js")));
    EXPECT_FALSE(QFile::exists(out + "/index.html"));
}

TEST(AlbumRun, PhotosThatCannotBeReadAreNamedLeftOutAndCounted) {
    // A missing photo fails its copy; a damaged one is copied but cannot be read for its
    // thumbnail. Both are left out, the log names the damaged one with the reason, and the album
    // is finished with the others, the decoders running ahead notwithstanding.
    QTemporaryDir dir;
    const QString src = dir.filePath("src"), out = dir.filePath("album");
    QStringList files = {writePicture(src, "first.jpg", 500, 300), src + "/missing.jpg",
                         writePicture(src, "broken.jpg", 10, 10)};
    // The first 40 bytes of a JPEG cannot hold the whole picture, but the file still exists and
    // copies without trouble, so the failure comes only when it is decoded.
    QFile::resize(files[2], 40);
    // Six good pictures after the bad ones give the run more to do once a failure has occurred,
    // and they must all come through.
    for (int i = 0; i < 6; ++i) {
        files << writePicture(src, QStringLiteral("after%1.jpg").arg(i), 900, 600);
    }
    // The expected reason is taken from makeThumbnail itself, so the log check below holds
    // whatever the decoder's wording is. An empty reason would mean that nothing was thrown, and
    // the test stops there.
    QString reason;
    try {
        album::makeThumbnail(files[2]);
    } catch (const std::exception& error) {
        reason = QString::fromUtf8(error.what());
    }
    ASSERT_FALSE(reason.isEmpty());

    const QStringList log = runAlbumLogged(albumInputs(files, out));
    // Copy lines start at index 2 with first.jpg, so the missing file is at 3 and the damaged one
    // at 4.
    EXPECT_EQ(log[3], "Copy: missing.jpg Status: Error");
    EXPECT_EQ(log[4], "Copy: broken.jpg Status: OK");
    EXPECT_TRUE(log.contains("Thumbnail: broken.jpg Status: Error (" + reason + "), left out of the album"))
        << log.join('\n').toStdString();
    EXPECT_TRUE(log.contains("Web Album created! ")) << log.join('\n').toStdString();
    ASSERT_GE(log.size(), 2);
    // The count stands just before the empty last line. It adds both kinds of failure: one photo
    // that was not copied and one that was not decoded.
    EXPECT_EQ(log[log.size() - 2], "2 photos were left out of the album.");
    EXPECT_EQ(log.back(), "");

    QStringList thumbs = {"first.jpg"};
    for (int i = 0; i < 6; ++i) {
        thumbs << QStringLiteral("after%1.jpg").arg(i);
    }
    // Two orders are needed: the folder listing is sorted by name, while the page keeps the input
    // order, in which first.jpg comes before the after files.
    QStringList byName = thumbs;
    byName.sort();
    EXPECT_EQ(QDir(out + "/thumb").entryList(QDir::Files, QDir::Name), byName);
    // broken.jpg was copied with status OK, so its copy has to be taken away again once its
    // thumbnail fails.
    EXPECT_EQ(QDir(out + "/images").entryList(QDir::Files, QDir::Name), byName)
        << "no copy of a photo the page does not show";
    const QStringList entries = pageEntries(out + "/index.html");
    ASSERT_EQ(entries.size(), thumbs.size());
    // The page closes the gap: after0.jpg, the fourth input, is the second entry.
    for (qsizetype i = 0; i < thumbs.size(); ++i) {
        EXPECT_TRUE(entries[i].contains("href=\"images/" + thumbs[i] + "\"")) << entries[i].toStdString();
    }

    // One photo left out is told in the singular.
    const QStringList one = runAlbumLogged(albumInputs({files[0], files[2]}, dir.filePath("one")));
    ASSERT_GE(one.size(), 2);
    EXPECT_EQ(one[one.size() - 2], "1 photo was left out of the album.");
    EXPECT_EQ(pageEntries(dir.filePath("one/index.html")).size(), 1);
}

TEST(AlbumRun, EmptyOutputFolderDoesNotWriteIntoTheCurrentFolder) {
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    // Anything written by a relative path would now land in the temporary folder, where the checks
    // below look for it. The old folder is put back right after the run, before the temporary one
    // is deleted.
    QDir::setCurrent(dir.path());
    album::AlbumInputs inputs = albumInputs({writePicture(dir.filePath("src"), "a.jpg", 300, 200)}, "");
    const QStringList log = runAlbumLogged(inputs);
    QDir::setCurrent(before);
    EXPECT_EQ(log[2], "Copy: a.jpg Status: Error");
    EXPECT_FALSE(QFile::exists(dir.filePath("images")));
    EXPECT_FALSE(QFile::exists(dir.filePath("index.html")));
}

// Tags as an independent ExifTool run reads them, "-" for a tag the file does not have.
QStringList tagsOf(const QString& path) {
    // -s3 prints bare values and -f prints a "-" for a missing tag, so there are always five lines
    // in the order asked for: two location tags first, one from EXIF and one from XMP, then model,
    // artist and date. Callers depend on these positions.
    QByteArray out;
    EXPECT_EQ(test::runTool("exiftool",
                            {"-f", "-s3", "-GPS:GPSLatitude", "-XMP:GPSLongitude", "-Model", "-Artist",
                             "-DateTimeOriginal", path},
                            &out),
              0);
    return QString::fromUtf8(out).trimmed().split('\n');
}

// One ExifTool kept open serves every photo, and each answer is that photo's own: a file the tool
// refuses fails alone, names its argument lines cannot carry still get their location removed,
// and a file without any location counts as done.
TEST(AlbumRun, OneKeptOpenExifToolRemovesLocationsPhotoByPhoto) {
    QTemporaryDir dir;
    const QString src = dir.filePath("src");
    // The trailing space in the second name is deliberate: it is the name that does not fit on an
    // argument line.
    const QStringList photos = {writePicture(src, "a.jpg", 60, 40), writePicture(src, "b.jpg ", 60, 40),
                                writePicture(src, "c.png", 30, 20)};
    for (const QString& file : photos) {
        ASSERT_EQ(test::runTool("exiftool", {"-q", "-overwrite_original", "-GPSLatitude=48.8583",
                                             "-GPSLatitudeRef=N", "-Model=Cam", file}),
                  0);
    }
    const QString plain = writePicture(src, "plain.jpg", 20, 20);
    const QString notAPhoto = QDir(src).filePath("notes.jpg");
    {
        // The inner block closes the file, which puts the text on disk before ExifTool is asked to
        // read it.
        QFile notes(notAPhoto);
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("not a picture\n");
    }
    album::LocationRemover remover(QDir(test::albumProgramDir()).filePath("bin/exiftool"));
    EXPECT_TRUE(remover.remove(photos[0]));
    // The refused file comes between good ones, so the calls after it show that a failure neither
    // ends the tool nor shifts the answers by one photo.
    EXPECT_FALSE(remover.remove(notAPhoto));
    EXPECT_TRUE(remover.remove(photos[1]));
    EXPECT_TRUE(remover.remove(plain));
    EXPECT_TRUE(remover.remove(photos[2]));
    for (const QString& file : photos) {
        SCOPED_TRACE(file.toStdString());
        // The model tag has to survive, which tells removing the location apart from stripping all
        // metadata.
        EXPECT_EQ(tagsOf(file).mid(0, 3), (QStringList{"-", "-", "Cam"}));
    }
    // Creating a remover for a program that does not exist raises no error; the failure appears as
    // false from remove. The photo was handled well above, so only the tool can be the cause.
    album::LocationRemover missing(dir.filePath("no exiftool here"));
    EXPECT_FALSE(missing.remove(photos[0]));
}

TEST(AlbumRun, CopiesLoseTheirLocationOnlyWhenAsked) {
    QTemporaryDir dir;
    const QString src = dir.filePath("src");
    QStringList files = {writePicture(src, "tower.jpg", 600, 400), writePicture(src, "map.png", 300, 200)};
    for (const QString& file : files) {
        // The longitude is written both to EXIF and to XMP, because a photo can carry its location
        // in either and both have to go.
        ASSERT_EQ(test::runTool("exiftool",
                                {"-q", "-overwrite_original", "-GPSLatitude=48.8583", "-GPSLatitudeRef=N",
                                 "-GPSLongitude=2.2945", "-GPSLongitudeRef=E", "-XMP:GPSLongitude=2.2945 E",
                                 "-Model=Cam", "-Artist=Ann", "-DateTimeOriginal=2024:07:01 10:00:00", file}),
                  0);
    }
    const QStringList tagged = tagsOf(files[0]);
    // Makes sure the tags really were written. Otherwise the later checks for "-" would pass on
    // files that never had a location.
    ASSERT_EQ(tagged.size(), 5);
    ASSERT_NE(tagged[0], "-");
    ASSERT_NE(tagged[1], "-");
    const QStringList kept = {"-", "-", "Cam", "Ann", "2024:07:01 10:00:00"};

    // Off (the default): byte copies, location and all.
    album::AlbumInputs inputs = albumInputs(files, dir.filePath("plain"));
    runAlbumLogged(inputs);
    EXPECT_EQ(readAll(dir.filePath("plain/images/tower.jpg")), readAll(files[0]));

    // On: the copies lose the GPS tags and keep the rest; the sources keep everything.
    inputs = albumInputs(files, dir.filePath("public"));
    inputs.removeLocation = true;
    inputs.exifToolPath = QDir(test::albumProgramDir()).filePath("bin/exiftool");
    const QStringList log = runAlbumLogged(inputs);
    // A copy whose location was removed logs the same line as a plain one.
    EXPECT_EQ(log.mid(2, 2), (QStringList{"Copy: tower.jpg Status: OK", "Copy: map.png Status: OK"}));
    for (const QString& name : {QStringLiteral("tower.jpg"), QStringLiteral("map.png")}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(tagsOf(dir.filePath("public/images/" + name)), kept);
        // The thumbnails are published with the album as well, so they must not carry the location
        // either.
        EXPECT_EQ(tagsOf(dir.filePath("public/thumb/" + name)).mid(0, 2), (QStringList{"-", "-"}));
        EXPECT_EQ(tagsOf(QDir(src).filePath(name)).mid(0, 2), tagged.mid(0, 2)) << "the source keeps its own";
    }
    EXPECT_EQ(log.value(log.size() - 2), "Web Album created! ");

    // A tool that cannot run: the copy is not left behind with its location, and the log says so.
    inputs = albumInputs({files[0]}, dir.filePath("failed"));
    inputs.removeLocation = true;
    inputs.exifToolPath = dir.filePath("no exiftool here");
    // value(2) gives an empty string if the log is too short, so the comparison fails without
    // reading past the end.
    EXPECT_EQ(runAlbumLogged(inputs).value(2), "Copy: tower.jpg Status: Error (location data not removed)");
    EXPECT_FALSE(QFile::exists(dir.filePath("failed/images/tower.jpg")));
}
