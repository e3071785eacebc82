/*
 * Picks a decoder for a picture from its first bytes, or failing that from its file extension, and
 * runs it. One constant table pairs a content test, a list of extensions and a decode function for
 * each format, and small adapters give decoders with other results the signature the table needs.
 * decodeStill and decodeProfiledStill share the same choice, so they agree on the format; the
 * second goes round the adapter where a colour profile would be lost. An exception from the chosen
 * decoder passes to the caller, and no other reader is tried.
 */
#include "GeneralReader.h"

#include "AvifCodec.h"
#include "DdsCodec.h"
#include "GifCodec.h"
#include "HeifCodec.h"
#include "JngCodec.h"
#include "JpegCodec.h"
#include "JxlCodec.h"
#include "MngCodec.h"
#include "NetpbmCodec.h"
#include "OraCodec.h"
#include "OxoCodec.h"
#include "PcxCodec.h"
#include "PdnCodec.h"
#include "PngCodec.h"
#include "PsdCodec.h"
#include "QtReaderCodec.h"
#include "TgaCodec.h"
#include "TiffCodec.h"
#include "WebpCodec.h"
#include "imaging/AnimatedCursor.h"
#include "imaging/DecodeError.h"
#include "imaging/EmfRenderer.h"
#include "imaging/WmfRenderer.h"

#include <QCoreApplication>

namespace lumeno::imaging::codecs {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::imaging::GeneralReader)
};

QImage jpeg(const QByteArray& d) {
    return decodeJpeg(d);
}
QImage gifFirstFrame(const QByteArray& d) {
    // front() needs at least one frame, which decodeGif ensures by throwing when it could read
    // none.
    return decodeGif(d).frames.front();
}
QImage bmp(const QByteArray& d) {
    return decodeWithQt(d, "bmp");
}
QImage ico(const QByteArray& d) {
    return decodeWithQt(d, "ico");
}
QImage cur(const QByteArray& d) {
    return decodeWithQt(d, "cur");
}
QImage xpm(const QByteArray& d) {
    return decodeWithQt(d, "xpm");
}
QImage aniFirstFrame(const QByteArray& d) {
    return AnimatedCursor::fromBytes(d).frame(0);
}
QImage heif(const QByteArray& d) {
    // Only the picture fits the table's signature; decodeProfiledStill recognises this function by
    // its address and calls decodeHeif itself to keep the profile.
    return decodeHeif(d).picture;
}
QImage jxl(const QByteArray& d) {
    return decodeJxl(d).picture;
}
bool looksLikeAni(const QByteArray& head) {
    // Bytes 4 to 7 of a RIFF file hold its length, so the type that tells a cursor from other RIFF
    // files, WebP among them, stands at byte 8.
    return head.startsWith("RIFF") && head.mid(8, 4) == "ACON";
}

// The table keeps only a pointer to each list, so the closing nullptr is what ends the search; a
// list without it would be read past its end.
constexpr const char* kJpeg[] = {".JPG", ".JPEG", ".JPE", ".JFIF", nullptr};
constexpr const char* kPng[] = {".PNG", nullptr};
constexpr const char* kGif[] = {".GIF", nullptr};
constexpr const char* kBmp[] = {".BMP", ".DIB", nullptr};
constexpr const char* kTiff[] = {".TIF", ".TIFF", nullptr};
constexpr const char* kWebp[] = {".WEBP", nullptr};
constexpr const char* kAvif[] = {".AVIF", nullptr};
constexpr const char* kHeif[] = {".HEIC", ".HEIF", ".HIF", nullptr};
constexpr const char* kJxl[] = {".JXL", nullptr};
constexpr const char* kIco[] = {".ICO", nullptr};
constexpr const char* kCur[] = {".CUR", nullptr};
constexpr const char* kXpm[] = {".XPM", nullptr};
constexpr const char* kDds[] = {".DDS", nullptr};
constexpr const char* kMng[] = {".MNG", nullptr};
constexpr const char* kJng[] = {".JNG", nullptr};
constexpr const char* kNetpbm[] = {".PNM", ".PBM", ".PGM", ".PPM", ".PAM", ".PFM", nullptr};
constexpr const char* kPcx[] = {".PCX", ".PCC", ".DCX", nullptr};
constexpr const char* kPsd[] = {".PSD", ".PSB", nullptr};
constexpr const char* kOra[] = {".ORA", nullptr};
constexpr const char* kPdn[] = {".PDN", nullptr};
constexpr const char* kOxo[] = {".OXO", nullptr};
constexpr const char* kEmf[] = {".EMF", nullptr};
constexpr const char* kWmf[] = {".WMF", nullptr};
constexpr const char* kAni[] = {".ANI", nullptr};
constexpr const char* kTga[] = {".TGA", ".TARGA", ".VDA", ".ICB", ".VST", nullptr};

// The order decides which reader wins when two content tests accept the same bytes. An entry with
// nullptr for its test, such as TGA, is reached by extension alone.
constexpr StillReader kReaders[] = {
    {"JPEG", looksLikeJpeg, kJpeg, jpeg},
    {"PNG", looksLikePng, kPng, decodePng},
    {"GIF", looksLikeGif, kGif, gifFirstFrame},
    {"BMP", looksLikeBmp, kBmp, bmp},
    {"TIFF", looksLikeTiff, kTiff, decodeTiff},
    {"WebP", looksLikeWebp, kWebp, decodeWebp},
    {"AVIF", looksLikeAvif, kAvif, decodeAvif},
    // Other HEIF brands, AV1 in a HEIF container among them, after libavif's own "avif".
    {"HEIF", looksLikeHeif, kHeif, heif},
    {"JPEG XL", looksLikeJxl, kJxl, jxl},
    {"ICO", looksLikeIco, kIco, ico},
    {"CUR", looksLikeCur, kCur, cur},
    {"XPM", looksLikeXpm, kXpm, xpm},
    {"DDS", looksLikeDds, kDds, decodeDds},
    {"PSD", looksLikePsd, kPsd, decodePsd},
    {"OpenRaster", looksLikeOra, kOra, decodeOra},
    {"Paint.NET", looksLikePdn, kPdn, decodePdn},
    {"OXO", looksLikeOxo, kOxo, decodeOxo},
    {"MNG", looksLikeMng, kMng, decodeMng},
    {"JNG", looksLikeJng, kJng, decodeJng},
    {"EMF", looksLikeEmf, kEmf, renderEmf},
    {"ANI", looksLikeAni, kAni, aniFirstFrame},
    // The weak signatures last: a first byte 10, or "P" and a digit.
    {"Netpbm", looksLikeNetpbm, kNetpbm, decodeNetpbm},
    {"PCX", looksLikePcx, kPcx, decodePcx},
    {"WMF", looksLikeWmf, kWmf, renderWmf},
    {"TGA", nullptr, kTga, decodeTga},
};

} // namespace

// The table is static, so the pointer stays valid and must not be freed; count must not be null.
const StillReader* stillReaders(int* count) {
    *count = static_cast<int>(std::size(kReaders));
    return kReaders;
}

namespace {

const StillReader& chooseReader(const QByteArray& data, const QString& extension) {
    // Every content test has to decide from at most 128 bytes, and fewer when the data is shorter.
    const QByteArray head = data.left(128);
    // Content goes before the name: a PNG saved as "photo.jpg" is read as PNG.
    for (const StillReader& reader : kReaders) {
        if (reader.sniff && reader.sniff(head)) {
            return reader;
        }
    }
    // The lists are in upper case with the point, so ".tga" matches after conversion while "tga"
    // without its point matches nothing.
    const QByteArray ext = extension.toUpper().toLatin1();
    for (const StillReader& reader : kReaders) {
        for (const char* const* e = reader.extensions; *e; ++e) {
            if (ext == *e) {
                return reader;
            }
        }
    }
    throw DecodeError(Texts::tr("The file format is not recognised."));
}

} // namespace

QImage decodeStill(const QByteArray& data, const QString& extension) {
    return chooseReader(data, extension).decode(data);
}

ProfiledPicture decodeProfiledStill(const QByteArray& data, const QString& extension) {
    const StillReader& reader = chooseReader(data, extension);
    // This compares function addresses, so the table must go on naming the adapter heif; with
    // another function there, the picture would still decode but come back without its profile.
    if (reader.decode == heif) {
        return decodeHeif(data);
    }
    if (reader.decode == jxl) {
        return decodeJxl(data);
    }
    return {reader.decode(data), {}};
}

} // namespace lumeno::imaging::codecs
