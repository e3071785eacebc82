#include "AlbumRun.h"

#include "AssetArchive.h"
#include "LocationData.h"
#include "OrderedPipeline.h"
#include "ReplaceFile.h"
#include "core/AtomicFile.h"
#include "core/Translation.h"
#include "core/UserError.h"
#include "imaging/Resampler.h"
#include "imaging/ScaledDecode.h"
#include "imaging/codecs/JpegCodec.h"
#include "imaging/codecs/PngCodec.h"
#include "imaging/codecs/WebpCodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <thread>
#include <unistd.h>
#include <vector>

namespace lumeno::album {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::album::AlbumRun)
};

} // namespace

QSize thumbnailSizeFor(QSize source) {
    if (source.width() <= 0 || source.height() <= 0) {
        return {};
    }
    const double height = std::nearbyint(double(kThumbnailWidth) * source.height() / source.width());
    return {kThumbnailWidth, std::max(1, static_cast<int>(height))};
}

bool copyFileReplacing(const QString& source, const QString& target) {
    try {
        QFile in(source);
        if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            return false;
        }
        core::writeFileAtomically(target, [&](const QString& tempPath) {
            QFile out(tempPath);
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
                return false;
            }
            // In the kernel where it can (no trip through our memory), by hand where it cannot.
            qint64 left = in.size();
            while (left > 0) {
                const ssize_t moved =
                    ::copy_file_range(in.handle(), nullptr, out.handle(), nullptr, size_t(left), 0);
                if (moved <= 0) {
                    break;
                }
                left -= moved;
            }
            if (left == 0) {
                return true;
            }
            if (!in.seek(in.size() - left) || !out.seek(out.size())) {
                return false;
            }
            QByteArray chunk;
            while (!(chunk = in.read(1 << 20)).isEmpty()) {
                if (out.write(chunk) != chunk.size()) {
                    return false;
                }
            }
            return in.error() == QFileDevice::NoError && out.flush();
        });
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QImage makeThumbnail(const QString& sourceFile, int resampleThreads) {
    // Thumbnails stand upright as the browser shows the full picture, whatever the viewer's
    // choice: the decode turns them (and converts their colours to sRGB).
    imaging::DecodeFidelity fidelity = imaging::decodeFidelity();
    fidelity.autoOrient = true;
    const imaging::ScaledPicture decoded =
        imaging::decodeScaledFor(sourceFile, QSize(kThumbnailWidth, 0), fidelity);
    const QSize size = thumbnailSizeFor(decoded.fullSize);
    return imaging::resampleLanczos3(decoded.picture, size.width(), size.height(), resampleThreads);
}

void writeThumbnail(const QImage& thumbnail, const QString& sourceFile, const QString& thumbFolder) {
    const QString name = thumbnailNameFor(sourceFile);
    if (name.isEmpty()) {
        return;
    }
    if (thumbFolder.isEmpty()) {
        throw core::UserError(Texts::tr("No output folder."));
    }
    const QString path = QDir(thumbFolder).filePath(name);
    if (name.endsWith(QLatin1String(".jpg"))) {
        imaging::codecs::encodeJpeg(thumbnail, path, 95);
    } else if (name.endsWith(QLatin1String(".png"))) {
        imaging::codecs::encodePng(thumbnail, path);
    } else {
        imaging::codecs::encodeWebp(thumbnail, path, {90.0f, false});
    }
}

namespace {

// The closing line of a run that left photos out, in the catalogue's plural forms. English has
// no catalogue to give it its singular, so it picks that itself.
QString leftOutLine(int count) {
    if (count == 1 && !core::catalogueInstalled()) {
        return QStringLiteral("1 photo was left out of the album.");
    }
    return Texts::tr("%n photos were left out of the album.", nullptr, count);
}

// A photo's thumbnail, or why it has none.
struct Thumbnail {
    QImage picture;
    QString problem;
};

} // namespace

bool runAlbum(const AlbumInputs& inputs, const std::function<void(const QString&)>& log) {
    // An empty folder text would otherwise mean the current folder, the program's own.
    const bool haveFolder = !inputs.outputFolder.trimmed().isEmpty();
    const QDir output(inputs.outputFolder);
    const int count = int(inputs.sourceFiles.size());
    // Whether each photo made it into the album: copied and given its thumbnail.
    std::vector<bool> included(size_t(count), false);
    auto copyOf = [&](int i) {
        return output.filePath(QStringLiteral("images/") + QFileInfo(inputs.sourceFiles[i]).fileName());
    };

    log(Texts::tr("Starting..."));
    log(Texts::tr("Copy files..."));
    const QString thumbFolder = haveFolder ? output.filePath(QStringLiteral("thumb")) : QString();
    const int cores =
        inputs.threads > 0 ? inputs.threads : int(std::max(1u, std::thread::hardware_concurrency()));
    try {
        // Decoding and resampling run on every core from the start, alongside the copies; the
        // writes follow in list order here, so the log reads as if each step ran on its own. A
        // photo that cannot be read is named with the reason and left out; the others go on.
        orderedParallelFor<Thumbnail>(
            count, cores, 2 * cores,
            [&](int i) {
                try {
                    return Thumbnail{makeThumbnail(inputs.sourceFiles[i], 1), {}};
                } catch (const std::exception& error) {
                    return Thumbnail{{}, QString::fromUtf8(error.what())};
                }
            },
            [&](int i, const Thumbnail& thumbnail) {
                if (!included[size_t(i)]) {
                    return true; // its copy failed, as the log said
                }
                QString problem = thumbnail.problem;
                if (problem.isEmpty()) {
                    try {
                        writeThumbnail(thumbnail.picture, inputs.sourceFiles[i], thumbFolder);
                    } catch (const std::exception& error) {
                        problem = QString::fromUtf8(error.what());
                    }
                }
                if (!problem.isEmpty()) {
                    included[size_t(i)] = false;
                    QFile::remove(copyOf(i)); // the album holds only what its page shows
                    log(Texts::tr("Thumbnail: %1 Status: Error (%2), left out of the album")
                            .arg(QFileInfo(inputs.sourceFiles[i]).fileName(), problem));
                }
                return true;
            },
            [&] {
                LocationRemover locations(inputs.exifToolPath);
                for (int i = 0; i < count; ++i) {
                    const QString& file = inputs.sourceFiles[i];
                    const QString name = QFileInfo(file).fileName();
                    const QString copy = copyOf(i);
                    const bool ok = haveFolder && copyFileReplacing(file, copy);
                    QString status = ok ? Texts::tr(" Status: OK") : Texts::tr(" Status: Error");
                    included[size_t(i)] = ok;
                    if (ok && inputs.removeLocation && !locations.remove(copy)) {
                        QFile::remove(copy); // never published still telling where it was taken
                        status = Texts::tr(" Status: Error (location data not removed)");
                        included[size_t(i)] = false;
                    }
                    log(Texts::tr("Copy: ") + name + status);
                }
                log(Texts::tr("Create Thumbnails..."));
                if (haveFolder) {
                    output.mkdir(QStringLiteral("thumb")); // a failure shows up as failed writes
                }
            });
    } catch (const std::exception& error) {
        log(Texts::tr("The album stopped: %1").arg(QString::fromUtf8(error.what())));
        return false;
    }
    log(Texts::tr("Thumbnails created..."));

    QStringList shown;
    for (int i = 0; i < count; ++i) {
        if (included[size_t(i)]) {
            shown << inputs.sourceFiles[i];
        }
    }
    try {
        if (!haveFolder) {
            return false;
        }
        extractArchive(inputs.assetArchive, output.absolutePath());
        log(Texts::tr("Create HTML..."));
        replaceFile(output.filePath(QStringLiteral("index.html")),
                    albumPageBytes(albumPageLines(inputs.page, shown)));
        log(Texts::tr("Web Album created! "));
    } catch (const std::exception&) {
        return false;
    }
    if (const int leftOut = count - int(shown.size()); leftOut > 0) {
        log(leftOutLine(leftOut));
    }
    log(QString());
    return true;
}

} // namespace lumeno::album
