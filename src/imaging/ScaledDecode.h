#pragma once

#include "DecodeFidelity.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace lumeno::imaging {

struct ScaledPicture {
    QImage picture; // Format_ARGB32, at least the target's size where the file allows
    QSize fullSize; // the size stored in the file, turned as the picture is
    // The file's embedded profile when `fidelity` left the colours as stored; empty when they
    // were converted or are sRGB already. A caller that shrinks the picture first converts fewer
    // pixels with it afterwards.
    QByteArray unconvertedProfile;
};

// Decodes a file for a later resample to `target`. A JPEG is reduced in the DCT by the largest
// factor (1/2, 1/4, 1/8) that still leaves at least the target in both directions, which is far
// cheaper than decoding it whole; any other file is decoded in full. A target dimension of 0
// follows the other one by the file's aspect ratio (rounded half to even), so a caller that
// wants "400 wide" passes QSize(400, 0). The colour profile and EXIF orientation are applied as
// `fidelity` says; the target is meant upright. Throws DecodeError.
ScaledPicture decodeScaledFor(const QString& fileName, QSize target,
                              const DecodeFidelity& fidelity = decodeFidelity());

// The DCT reduction (1, 2, 4 or 8) decodeScaledFor uses for a JPEG of `fullSize`.
int jpegScaleFor(QSize fullSize, QSize target);

} // namespace lumeno::imaging
