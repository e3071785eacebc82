/*
 * Makes JPEG photos and reads them back by running convert, exiftool, djpeg and jpegtran through
 * runTool. A photo usually starts in writePhotoJpeg, may gain tags in addCameraMetadata, and is
 * then compared by pixels or by tags. The two makers report a failed tool as a test failure, while
 * djpeg, jpegtran and exifToolTags signal it by their result.
 */
#include "EditFixtures.h"

#include "support/TestFixtures.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumeno::test {

// The fixed seed makes the fractal repeatable, and -strip leaves no metadata behind. The assertion
// returns from this function alone, so the caller continues after a failure.
void writePhotoJpeg(const QString& path, int width, int height, const QString& sampling, int quality) {
    ASSERT_EQ(runTool(QStringLiteral("convert"),
                      {QStringLiteral("-seed"), QStringLiteral("7"), QStringLiteral("-size"),
                       QStringLiteral("%1x%2").arg(width).arg(height), QStringLiteral("plasma:fractal"),
                       QStringLiteral("-sampling-factor"), sampling, QStringLiteral("-quality"),
                       QString::number(quality), QStringLiteral("-strip"), path}),
              0);
}

// Orientation goes into both EXIF and XMP, so the two agree. ExifByteOrder takes effect when
// exiftool creates a new EXIF block, so the byte order needs a photo without one.
void addCameraMetadata(const QString& path, int orientation, bool littleEndian) {
    const QTemporaryDir folder;
    const QString thumbnail = folder.filePath(QStringLiteral("thumb.jpg"));
    // The exclamation mark forces exactly 160 by 120, whatever the photo's proportions.
    ASSERT_EQ(
        runTool(QStringLiteral("convert"), {path, QStringLiteral("-resize"), QStringLiteral("160x120!"),
                                            QStringLiteral("-quality"), QStringLiteral("80"), thumbnail}),
        0);
    // Ghostscript's sRGB profile (libgs-common).
    const QString profile = QStringLiteral("/usr/share/color/icc/ghostscript/srgb.icc");
    // With -n the orientation is given as its number. "<=" loads a value from a file, so the
    // temporary folder must outlive this call, and "<" copies another tag of the photo.
    ASSERT_EQ(
        runTool(
            QStringLiteral("exiftool"),
            {QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-n"),
             QStringLiteral("-ExifByteOrder=") + (littleEndian ? QStringLiteral("II") : QStringLiteral("MM")),
             QStringLiteral("-IFD0:Orientation=%1").arg(orientation),
             QStringLiteral("-XMP-tiff:Orientation=%1").arg(orientation), QStringLiteral("-Make=Lumeno Test"),
             QStringLiteral("-Model=Camera 1"), QStringLiteral("-DateTimeOriginal=2024:05:06 07:08:09"),
             QStringLiteral("-ExifImageWidth<ImageWidth"), QStringLiteral("-ExifImageHeight<ImageHeight"),
             QStringLiteral("-ThumbnailImage<=") + thumbnail, QStringLiteral("-Comment=a comment kept"),
             QStringLiteral("-XMP-dc:Title=Beach"), QStringLiteral("-ICC_Profile<=") + profile, path}),
        0);
}

// The PPM header carries width and height, so comparing two results compares size as well as
// pixels. Empty means that decoding failed.
QByteArray djpeg(const QString& path) {
    QByteArray out;
    return runTool(QStringLiteral("djpeg"), {QStringLiteral("-ppm"), path}, &out) == 0 ? out : QByteArray();
}

// The source must come last, after the switches; with no arguments the result is an untransformed
// copy that keeps its metadata.
bool jpegtran(const QStringList& arguments, const QString& source, const QString& target) {
    return runTool(QStringLiteral("jpegtran"),
                   QStringList{QStringLiteral("-copy"), QStringLiteral("all")} + arguments +
                       QStringList{QStringLiteral("-outfile"), target, source}) == 0;
}

// Keys carry their group, such as IFD0:Orientation, so the same tag in EXIF and XMP stays apart.
QMap<QString, QString> exifToolTags(const QString& path) {
    QByteArray out;
    if (runTool(QStringLiteral("exiftool"),
                {QStringLiteral("-j"), QStringLiteral("-G1"), QStringLiteral("-n"), QStringLiteral("-a"),
                 QStringLiteral("-b"), path},
                &out) != 0) {
        return {};
    }
    QMap<QString, QString> tags;
    // exiftool prints an array with one object per file, and one path was given.
    const QJsonObject object = QJsonDocument::fromJson(out).array().first().toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // These describe the file on disk and the tool, not the picture, and would differ between
        // equal photos.
        if (it.key().startsWith(QLatin1String("System:")) || it.key() == QLatin1String("SourceFile") ||
            it.key().startsWith(QLatin1String("ExifTool:"))) {
            continue;
        }
        tags.insert(it.key(), it.value().toVariant().toString());
    }
    return tags;
}

// The exit code is ignored, so callers judge by the bytes; a photo without a thumbnail yields
// none.
QByteArray exifThumbnail(const QString& path) {
    QByteArray out;
    runTool(QStringLiteral("exiftool"), {QStringLiteral("-b"), QStringLiteral("-ThumbnailImage"), path},
            &out);
    return out;
}

} // namespace lumeno::test
