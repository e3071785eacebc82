#pragma once

#include "album/AlbumRun.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace lumeno::test {

// A picture with a soft gradient and distinct corners, written by our JPEG, PNG or WebP
// writer chosen by the lower-cased extension of `name`. Returns the full path.
QString writePicture(const QString& folder, const QString& name, int width, int height);

// The program folder of this build (LUMENO_PROGRAM_DIR, or the folder the build placed it in
// when a test runner did not pass the environment on).
QString albumProgramDir();

// The asset archive the build placed in the program folder.
QString builtAssetArchive();

// Runs the album generator and returns its log.
QStringList runAlbumLogged(const album::AlbumInputs& inputs);

// Inputs for an album of `files` in `output` with the built archive.
album::AlbumInputs albumInputs(const QStringList& files, const QString& output);

// Writes a ZIP archive with the given entries (name, content) through libzip.
void writeZip(const QString& path, const std::vector<std::pair<QString, QByteArray>>& entries);

} // namespace lumeno::test
