#pragma once

#include "ProfiledPicture.h"

#include <QByteArray>

namespace lumeno::imaging::codecs {

// HEIF containers libheif reads: HEIC (HEVC), AVIF in a HEIF container not branded "avif", and
// the other image brands of the format.
bool looksLikeHeif(const QByteArray& head);

// The primary image as straight 8-bit BGRA with its ICC profile ("prof"/"rICC"; empty for
// none or for an nclx description). libheif applies the container's own turns, mirrors and
// crop (irot, imir, clap); an EXIF orientation inside a HEIF file only repeats them and must not
// be applied again. Samples deeper than 8 bits are rounded to 8. Throws DecodeError.
ProfiledPicture decodeHeif(const QByteArray& data);

} // namespace lumeno::imaging::codecs
