/*
 * Reads the orientation tag with Exiv2 and turns it into mirror and rotation steps on a QImage.
 * Missing, empty or out-of-range values become 1, which applyOrientation returns unchanged.
 */
#include "Orientation.h"

#include <QFile>
#include <QTransform>
#include <exiv2/exiv2.hpp>

namespace lumeno::album {

int exifOrientation(const QString& fileName) {
    try {
        auto image = Exiv2::ImageFactory::open(std::string(QFile::encodeName(fileName).constData()));
        if (image.get() == nullptr) {
            return 1;
        }
        image->readMetadata();
        const Exiv2::ExifData& exif = image->exifData();
        const auto it = exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
        if (it == exif.end() || it->count() == 0) {
            return 1;
        }
        const long value = it->toLong();
        return value >= 1 && value <= 8 ? int(value) : 1;
    } catch (const std::exception&) {
        return 1; // no readable metadata: shown as stored
    }
}

bool orientationSwapsAxes(int orientation) {
    // Width and height trade places for these: a stored 4000 x 3000 picture is shown as 3000 x
    // 4000.
    return orientation >= 5 && orientation <= 8;
}

QImage applyOrientation(const QImage& stored, int orientation) {
    switch (orientation) {
    case 2:
        return stored.mirrored(true, false);
    case 3:
        return stored.mirrored(true, true);
    case 4:
        return stored.mirrored(false, true);
    case 5:
        // The order matters: the clockwise quarter turn moves the top left corner to the top
        // right, and the mirroring brings it back, so rows become columns. Mirroring first would
        // give case 7.
        return stored.transformed(QTransform().rotate(90)).mirrored(true, false);
    case 6:
        return stored.transformed(QTransform().rotate(90));
    case 7:
        return stored.transformed(QTransform().rotate(270)).mirrored(true, false);
    case 8:
        return stored.transformed(QTransform().rotate(270));
    default:
        return stored;
    }
}

} // namespace lumeno::album
