/*
 * Makes small picture files for tests by saving a generated image and letting command-line tools
 * convert and tag it. Failed steps are recorded as non-fatal, so the path comes back even then and
 * the calling test goes on.
 */
#include "MetadataFixtures.h"

#include "support/TestFixtures.h"

#include <QFile>
#include <gtest/gtest.h>

namespace lumeno::test {

QString makeTaggedPicture(const QString& path, const QStringList& assignments) {
    if (path.endsWith(QLatin1String(".tif"))) {
        // Qt has no TIFF writer here; ImageMagick makes the file from a PNG.
        const QString png = path + QStringLiteral(".png");
        // For "a.tif" the step file is "a.tif.png"; it is removed again after the conversion.
        EXPECT_TRUE(cornerPicture(64, 48).save(png));
        EXPECT_EQ(runTool(QStringLiteral("convert"), {png, path}), 0);
        QFile::remove(png);
    } else {
        EXPECT_TRUE(cornerPicture(64, 48).save(path)) << path.toStdString();
    }
    if (!assignments.isEmpty()) {
        QByteArray output;
        // Without -overwrite_original ExifTool would leave a backup copy beside the picture.
        const int code = runTool(QStringLiteral("exiftool"),
                                 QStringList{QStringLiteral("-q"), QStringLiteral("-overwrite_original")} +
                                     assignments + QStringList{path},
                                 &output);
        EXPECT_EQ(code, 0) << output.toStdString();
    }
    return path;
}

QString exifToolInProgramFolder() {
    return programDir() + QStringLiteral("/bin/exiftool");
}

} // namespace lumeno::test
