#include "ScaledDecode.h"

#include "ExifOrientation.h"
#include "FileBytes.h"
#include "imaging/codecs/GeneralReader.h"
#include "imaging/codecs/JpegCodec.h"

#include <QFile>
#include <cmath>

namespace lumeno::imaging {

namespace {

// A zero (or negative) dimension follows the other by the aspect ratio.
QSize resolveTarget(QSize fullSize, QSize target) {
    int w = target.width();
    int h = target.height();
    if (fullSize.width() <= 0 || fullSize.height() <= 0) {
        return {std::max(w, 0), std::max(h, 0)};
    }
    if (w <= 0 && h > 0) {
        w = static_cast<int>(std::lrint(double(h) * fullSize.width() / fullSize.height()));
    } else if (h <= 0 && w > 0) {
        h = static_cast<int>(std::lrint(double(w) * fullSize.height() / fullSize.width()));
    }
    return {std::max(w, 0), std::max(h, 0)};
}

// libjpeg's output size for a reduction: rounded up.
int reduced(int size, int denominator) {
    return (size + denominator - 1) / denominator;
}

} // namespace

int jpegScaleFor(QSize fullSize, QSize target) {
    const QSize need = resolveTarget(fullSize, target);
    if (need.width() <= 0 && need.height() <= 0) {
        return 1;
    }
    for (int denominator : {8, 4, 2}) {
        if (reduced(fullSize.width(), denominator) >= need.width() &&
            reduced(fullSize.height(), denominator) >= need.height()) {
            return denominator;
        }
    }
    return 1;
}

ScaledPicture decodeScaledFor(const QString& fileName, QSize target, const DecodeFidelity& fidelity) {
    // The file is mapped rather than read: a reduced JPEG decode touches every byte once, and
    // copying megabytes into a fresh buffer first costs as much as the decode itself.
    QFile file(fileName);
    const uchar* mapped = nullptr;
    if (file.open(QIODevice::ReadOnly) && file.size() > 0) {
        mapped = file.map(0, file.size());
    }
    const QByteArray data = mapped
                                ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), file.size())
                                : readFileBytes(fileName);
    ScaledPicture result;
    EmbeddedFacts facts = readEmbeddedFacts(data);
    const int turn = fidelity.autoOrient ? facts.orientation : 1;
    if (codecs::looksLikeJpeg(data.left(3))) {
        const codecs::JpegHeader header = codecs::readJpegHeader(data);
        const QSize stored(header.width, header.height);
        // The reduction is chosen on the stored picture, so the target is turned back to it.
        const QSize storedTarget = orientationSwapsAxes(turn) ? target.transposed() : target;
        result.picture = codecs::decodeJpeg(data, jpegScaleFor(stored, storedTarget));
        result.fullSize = uprightSize(stored, turn);
    } else {
        codecs::ProfiledPicture still = codecs::decodeProfiledStill(data, extensionKey(fileName));
        adoptReaderProfile(facts, still.iccProfile);
        result.picture = std::move(still.picture);
    }
    makeFaithful(result.picture, facts, fidelity);
    if (!fidelity.convertColour) {
        result.unconvertedProfile = facts.iccProfile;
    }
    if (result.fullSize.isEmpty()) {
        result.fullSize = result.picture.size();
    }
    if (result.picture.format() != QImage::Format_ARGB32) {
        result.picture = result.picture.convertToFormat(QImage::Format_ARGB32);
    }
    return result;
}

} // namespace lumeno::imaging
