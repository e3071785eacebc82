/*
 * Saves edited pictures over their own files in temporary folders and judges the outcome with
 * outside tools: jpegtran, djpeg, ExifTool and trash-cli. A typical case makes a file, asks
 * planInPlaceSave which route it would take and whether the user must be asked, passes a request
 * to saveInPlace, then reads back the file and the trash. A request carries both the edits and the
 * picture they give, decoded from the file as it stands, so it has to be built before the save and
 * anew for a further one. Trash contents are looked up through a TemporaryDataHome, which has to
 * outlive the saves. The decoder's fidelity settings are shared by the whole process, so the test
 * that changes them puts them back.
 */
#include "imaging/InPlaceSave.h"

#include "EditFixtures.h"
#include "core/DesktopTrash.h"
#include "core/UserError.h"
#include "imaging/DecodeFidelity.h"
#include "imaging/RasterLoader.h"
#include "imaging/codecs/Writers.h"
#include "support/TestFixtures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace lumeno;
using namespace lumeno::imaging;

namespace {

// As the view shows it: the program's own decode path.
QImage decoded(const QString& path) {
    // QImage's equality compares the pixel format as well as the pixels, so both sides of a
    // comparison are brought to RGB32 first.
    return decodeStillFile(path).convertToFormat(QImage::Format_RGB32);
}

// The file is decoded at the moment of the call, so `shown` matches the bytes on disk only until
// the next save. Calling this again after a save turns the already turned picture once more.
InPlaceRequest turnRight(const QString& path) {
    InPlaceRequest request;
    request.path = path;
    request.edits = {PictureEdit::rotateRight()};
    request.shown = applyEdits(decodeStillFile(path), request.edits);
    return request;
}

} // namespace

// A lossless save puts jpegtran's pixels at the path and the original, byte for byte, in the
// trash with a note naming where it came from; moving it back restores the photo.
TEST(InPlaceSave, TheReplacedOriginalIsInTheTrashAndRestorable) {
    const QTemporaryDir folder;
    const test::TemporaryDataHome dataHome;
    const QString photo = folder.filePath(QStringLiteral("beach.jpg"));
    test::writePhotoJpeg(photo, 320, 240);
    // The mode is set by hand to owner read and write plus group read, so that the check after the
    // save can tell a kept mode from one a newly created file would happen to get.
    ASSERT_TRUE(QFile::setPermissions(photo, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const QFile::Permissions permissions = QFile::permissions(photo);
    const QByteArray original = test::readBytes(photo);

    // Both sides are whole numbers of 16 × 16 blocks (320 = 20 × 16, 240 = 15 × 16), so the turn
    // loses no edge and there is nothing to ask the user.
    const InPlacePlan plan = planInPlaceSave(photo, turnRight(photo).edits);
    EXPECT_EQ(plan.route, InPlaceRoute::LosslessJpeg);
    EXPECT_FALSE(plan.needsQuestion());
    const InPlaceResult result = saveInPlace(turnRight(photo));
    EXPECT_FALSE(result.reencoded);
    EXPECT_EQ(result.savedSize, QSize(240, 320));
    EXPECT_EQ(result.trashedInfo, dataHome.trashInfo(QStringLiteral("beach.jpg")));

    const QString expected = folder.filePath(QStringLiteral("expected.jpg"));
    // The path already holds the turned photo by now, so jpegtran is given the bytes read before
    // the save, under another name.
    test::writeBytes(folder.filePath(QStringLiteral("original.jpg")), original);
    ASSERT_TRUE(test::jpegtran({QStringLiteral("-rotate"), QStringLiteral("90")},
                               folder.filePath(QStringLiteral("original.jpg")), expected));
    // Decoded pixels are compared rather than file bytes: two JPEG files may differ in headers or
    // entropy coding and still hold the same picture.
    EXPECT_TRUE(test::djpeg(photo) == test::djpeg(expected));
    EXPECT_EQ(QFile::permissions(photo), permissions);

    EXPECT_EQ(test::readBytes(dataHome.trashedFile(QStringLiteral("beach.jpg"))), original);
    EXPECT_EQ(core::trashInfoOriginalPath(result.trashedInfo), QFileInfo(photo).canonicalFilePath());
    const QByteArray info = test::readBytes(result.trashedInfo);
    EXPECT_TRUE(info.startsWith("[Trash Info]\nPath=")) << info.constData();
    // The date is that of the test run, so only the first two digits of the year are fixed.
    EXPECT_TRUE(info.contains("\nDeletionDate=20")) << info.constData();

    // trash-cli, which reads the trash as file managers do, lists it under the photo's path and
    // restores it there.
    QByteArray listed;
    ASSERT_EQ(test::runTool(QStringLiteral("trash-list"), {}, &listed), 0);
    EXPECT_TRUE(listed.trimmed().endsWith(QFile::encodeName(QFileInfo(photo).canonicalFilePath())))
        << listed.constData();
    // The turned photo moves aside to free the path. The existence check further down then proves
    // that the restore put a file there, and not that the saved one was still in place.
    const QString saved = folder.filePath(QStringLiteral("saved.jpg"));
    ASSERT_TRUE(QFile::rename(photo, saved));
    QProcess restore;
    // It offers what was trashed from the folder it runs in.
    restore.setWorkingDirectory(QFileInfo(folder.path()).canonicalFilePath());
    restore.start(QStringLiteral("trash-restore"), QStringList());
    ASSERT_TRUE(restore.waitForStarted());
    // The tool asks for the number of the entry to restore. A single photo has been trashed from
    // this folder, so it is entry 0; closing the channel afterwards means a further question would
    // meet end of input instead of waiting.
    restore.write("0\n");
    restore.closeWriteChannel();
    ASSERT_TRUE(restore.waitForFinished(30000));
    ASSERT_TRUE(QFile::exists(photo)) << restore.readAll().constData();
    EXPECT_EQ(test::readBytes(photo), original);
    EXPECT_FALSE(QFile::exists(result.trashedInfo));

    // Saving the same name again, twice: each original gets a name of its own in the trash.
    const InPlaceResult second = saveInPlace(turnRight(photo));
    // This request is built from the file the second save wrote, so what goes to the trash here is
    // the once-turned photo, while the second save trashed the restored original.
    const InPlaceResult third = saveInPlace(turnRight(photo));
    EXPECT_NE(second.trashedInfo, third.trashedInfo);
    EXPECT_EQ(core::trashInfoOriginalPath(third.trashedInfo), QFileInfo(photo).canonicalFilePath());
    // The restore had freed the plain name in the trash, so the second save takes it again.
    // Finding the first bytes there after the third save shows that the later original did not
    // overwrite the earlier one.
    EXPECT_EQ(test::readBytes(dataHome.trashedFile(QStringLiteral("beach.jpg"))), original);
}

// Without a kept copy the save must still happen: the turned size proves the file was replaced,
// and an empty `trashedInfo` together with the absent trash file proves nothing was put aside.
TEST(InPlaceSave, NoCopyIsKeptWhenTheSettingSaysSo) {
    const QTemporaryDir folder;
    const test::TemporaryDataHome dataHome;
    const QString photo = folder.filePath(QStringLiteral("beach.jpg"));
    test::writePhotoJpeg(photo, 64, 48);
    const QString cfg = folder.filePath(QStringLiteral("settings.ini"));
    // The settings file does not exist yet at this point, so this checks the default, which is to
    // keep the originals.
    EXPECT_TRUE(keepsReplacedOriginals(cfg));
    test::writeBytes(cfg, "[Settings]\nKeepReplacedOriginals=0\n");
    InPlaceRequest request = turnRight(photo);
    request.keepReplacedOriginal = keepsReplacedOriginals(cfg);
    EXPECT_FALSE(request.keepReplacedOriginal);
    EXPECT_TRUE(saveInPlace(request).trashedInfo.isEmpty());
    EXPECT_EQ(decoded(photo).size(), QSize(48, 64));
    EXPECT_FALSE(QFile::exists(dataHome.trashedFile(QStringLiteral("beach.jpg"))));
}

// One input file and the route expected for it. The extension in `file` also tells convert which
// format to write, so it has to agree with the case.
struct RouteCase {
    const char* name;
    const char* file;
    QStringList makeArguments; // convert's options before the output name
    InPlaceRoute route;
};

// The other formats: lossless ones are written back with exactly the shown pixels; lossy ones
// ask first; animated ones are left to save-as.
TEST(InPlaceSave, OtherFormatsTakeTheirRoute) {
    // The route depends on the contents and not on the extension alone. A PNG of 8 bits a channel
    // is lossless while one of 16 bits has to ask, and a WebP goes either way with its coding.
    // "-duplicate 1" appends a copy of the picture, which makes a second frame or page and so
    // leads to the unsupported route.
    const std::vector<RouteCase> cases = {
        {"png", "p.png", {"-depth", "8"}, InPlaceRoute::ReencodeLossless},
        {"bmp", "p.bmp", {}, InPlaceRoute::ReencodeLossless},
        {"tiff", "p.tif", {"-depth", "8"}, InPlaceRoute::ReencodeLossless},
        {"lossless webp", "p.webp", {"-define", "webp:lossless=true"}, InPlaceRoute::ReencodeLossless},
        {"lossy webp", "q.webp", {"-quality", "80"}, InPlaceRoute::ReencodeLossy},
        {"16-bit png", "d.png", {"-depth", "16"}, InPlaceRoute::ReencodeLossy},
        {"gif", "g.gif", {}, InPlaceRoute::ReencodeLossy},
        {"animated gif", "a.gif", {"-duplicate", "1"}, InPlaceRoute::Unsupported},
        {"two-page tiff", "t.tif", {"-duplicate", "1"}, InPlaceRoute::Unsupported},
        {"16-bit tiff", "d.tif", {"-depth", "16"}, InPlaceRoute::ReencodeLossy},
        {"cmyk tiff", "c.tif", {"-colorspace", "CMYK"}, InPlaceRoute::ReencodeLossy},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder and data home for each case keep the trash of one case out of the checks of
        // the next.
        const QTemporaryDir folder;
        const test::TemporaryDataHome dataHome;
        const QString file = folder.filePath(QString::fromLatin1(c.file));
        // The fixed seed makes plasma draw the same picture on each run, so a failing case can be
        // repeated.
        ASSERT_EQ(
            test::runTool(QStringLiteral("convert"),
                          QStringList{QStringLiteral("-seed"), QStringLiteral("3"), QStringLiteral("-size"),
                                      QStringLiteral("40x30"), QStringLiteral("plasma:")} +
                              c.makeArguments + QStringList{file}),
            0);
        const QByteArray original = test::readBytes(file);
        const InPlacePlan plan = planInPlaceSave(file, std::vector{PictureEdit::rotateRight()});
        EXPECT_EQ(plan.route, c.route);
        EXPECT_EQ(plan.needsQuestion(), c.route == InPlaceRoute::ReencodeLossy);
        // Lossy cases end with the plan: the comparison below demands exactly equal pixels, which
        // a lossy write does not promise.
        if (c.route == InPlaceRoute::ReencodeLossy) {
            continue;
        }
        InPlaceRequest request = turnRight(file);
        if (c.route == InPlaceRoute::Unsupported) {
            // The refusal has to come before the file is touched, hence the byte comparison after
            // the throw.
            EXPECT_THROW(saveInPlace(request), core::UserError);
            EXPECT_EQ(test::readBytes(file), original);
            continue;
        }
        // The expectation comes from the request, decoded before the save. Decoding the file
        // afterwards would compare the result with itself.
        const QImage expected = request.shown.convertToFormat(QImage::Format_RGB32);
        const InPlaceResult result = saveInPlace(request);
        // True for these lossless formats too: the flag tells that the picture was encoded anew
        // from `shown`, as opposed to a JPEG whose stored blocks were rearranged.
        EXPECT_TRUE(result.reencoded);
        EXPECT_EQ(decoded(file), expected);
        EXPECT_EQ(test::readBytes(dataHome.trashedFile(QString::fromLatin1(c.file))), original);
    }
}

// A resize, or a trim the user declined, re-encodes the JPEG at the quality it was stored with.
TEST(InPlaceSave, JpegReencodesAtTheStoredQuality) {
    const QTemporaryDir folder;
    const test::TemporaryDataHome dataHome;
    const QString photo = folder.filePath(QStringLiteral("odd.jpg"));
    // Neither side fills whole 16 × 16 blocks: 1001 = 62 × 16 + 9 and 749 = 46 × 16 + 13.
    test::writePhotoJpeg(photo, 1001, 749, QStringLiteral("2x2"), 82);
    test::addCameraMetadata(photo, 1);

    InPlaceRequest turned = turnRight(photo);
    const InPlacePlan trimming = planInPlaceSave(photo, turned.edits);
    EXPECT_EQ(trimming.route, InPlaceRoute::LosslessJpeg);
    EXPECT_TRUE(trimming.needsQuestion());
    // Trimmed columns are counted in the turned picture. A right turn brings the bottom rows to
    // the left edge, so the 13 leftover rows of the stored photo become 13 columns.
    EXPECT_EQ(trimming.lossless.trimmedColumns, 13);
    EXPECT_EQ(trimming.jpeg.quality, 82);
    // This is the answer to the question the plan raised: keep the whole picture and accept a new
    // encoding. The result is therefore 749 wide and not 736.
    turned.choice = InPlaceChoice::ReencodeJpeg;
    const InPlaceResult declined = saveInPlace(turned);
    EXPECT_TRUE(declined.reencoded);
    EXPECT_EQ(decoded(photo).size(), QSize(749, 1001)); // nothing trimmed
    EXPECT_EQ(estimateJpegQuality(test::readBytes(photo)), 82);
    EXPECT_EQ(test::exifToolTags(photo).value(QStringLiteral("IFD0:Orientation")), QStringLiteral("1"));

    InPlaceRequest resized;
    resized.path = photo;
    resized.edits = {PictureEdit::resize(QSize(300, 400))};
    // The photo is 749 × 1001 by now, and the resize is applied to that turned picture, not to the
    // one first written.
    resized.shown = applyEdits(decodeStillFile(photo), resized.edits);
    EXPECT_EQ(planInPlaceSave(photo, resized.edits).route, InPlaceRoute::ReencodeJpeg);
    // A resize cannot be done on stored blocks, so there is no choice between trimming and
    // encoding to offer, and no question is asked.
    EXPECT_FALSE(planInPlaceSave(photo, resized.edits).needsQuestion());
    EXPECT_TRUE(saveInPlace(resized).reencoded);
    EXPECT_EQ(decoded(photo).size(), QSize(300, 400));
    // The second encoding starts from the tables the first one wrote, so an estimate that drifted
    // between the two saves would show here.
    EXPECT_EQ(estimateJpegQuality(test::readBytes(photo)), 82);
}

// The photo made upright in the file: orientation 1 and jpegtran's turn; a second call finds
// nothing to do. A size that would lose its edge is refused unless trimming is allowed.
TEST(InPlaceSave, MakeUprightLosslessly) {
    const QTemporaryDir folder;
    const test::TemporaryDataHome dataHome;
    const QString photo = folder.filePath(QStringLiteral("sideways.jpg"));
    test::writePhotoJpeg(photo, 320, 240);
    test::addCameraMetadata(photo, 8);
    const QString expected = folder.filePath(QStringLiteral("expected.jpg"));
    // Orientation 8 calls for a turn of 270 degrees. The expected file has to be made first,
    // because the next call replaces the photo in place.
    ASSERT_TRUE(test::jpegtran({QStringLiteral("-rotate"), QStringLiteral("270")}, photo, expected));
    EXPECT_TRUE(makeUprightLosslessly(photo, true));
    EXPECT_TRUE(test::djpeg(photo) == test::djpeg(expected));
    EXPECT_EQ(test::exifToolTags(photo).value(QStringLiteral("IFD0:Orientation")), QStringLiteral("1"));
    EXPECT_FALSE(makeUprightLosslessly(photo, true));

    const QString odd = folder.filePath(QStringLiteral("odd.jpg"));
    test::writePhotoJpeg(odd, 1001, 749);
    test::addCameraMetadata(odd, 6);
    const QByteArray before = test::readBytes(odd);
    // EXPECT_THROW would not give access to the message, and its figure matters. Orientation 6
    // needs a right turn, which would drop the 13 rows left over from 749 = 46 × 16 + 13, seen as
    // columns once turned.
    try {
        makeUprightLosslessly(odd, true);
        ADD_FAILURE() << "the trim was not refused";
    } catch (const core::UserError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("13 pixel columns"))) << error.what();
    }
    EXPECT_EQ(test::readBytes(odd), before);
    EXPECT_TRUE(makeUprightLosslessly(odd, true, true));
    // 749 − 13 = 736 columns remain. The 9 leftover columns of the stored width end up at the
    // bottom of the turned picture, where a partial block is allowed, so all 1001 rows stay.
    EXPECT_EQ(decoded(odd).size(), QSize(736, 1001));
}

// A folder that cannot be written: a clear error, the photo as it was, nothing left beside it
// and nothing in the trash. The save runs as another user (root may write anywhere).
TEST(InPlaceSave, ReadOnlyFolderGivesAClearErrorAndChangesNothing) {
    const QTemporaryDir top;
    const test::TemporaryDataHome dataHome;
    const QString folder = top.filePath(QStringLiteral("photos"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString photo = folder + QStringLiteral("/beach.jpg");
    test::writePhotoJpeg(photo, 64, 48);
    const QByteArray original = test::readBytes(photo);
    // When the child runs as another user it has to pass through this folder to reach the photo,
    // so others need the read and execute bits here.
    ASSERT_TRUE(QFile::setPermissions(top.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther));
    // No write bit for anyone, the owner included: without root the child runs as the owner and
    // has to be stopped as well.
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                  QFile::ExeOther));
    // The photo itself stays writable for others, so the folder's mode is the one thing that can
    // make the save fail.
    ASSERT_TRUE(QFile::setPermissions(photo, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                                 QFile::WriteOther));

    QProcess save;
    // Root bypasses permission bits, so under root the child is started with user and group 65534
    // and no further groups. Otherwise the save would succeed and the test would prove nothing.
    if (::geteuid() == 0) {
        save.start(QStringLiteral("setpriv"),
                   {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                    QStringLiteral("--clear-groups"), QStringLiteral(LUMENO_SAVE_CHILD),
                    QStringLiteral("once"), photo});
    } else {
        save.start(QStringLiteral(LUMENO_SAVE_CHILD), {QStringLiteral("once"), photo});
    }
    ASSERT_TRUE(save.waitForFinished(60000));
    const QString message = QString::fromLocal8Bit(save.readAllStandardError());
    // Write access returns before the checks, since QTemporaryDir needs it to delete the photo at
    // the end of the test.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The child exits with 3 for a UserError and with 2 for wrong arguments, so 3 means the save
    // was tried and refused.
    EXPECT_EQ(save.exitCode(), 3) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("\"beach.jpg\" was not saved and is unchanged")) &&
                message.contains(QStringLiteral("Permission denied")))
        << message.toStdString();
    EXPECT_EQ(test::readBytes(photo), original);
    // Hidden files are listed too, so a temporary file with a leading dot would be noticed.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("beach.jpg")});
    EXPECT_FALSE(QFile::exists(dataHome.trashInfo(QStringLiteral("beach.jpg"))));
}

// The edits are of the picture as shown: turned upright by its orientation, or as stored when
// [Picture] AutoOrient is off; the file ends with orientation 1 either way.
TEST(InPlaceSave, EditsAreOfThePictureAsShown) {
    const QTemporaryDir folder;
    const QString photo = folder.filePath(QStringLiteral("sideways.jpg"));
    test::writePhotoJpeg(photo, 320, 240);
    test::addCameraMetadata(photo, 6);
    const std::vector edits{PictureEdit::rotateRight()};
    // Orientation 6 is itself a right turn on the stored pixels, and the edit adds another: 90 +
    // 90 = 180 degrees.
    EXPECT_EQ(planInPlaceSave(photo, edits).plan->transform, LosslessTransform::Rotate180);
    const DecodeFidelity before = decodeFidelity();
    DecodeFidelity asStored = before;
    asStored.autoOrient = false;
    setDecodeFidelity(asStored);
    const InPlacePlan plan = planInPlaceSave(photo, edits);
    // Restored before the check, so later tests in this process do not inherit the setting
    // whatever the outcome. With orientation ignored the edit stands alone, hence 90 degrees.
    setDecodeFidelity(before);
    EXPECT_EQ(plan.plan->transform, LosslessTransform::Rotate90);
}
