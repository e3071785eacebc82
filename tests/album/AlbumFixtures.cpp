/*
 * Helpers that prepare input for album tests and run the generator on it. Pictures are drawn in
 * memory and encoded to disk, and their paths go into a ready-made set of inputs that points at
 * the built asset archive. The run gathers the generator's log lines for the test to inspect, and
 * archives with chosen contents can be written for other cases.
 */
#include "AlbumFixtures.h"

#include "imaging/codecs/JpegCodec.h"
#include "imaging/codecs/PngCodec.h"
#include "imaging/codecs/WebpCodec.h"
#include "support/TestFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <zip.h>

namespace lumeno::test {

QString writePicture(const QString& folder, const QString& name, int width, int height) {
    QImage picture = cornerPicture(width, height);
    // The gradient covers only the left eighth, columns 0 to 99 of a picture 800 wide; below 8
    // pixels of width there is none.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width / 8; ++x) {
            picture.setPixel(x, y, qRgb(x * 255 / std::max(1, width / 8), y * 255 / std::max(1, height), 90));
        }
    }
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name);
    const QString ext = QFileInfo(name).suffix().toLower();
    if (ext == QLatin1String("png")) {
        imaging::codecs::encodePng(picture, path);
    } else if (ext == QLatin1String("webp")) {
        imaging::codecs::encodeWebp(picture, path, {90.0f, false});
    } else {
        // The fallback for every other extension, so a name ending in .gif would hold JPEG data.
        imaging::codecs::encodeJpeg(picture, path, 90);
    }
    return path;
}

QString albumProgramDir() {
    const QString fromEnvironment = programDir();
    return fromEnvironment.isEmpty() ? QStringLiteral(ALBUM_PROGRAM_DIR) : fromEnvironment;
}

QString builtAssetArchive() {
    return QDir(albumProgramDir()).filePath(QStringLiteral("WAC.zip"));
}

QStringList runAlbumLogged(const album::AlbumInputs& inputs) {
    QStringList log;
    album::runAlbum(inputs, [&](const QString& line) { log << line; });
    return log;
}

album::AlbumInputs albumInputs(const QStringList& files, const QString& output) {
    album::AlbumInputs inputs;
    // Title, description, background colour and text colour, in this order.
    inputs.page = {QStringLiteral("Holiday"), QStringLiteral("Summer by the sea"), QStringLiteral("#2A2627"),
                   QStringLiteral("#fff")};
    inputs.sourceFiles = files;
    inputs.outputFolder = output;
    inputs.assetArchive = builtAssetArchive();
    return inputs;
}

// Returns nothing because the fatal assertions of GoogleTest need a void function. They leave only
// this function, so a calling test runs on after a failure unless it checks for one.
void writeZip(const QString& path, const std::vector<std::pair<QString, QByteArray>>& entries) {
    int error = 0;
    // An existing archive at this path is emptied first, so no old entries remain.
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, content] : entries) {
        // libzip frees the copy when it writes the archive.
        void* copy = std::malloc(size_t(std::max<qsizetype>(1, content.size())));
        std::memcpy(copy, content.constData(), size_t(content.size()));
        // The final 1 hands the buffer over to libzip. The length is the true one, so an empty
        // entry stays empty although one byte was allocated for it.
        zip_source_t* source = zip_source_buffer(archive, copy, zip_uint64_t(content.size()), 1);
        ASSERT_NE(source, nullptr);
        ASSERT_GE(zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8), 0)
            << name.toStdString();
    }
    // The entries are written only on closing, so failures to write the file show up here.
    ASSERT_EQ(zip_close(archive), 0);
}

} // namespace lumeno::test
