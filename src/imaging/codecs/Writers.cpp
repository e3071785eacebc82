/*
 * Gives the encoders one common signature, picking out the options each format needs. Metadata
 * takes one of four routes: JPEG merges it in memory, PNG, TIFF and WebP have it added to a
 * temporary file after encoding, AVIF and JPEG XL hand it to the encoder, and the remaining
 * formats drop it. The temporary-file route runs inside a single atomic write, so the target
 * appears only once pixels, metadata and profile are all in place.
 */
#include "Writers.h"

#include "AvifCodec.h"
#include "BmpCodec.h"
#include "DdsCodec.h"
#include "GifCodec.h"
#include "JngCodec.h"
#include "JpegCodec.h"
#include "JxlCodec.h"
#include "MngCodec.h"
#include "NetpbmCodec.h"
#include "PcxCodec.h"
#include "PngCodec.h"
#include "TgaCodec.h"
#include "TiffCodec.h"
#include "WebpCodec.h"
#include "core/AtomicFile.h"

#include <QFile>

namespace lumeno::imaging::codecs {

namespace {

// The braces fill the fields by position, here and in the two helpers below, so reordering an
// options struct would silently swap settings of matching types.
JpegOptions jpegOptions(const FormatOptions& o) {
    return {o.jpegQuality, o.jpegGrayScale, o.jpegProgressive};
}

WebpOptions webpOptions(const FormatOptions& o) {
    // Braces refuse a narrowing number conversion, hence the explicit cast to the float field.
    return {static_cast<float>(o.webpQuality), o.webpLossless};
}

JxlOptions jxlOptions(const FormatOptions& o) {
    return {o.jxlQuality, o.jxlLossless};
}

// Puts the colour profile into the finished file's own chunk.
bool storeProfileChunk(const QString& path, const PictureMetadata& metadata) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) {
        return false;
    }
    // The whole file is read into memory before it is emptied, because the new content is built
    // from the old.
    const QByteArray profiled = withIccProfile(file.readAll(), metadata);
    // Rewinds, empties and rewrites the same file. A short write makes the result false, and the
    // caller passes that on as a failed save.
    return file.seek(0) && file.resize(0) && file.write(profiled) == profiled.size();
}

void writeNetpbm(const QImage& picture, const QString& path, const FormatOptions& options,
                 NetpbmDepth depth) {
    encodeNetpbm(picture, path, NetpbmOptions{options.pnmBinary, depth});
}

} // namespace

// Runs encode on a temporary path, then adds the metadata to the finished file there. Set
// profileChunk when the encoder does not store the colour profile itself; setting it for one that
// does would store the profile a second time.
void writeWithMetadata(const QString& path, const PictureMetadata& metadata, bool profileChunk,
                       const std::function<void(const QString& tempPath)>& encode) {
    core::writeFileAtomically(path, [&](const QString& tempPath) {
        encode(tempPath);
        // With nothing to add, the encoder's output stands as it is.
        if (metadata.isEmpty()) {
            return true;
        }
        // The order matters: the profile step rereads the file, so it keeps what was just added
        // here.
        writeMetadataInto(tempPath, metadata);
        return !profileChunk || storeProfileChunk(tempPath, metadata);
    });
}

void writeBmp(const QImage& picture, const QString& path, const FormatOptions&, const PictureMetadata&) {
    encodeBmp(picture, path);
}

void writeJpeg(const QImage& picture, const QString& path, const FormatOptions& options,
               const PictureMetadata& metadata) {
    // Without metadata the encoder writes the target directly and the merging step is skipped.
    if (metadata.isEmpty()) {
        encodeJpeg(picture, path, jpegOptions(options));
        return;
    }
    // In memory: one write of the finished file.
    core::writeFileAtomically(path, withMetadata(encodeJpegBytes(picture, jpegOptions(options)), metadata));
}

void writePng(const QImage& picture, const QString& path, const FormatOptions&,
              const PictureMetadata& metadata) {
    if (metadata.isEmpty()) {
        encodePng(picture, path);
        return;
    }
    // The encoder gets the temporary path, not the target. Passing path here would put a picture
    // without its metadata in place.
    writeWithMetadata(path, metadata, true, [&](const QString& tempPath) { encodePng(picture, tempPath); });
}

void writePcx(const QImage& picture, const QString& path, const FormatOptions&, const PictureMetadata&) {
    encodePcx(picture, path);
}

void writeTiff(const QImage& picture, const QString& path, const FormatOptions&,
               const PictureMetadata& metadata) {
    // This shortcut passes no profile, which loses nothing, as empty metadata has none.
    if (metadata.isEmpty()) {
        encodeTiff(picture, path);
        return;
    }
    // The TIFF writer stores the profile itself.
    writeWithMetadata(path, metadata, false,
                      [&](const QString& tempPath) { encodeTiff(picture, tempPath, metadata.iccProfile); });
}

void writeTga(const QImage& picture, const QString& path, const FormatOptions&, const PictureMetadata&) {
    encodeTga(picture, path);
}

void writeWebp(const QImage& picture, const QString& path, const FormatOptions& options,
               const PictureMetadata& metadata) {
    if (metadata.isEmpty()) {
        encodeWebp(picture, path, webpOptions(options));
        return;
    }
    // encodeWebp does its own atomic write, here onto the temporary path, and it has finished
    // before the metadata step opens that file.
    writeWithMetadata(path, metadata, true,
                      [&](const QString& tempPath) { encodeWebp(picture, tempPath, webpOptions(options)); });
}

void writeAvif(const QImage& picture, const QString& path, const FormatOptions&,
               const PictureMetadata& metadata) {
    // No test for empty metadata: the three parts go to the encoder as they are, empty or not.
    encodeAvif(picture, path, metadata.exif, metadata.xmp, metadata.iccProfile);
}

void writeMng(const QImage& picture, const QString& path, const FormatOptions& options,
              const PictureMetadata&) {
    // MNG and JNG each have their own quality and progressive settings, separate from the JPEG
    // ones.
    encodeMng(picture, path, MngOptions{options.mngQuality, options.mngProgressive});
}

void writeDds(const QImage& picture, const QString& path, const FormatOptions&, const PictureMetadata&) {
    encodeDds(picture, path);
}

void writeJng(const QImage& picture, const QString& path, const FormatOptions& options,
              const PictureMetadata&) {
    encodeJng(picture, path, JngOptions{options.jngQuality, options.jngProgressive});
}

void writeJxl(const QImage& picture, const QString& path, const FormatOptions& options,
              const PictureMetadata& metadata) {
    // Exif, XMP and profile are matched by position, so their order has to follow the encoder's
    // struct.
    encodeJxl(picture, path, jxlOptions(options), {metadata.exif, metadata.xmp, metadata.iccProfile});
}

void writeGif(const QImage& picture, const QString& path, const FormatOptions&, const PictureMetadata&) {
    encodeGif(picture, path);
}

// This and the next three writers differ only in the depth they ask for; the choice between binary
// and text comes from the shared pnmBinary option.
void writePpm(const QImage& picture, const QString& path, const FormatOptions& options,
              const PictureMetadata&) {
    writeNetpbm(picture, path, options, NetpbmDepth::Rgb);
}

void writePgm(const QImage& picture, const QString& path, const FormatOptions& options,
              const PictureMetadata&) {
    writeNetpbm(picture, path, options, NetpbmDepth::Grayscale);
}

void writePbm(const QImage& picture, const QString& path, const FormatOptions& options,
              const PictureMetadata&) {
    writeNetpbm(picture, path, options, NetpbmDepth::BlackWhite);
}

// Auto names no fixed depth, unlike the three writers above, and leaves that choice to the
// encoder.
void writePnm(const QImage& picture, const QString& path, const FormatOptions& options,
              const PictureMetadata&) {
    writeNetpbm(picture, path, options, NetpbmDepth::Auto);
}

} // namespace lumeno::imaging::codecs
