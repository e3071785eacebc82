#pragma once

#include "imaging/FormatOptions.h"
#include "imaging/PictureMetadata.h"

#include <QImage>
#include <QString>
#include <functional>

namespace lumeno::imaging::codecs {

// The writer of one output format: writes `picture` to `path` atomically (a failed write leaves
// any previous file untouched), with the options that format has and the metadata where the
// format carries it (JPEG, PNG, TIFF and WebP through exiv2, AVIF and JPEG XL through their
// libraries). Throws UserError. The output format table (imaging/OutputFormats) names one per
// format.
using Writer = void (*)(const QImage& picture, const QString& path, const FormatOptions& options,
                        const PictureMetadata& metadata);

void writeBmp(const QImage& picture, const QString& path, const FormatOptions&, const PictureMetadata&);
void writeJpeg(const QImage& picture, const QString& path, const FormatOptions& options,
               const PictureMetadata& metadata);
void writePng(const QImage& picture, const QString& path, const FormatOptions&,
              const PictureMetadata& metadata);
void writePcx(const QImage& picture, const QString& path, const FormatOptions&, const PictureMetadata&);
void writeTiff(const QImage& picture, const QString& path, const FormatOptions&,
               const PictureMetadata& metadata);
void writeTga(const QImage& picture, const QString& path, const FormatOptions&, const PictureMetadata&);
void writeWebp(const QImage& picture, const QString& path, const FormatOptions& options,
               const PictureMetadata& metadata);
void writeAvif(const QImage& picture, const QString& path, const FormatOptions&,
               const PictureMetadata& metadata);
void writeMng(const QImage& picture, const QString& path, const FormatOptions& options,
              const PictureMetadata&);
void writeDds(const QImage& picture, const QString& path, const FormatOptions&, const PictureMetadata&);
void writeJng(const QImage& picture, const QString& path, const FormatOptions& options,
              const PictureMetadata&);
void writeJxl(const QImage& picture, const QString& path, const FormatOptions& options,
              const PictureMetadata& metadata);
void writeGif(const QImage& picture, const QString& path, const FormatOptions&, const PictureMetadata&);
// Netpbm: RGB (PPM), grey (PGM), black and white (PBM), or the depth the picture needs (PNM).
void writePpm(const QImage& picture, const QString& path, const FormatOptions& options,
              const PictureMetadata&);
void writePgm(const QImage& picture, const QString& path, const FormatOptions& options,
              const PictureMetadata&);
void writePbm(const QImage& picture, const QString& path, const FormatOptions& options,
              const PictureMetadata&);
void writePnm(const QImage& picture, const QString& path, const FormatOptions& options,
              const PictureMetadata&);

// Writes `path` atomically: `encode` writes the picture under the temporary name, then exiv2 adds
// `metadata` (nothing when it is empty) and, with `profileChunk`, the colour profile goes into
// the file's own chunk, which exiv2 does not write (PNG, WebP).
void writeWithMetadata(const QString& path, const PictureMetadata& metadata, bool profileChunk,
                       const std::function<void(const QString& tempPath)>& encode);

} // namespace lumeno::imaging::codecs
