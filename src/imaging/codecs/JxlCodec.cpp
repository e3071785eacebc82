/*
 * Converts between JPEG XL data and pictures with libjxl. Decoding is a loop over the library's
 * events: the header event allocates the picture, the colour event picks the output profile, the
 * buffer request lends the picture's own memory, and the finished frame is reordered in place and
 * returned. Encoding follows a fixed order instead: header, colour, metadata boxes, frame
 * settings, pixels, and then output drained into a growing buffer. Failures become DecodeError on
 * reading and UserError on writing, and the owning wrappers release the handles as the exception
 * passes.
 */
#include "JxlCodec.h"

#include "Transparency.h"
#include "core/AtomicFile.h"
#include "core/Owned.h"
#include "core/UserError.h"
#include "imaging/DecodeError.h"
#include "imaging/PictureLimits.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <jxl/decode.h>
#include <jxl/encode.h>
#include <jxl/thread_parallel_runner.h>
#include <memory>

namespace lumeno::imaging::codecs {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::imaging::JxlCodec)
};

using Decoder = core::Owned<JxlDecoder, JxlDecoderDestroy>;
using Encoder = core::Owned<JxlEncoder, JxlEncoderDestroy>;
using Runner = core::Owned<void, JxlThreadParallelRunnerDestroy>;

constexpr std::size_t kWorkers = 2;
// 64 MiB. A profile that declares a larger size is dropped before memory is allocated for it, and
// the picture is returned without one.
constexpr std::size_t kLargestProfile = 64u << 20;

[[noreturn]] void refuse(const QString& why) {
    // The context named in full: lupdate takes a function returning a std:: type for one of std's.
    throw DecodeError(QCoreApplication::translate("lumeno::imaging::JxlCodec", "JPEG XL: %1").arg(why));
}

// Grey has no primaries, so only the transfer curve and the white point decide there; for RGB the
// primaries must match as well.
bool isSrgb(const JxlColorEncoding& c) {
    const bool srgbTransfer = c.transfer_function == JXL_TRANSFER_FUNCTION_SRGB;
    const bool d65 = c.white_point == JXL_WHITE_POINT_D65;
    if (c.color_space == JXL_COLOR_SPACE_GRAY) {
        return srgbTransfer && d65;
    }
    return c.color_space == JXL_COLOR_SPACE_RGB && srgbTransfer && d65 && c.primaries == JXL_PRIMARIES_SRGB;
}

// Chooses the colour of the decoded pixels and returns the profile that describes them. Pixels
// stored in the file's own colour space come out untouched with its profile. XYB-coded pixels
// are turned into the original space when it has a compact description; when the original is an
// arbitrary ICC profile the decoder would give linear sRGB, which eight bits cannot hold without
// banding, so those are asked for in sRGB.
QByteArray chooseOutputColour(JxlDecoder* decoder, const JxlBasicInfo& info) {
    // Has to run at the colour event, when info is filled and no pixels have been produced yet,
    // because the preferred profile set here changes them. An empty result stands for sRGB or for
    // a profile that could not be obtained.
    JxlColorEncoding original;
    const bool described =
        JxlDecoderGetColorAsEncodedProfile(decoder, nullptr, JXL_COLOR_PROFILE_TARGET_ORIGINAL, &original) ==
        JXL_DEC_SUCCESS;
    if (described && isSrgb(original)) {
        return {};
    }
    // Covers XYB pixels whose original space is known only as an ICC profile. A refused request is
    // no error: the lookup below then describes whatever the decoder will deliver.
    if (!info.uses_original_profile && !described) {
        JxlColorEncoding srgb;
        JxlColorEncodingSetToSRGB(&srgb, info.num_color_channels == 1 ? JXL_TRUE : JXL_FALSE);
        if (JxlDecoderSetPreferredColorProfile(decoder, &srgb) == JXL_DEC_SUCCESS) {
            return {};
        }
    }
    // TARGET_DATA asks about the pixels as they will be delivered, unlike TARGET_ORIGINAL above,
    // so the profile matches what ends up in the picture.
    JxlColorEncoding data;
    if (JxlDecoderGetColorAsEncodedProfile(decoder, nullptr, JXL_COLOR_PROFILE_TARGET_DATA, &data) ==
            JXL_DEC_SUCCESS &&
        isSrgb(data)) {
        return {};
    }
    std::size_t size = 0;
    if (JxlDecoderGetICCProfileSize(decoder, nullptr, JXL_COLOR_PROFILE_TARGET_DATA, &size) !=
            JXL_DEC_SUCCESS ||
        size == 0 || size > kLargestProfile) {
        return {};
    }
    QByteArray profile(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (JxlDecoderGetColorAsICCProfile(decoder, nullptr, JXL_COLOR_PROFILE_TARGET_DATA,
                                       reinterpret_cast<uint8_t*>(profile.data()), size) != JXL_DEC_SUCCESS) {
        return {};
    }
    return profile;
}

// RGBA bytes in place to the program's BGRA words.
void rgbaToArgb32(QImage& picture) {
    // Both pointers walk the same memory, and all four bytes are read before the word is stored.
    // On a little-endian machine the bytes 10, 20, 30, 255 become 30, 20, 10, 255.
    for (int y = 0; y < picture.height(); ++y) {
        uchar* p = picture.scanLine(y);
        auto* out = reinterpret_cast<QRgb*>(p);
        for (int x = 0; x < picture.width(); ++x, p += 4) {
            out[x] = qRgba(p[0], p[1], p[2], p[3]);
        }
    }
}

} // namespace

// Accepts a bare codestream as well as the boxed container; a head too short to tell counts as
// neither.
bool looksLikeJxl(const QByteArray& head) {
    const JxlSignature signature = JxlSignatureCheck(reinterpret_cast<const uint8_t*>(head.constData()),
                                                     static_cast<size_t>(head.size()));
    return signature == JXL_SIG_CODESTREAM || signature == JXL_SIG_CONTAINER;
}

ProfiledPicture decodeJxl(const QByteArray& data) {
    const Decoder decoder(JxlDecoderCreate(nullptr));
    const Runner runner(JxlThreadParallelRunnerCreate(nullptr, kWorkers));
    if (!decoder || !runner) {
        refuse(Texts::tr("the decoder cannot start."));
    }
    JxlDecoder* d = decoder.get();
    // Alpha is divided out of the colours because the QRgb words of the result hold
    // unpremultiplied colour.
    if (JxlDecoderSubscribeEvents(d, JXL_DEC_BASIC_INFO | JXL_DEC_COLOR_ENCODING | JXL_DEC_FULL_IMAGE) !=
            JXL_DEC_SUCCESS ||
        JxlDecoderSetParallelRunner(d, JxlThreadParallelRunner, runner.get()) != JXL_DEC_SUCCESS ||
        JxlDecoderSetUnpremultiplyAlpha(d, JXL_TRUE) != JXL_DEC_SUCCESS) {
        refuse(Texts::tr("the decoder cannot start."));
    }
    // The orientation stays on: libjxl turns the picture upright.
    JxlDecoderSetKeepOrientation(d, JXL_FALSE);
    if (JxlDecoderSetInput(d, reinterpret_cast<const uint8_t*>(data.constData()),
                           static_cast<size_t>(data.size())) != JXL_DEC_SUCCESS) {
        refuse(Texts::tr("the decoder cannot start."));
    }
    // The whole input was handed over in one piece, so a later request for more can only mean a
    // truncated file.
    JxlDecoderCloseInput(d);

    // Four 8-bit channels in the order R, G, B, A without row padding; libjxl fills in opaque
    // alpha when the file has none.
    const JxlPixelFormat format{4, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};
    JxlBasicInfo info{};
    ProfiledPicture result;
    for (;;) {
        // Each call runs on to the next event or end state. The cases that end in refuse need no
        // break because it does not return.
        const JxlDecoderStatus status = JxlDecoderProcessInput(d);
        switch (status) {
        case JXL_DEC_ERROR:
            refuse(Texts::tr("the file is damaged or not a JPEG XL picture."));
        case JXL_DEC_NEED_MORE_INPUT:
            refuse(Texts::tr("the file is truncated."));
        case JXL_DEC_BASIC_INFO: {
            if (JxlDecoderGetBasicInfo(d, &info) != JXL_DEC_SUCCESS) {
                refuse(Texts::tr("the header cannot be read."));
            }
            // Orientations 5–8 swap the sides.
            const bool swapped = info.orientation >= JXL_ORIENT_TRANSPOSE;
            const std::int64_t width = swapped ? info.ysize : info.xsize;
            const std::int64_t height = swapped ? info.xsize : info.ysize;
            result.picture = allocatePicture(width, height, "JPEG XL");
            break;
        }
        case JXL_DEC_COLOR_ENCODING:
            result.iccProfile = chooseOutputColour(d, info);
            break;
        case JXL_DEC_NEED_IMAGE_OUT_BUFFER: {
            std::size_t size = 0;
            // libjxl writes the frame directly into the picture, so the byte counts must agree
            // exactly and the lines must be unpadded: 300 × 200 pixels take 240000 bytes at 1200
            // per line. The picture is still null if no header event came before, and that is
            // refused too.
            if (result.picture.isNull() ||
                JxlDecoderImageOutBufferSize(d, &format, &size) != JXL_DEC_SUCCESS ||
                size != static_cast<std::size_t>(result.picture.sizeInBytes()) ||
                result.picture.bytesPerLine() != qsizetype{result.picture.width()} * 4) {
                refuse(Texts::tr("the frame does not match the picture's size."));
            }
            if (JxlDecoderSetImageOutBuffer(d, &format, result.picture.bits(), size) != JXL_DEC_SUCCESS) {
                refuse(Texts::tr("the frame cannot be decoded."));
            }
            break;
        }
        case JXL_DEC_FULL_IMAGE:
            // The first frame is the picture; an animation's others are not read.
            rgbaToArgb32(result.picture);
            return result;
        case JXL_DEC_SUCCESS:
            refuse(Texts::tr("the file holds no frame."));
        default:
            break;
        }
    }
}

namespace {

[[noreturn]] void encodeFailed(JxlEncoder* encoder) {
    throw core::UserError(Texts::tr("JPEG XL: the picture cannot be encoded (error %1).")
                              .arg(static_cast<int>(JxlEncoderGetError(encoder))));
}

// Turns every status but success into a UserError, so the encoder calls can be written one after
// another without separate checks.
void require(JxlEncoder* encoder, JxlEncoderStatus status) {
    if (status != JXL_ENC_SUCCESS) {
        encodeFailed(encoder);
    }
}

// cjxl's mapping from its --quality scale to the butteraugli distance.
float distanceForQuality(int quality) {
    // Higher quality means a smaller distance: 100 gives 0.1, 90 gives 1.0 and 30 gives 6.4. Below
    // 30 the distance climbs ever faster, 20 giving 6.4 + 6.25 / 6.25 = 7.4. Quality 100 is
    // therefore still lossy; lossless is an option of its own.
    const int q = std::clamp(quality, 1, 100);
    if (q >= 30) {
        return 0.1f + static_cast<float>(100 - q) * 0.09f;
    }
    return 6.4f + static_cast<float>(std::pow(2.5, (30 - q) / 5.0)) / 6.25f;
}

// The "Exif" box holds the offset of the TIFF header (0 here) before the TIFF data.
QByteArray exifBox(const QByteArray& exif) {
    QByteArray tiff = exif;
    // The six-byte prefix used in JPEG files has to go, or the offset 0 would not point at the
    // TIFF header: "Exif", two zero bytes and "II*" become four zero bytes and "II*".
    if (tiff.startsWith(QByteArrayLiteral("Exif\0\0"))) {
        tiff.remove(0, 6);
    }
    return QByteArray(4, '\0') + tiff;
}

} // namespace

QByteArray encodeJxlBytes(const QImage& picture, const JxlOptions& options, const JxlMetadata& metadata) {
    const QImage source = picture.convertToFormat(QImage::Format_RGBA8888);
    if (source.isNull()) {
        throw core::UserError(Texts::tr("JPEG XL: the picture is empty."));
    }
    // Governs the alpha fields of the header and the channel count of the frame, which must agree:
    // one extra channel goes with four-channel pixels, none with three.
    const bool alpha = anyTransparent(picture.convertToFormat(QImage::Format_ARGB32));
    const Encoder encoder(JxlEncoderCreate(nullptr));
    const Runner runner(JxlThreadParallelRunnerCreate(nullptr, kWorkers));
    if (!encoder || !runner) {
        throw core::UserError(Texts::tr("JPEG XL: the encoder cannot start."));
    }
    JxlEncoder* e = encoder.get();
    require(e, JxlEncoderSetParallelRunner(e, JxlThreadParallelRunner, runner.get()));

    const bool hasProfile = !metadata.iccProfile.isEmpty();
    JxlBasicInfo info;
    JxlEncoderInitBasicInfo(&info);
    info.xsize = static_cast<uint32_t>(source.width());
    info.ysize = static_cast<uint32_t>(source.height());
    info.bits_per_sample = 8;
    info.num_color_channels = 3;
    info.num_extra_channels = alpha ? 1 : 0;
    info.alpha_bits = alpha ? 8 : 0;
    // Lossless needs the original space; so does a picture in an arbitrary ICC profile, which a
    // reader could otherwise only get back as linear sRGB.
    info.uses_original_profile = (options.lossless || hasProfile) ? JXL_TRUE : JXL_FALSE;
    require(e, JxlEncoderSetBasicInfo(e, &info));
    if (hasProfile) {
        // libjxl takes the colour description after the basic info and before the first frame. A
        // profile it rejects ends the encoding with an error and is not replaced by sRGB.
        require(e,
                JxlEncoderSetICCProfile(e, reinterpret_cast<const uint8_t*>(metadata.iccProfile.constData()),
                                        static_cast<size_t>(metadata.iccProfile.size())));
    } else {
        JxlColorEncoding srgb;
        JxlColorEncodingSetToSRGB(&srgb, JXL_FALSE);
        require(e, JxlEncoderSetColorEncoding(e, &srgb));
    }
    if (!metadata.exif.isEmpty() || !metadata.xmp.isEmpty()) {
        require(e, JxlEncoderUseBoxes(e));
        if (!metadata.exif.isEmpty()) {
            const QByteArray box = exifBox(metadata.exif);
            require(e, JxlEncoderAddBox(e, "Exif", reinterpret_cast<const uint8_t*>(box.constData()),
                                        static_cast<size_t>(box.size()), JXL_FALSE));
        }
        if (!metadata.xmp.isEmpty()) {
            // Box types have exactly four characters, hence the trailing blank. The last argument
            // stores the box uncompressed.
            require(e, JxlEncoderAddBox(e, "xml ", reinterpret_cast<const uint8_t*>(metadata.xmp.constData()),
                                        static_cast<size_t>(metadata.xmp.size()), JXL_FALSE));
        }
        JxlEncoderCloseBoxes(e);
    }
    // Belongs to the encoder and is released with it, so it gets no wrapper of its own.
    JxlEncoderFrameSettings* frame = JxlEncoderFrameSettingsCreate(e, nullptr);
    if (!frame) {
        encodeFailed(e);
    }
    if (options.lossless) {
        // Relies on uses_original_profile having been set above, since a conversion to XYB would
        // not give back the exact samples.
        require(e, JxlEncoderSetFrameLossless(frame, JXL_TRUE));
    } else {
        require(e, JxlEncoderSetFrameDistance(frame, distanceForQuality(options.quality)));
    }
    // Without alpha the rows go as RGB (QImage pads them to four bytes).
    if (alpha) {
        const JxlPixelFormat format{4, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};
        require(e, JxlEncoderAddImageFrame(frame, &format, source.constBits(),
                                           static_cast<size_t>(source.sizeInBytes())));
    } else {
        const QImage rgb = source.convertToFormat(QImage::Format_RGB888);
        // The last field is the row alignment: five RGB pixels take 15 bytes and are padded to 16.
        const JxlPixelFormat format{3, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, static_cast<size_t>(4)};
        require(e, JxlEncoderAddImageFrame(frame, &format, rgb.constBits(),
                                           static_cast<size_t>(rgb.sizeInBytes())));
    }
    // Tells the encoder that no further frame or box follows; without it the stream would not be
    // finished properly.
    JxlEncoderCloseInput(e);

    QByteArray output(qsizetype{64} * 1024, Qt::Uninitialized);
    qsizetype used = 0;
    for (;;) {
        // The pointer is taken anew on each pass because resize may move the buffer. libjxl
        // advances it past what it wrote, and the position is kept as an offset, which survives a
        // move. The buffer grows from 64 to 128 to 256 KiB and so on.
        auto* next = reinterpret_cast<uint8_t*>(output.data() + used);
        size_t available = static_cast<size_t>(output.size() - used);
        const JxlEncoderStatus status = JxlEncoderProcessOutput(e, &next, &available);
        used = reinterpret_cast<char*>(next) - output.data();
        if (status == JXL_ENC_SUCCESS) {
            break;
        }
        if (status != JXL_ENC_NEED_MORE_OUTPUT) {
            encodeFailed(e);
        }
        output.resize(output.size() * 2);
    }
    // Cuts off the tail that was allocated but not written.
    output.truncate(used);
    return output;
}

void encodeJxl(const QImage& picture, const QString& path, const JxlOptions& options,
               const JxlMetadata& metadata) {
    core::writeFileAtomically(path, encodeJxlBytes(picture, options, metadata));
}

} // namespace lumeno::imaging::codecs
