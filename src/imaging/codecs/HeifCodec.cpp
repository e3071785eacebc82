#include "HeifCodec.h"

#include "HeifCodedSizes.h"
#include "core/Owned.h"
#include "imaging/ColourConversion.h"
#include "imaging/DecodeError.h"
#include "imaging/PictureLimits.h"

#include <QCoreApplication>
#include <QList>
#include <QtEndian>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <libheif/heif.h>
#include <memory>

namespace lumeno::imaging::codecs {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::imaging::HeifCodec)
};

using Context = core::Owned<heif_context, heif_context_free>;
using ImageHandle = core::Owned<heif_image_handle, heif_image_handle_release>;
using Image = core::Owned<heif_image, heif_image_release>;
using DecodingOptions = core::Owned<heif_decoding_options, heif_decoding_options_free>;
using NclxProfile = core::Owned<heif_color_profile_nclx, heif_nclx_color_profile_free>;

void check(const heif_error& error) {
    if (error.code != heif_error_Ok) {
        throw DecodeError(Texts::tr("HEIF: %1").arg(QString::fromUtf8(error.message)));
    }
}

// One sample of `bits` bits as 8 bits, rounded to the nearest level.
inline std::uint8_t toEightBits(std::uint32_t sample, std::uint32_t largest) {
    if (sample > largest) {
        sample = largest;
    }
    return static_cast<std::uint8_t>((sample * 255u + largest / 2u) / largest);
}

// libheif hands premultiplied colour on as it was stored; the program's pictures are straight.
void unpremultiply(QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const int a = qAlpha(line[x]);
            if (a != 0 && a != 255) {
                auto straight = [a](int c) { return qMin(255, (c * 255 + a / 2) / a); };
                line[x] =
                    qRgba(straight(qRed(line[x])), straight(qGreen(line[x])), straight(qBlue(line[x])), a);
            }
        }
    }
}

// The profile of the picture's colours: the embedded one, or one made from the code points of
// an nclx colour box (phones describe Display P3 that way).
QByteArray iccProfileOf(const heif_image_handle* handle) {
    const heif_color_profile_type type = heif_image_handle_get_color_profile_type(handle);
    if (type == heif_color_profile_type_nclx) {
        heif_color_profile_nclx* handedOut = nullptr;
        const heif_error error = heif_image_handle_get_nclx_color_profile(handle, &handedOut);
        // libheif may hand the profile out and still report an error (a damaged box): it is ours
        // to free either way.
        const NclxProfile nclx(handedOut);
        if (error.code != heif_error_Ok || !nclx) {
            return {};
        }
        return profileFromCodePoints(nclx->color_primaries, nclx->transfer_characteristics);
    }
    if (type != heif_color_profile_type_prof && type != heif_color_profile_type_rICC) {
        return {};
    }
    const size_t size = heif_image_handle_get_raw_color_profile_size(handle);
    if (size == 0 || size > (64u << 20)) {
        return {};
    }
    QByteArray profile(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (heif_image_handle_get_raw_color_profile(handle, profile.data()).code != heif_error_Ok) {
        return {};
    }
    return profile;
}

} // namespace

bool looksLikeHeif(const QByteArray& head) {
    if (head.size() < 16 || std::memcmp(head.constData() + 4, "ftyp", 4) != 0) {
        return false;
    }
    // The major brand, then the compatible ones: an AV1 or HEVC picture in a plain "mif1" file
    // names its codec only among them.
    static const QList<QByteArray> brands = {"heic", "heix", "heim", "heis", "hevc", "hevx",
                                             "hevm", "hevs", "mif1", "msf1", "avif", "avis"};
    const auto size = static_cast<qsizetype>(qFromBigEndian<quint32>(head.constData()));
    const qsizetype end = std::min(size, head.size());
    for (qsizetype at = 8; at + 4 <= end; at += at == 8 ? 8 : 4) {
        if (brands.contains(head.mid(at, 4))) {
            return true;
        }
    }
    return false;
}

ProfiledPicture decodeHeif(const QByteArray& data) {
    const Context context(heif_context_alloc());
    if (!context) {
        throw DecodeError(Texts::tr("HEIF: the decoder cannot start."));
    }
    heif_context_set_max_decoding_threads(context.get(), 2);
    check(heif_context_read_from_memory_without_copy(context.get(), data.constData(),
                                                     static_cast<size_t>(data.size()), nullptr));
    heif_image_handle* handedOutHandle = nullptr;
    const heif_error handleError = heif_context_get_primary_image_handle(context.get(), &handedOutHandle);
    const ImageHandle handle(handedOutHandle);
    check(handleError);

    // The coded size before the container's crop and turns, then the shown size: both must be
    // pictures the budget allows before libheif allocates anything.
    checkPictureSize(heif_image_handle_get_ispe_width(handle.get()),
                     heif_image_handle_get_ispe_height(handle.get()), "HEIF");
    checkPictureSize(heif_image_handle_get_width(handle.get()), heif_image_handle_get_height(handle.get()),
                     "HEIF");
    // The codec decodes to the size its own stream declares, which the container does not bound:
    // the parameter sets in the item properties are checked here, and libheif refuses a decoded
    // picture with a side beyond the container's (rounded up to whole 64-pixel coding blocks)
    // before allocating it, which also covers parameter sets sent inside the coded data.
    for (const QSize& coded : heifCodedSizes(data)) {
        checkPictureSize(coded.width(), coded.height(), "HEIF");
    }
    const int longestSide = std::max(
        {heif_image_handle_get_ispe_width(handle.get()), heif_image_handle_get_ispe_height(handle.get()),
         heif_image_handle_get_width(handle.get()), heif_image_handle_get_height(handle.get())});
    heif_context_set_maximum_image_size_limit(context.get(), (longestSide + 63) / 64 * 64 + 64);

    const bool alpha = heif_image_handle_has_alpha_channel(handle.get()) != 0;
    const int bits = heif_image_handle_get_luma_bits_per_pixel(handle.get());
    const bool deep = bits > 8;
    const heif_chroma chroma = deep ? heif_chroma_interleaved_RRGGBBAA_LE : heif_chroma_interleaved_RGBA;

    const DecodingOptions options(heif_decoding_options_alloc());
    if (!options) {
        throw DecodeError(Texts::tr("HEIF: the decoder cannot start."));
    }
    // The container's rotation, mirroring and crop are applied here, by libheif.
    options->ignore_transformations = 0;
    heif_image* handedOutImage = nullptr;
    const heif_error decodeError =
        heif_decode_image(handle.get(), &handedOutImage, heif_colorspace_RGB, chroma, options.get());
    const Image image(handedOutImage);
    check(decodeError);

    const int width = heif_image_get_primary_width(image.get());
    const int height = heif_image_get_primary_height(image.get());
    int stride = 0;
    const uint8_t* plane = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    if (!plane || width <= 0 || height <= 0) {
        throw DecodeError(Texts::tr("HEIF: the image has no pixels."));
    }
    const int bytesPerPixel = deep ? 8 : 4;
    if (stride < width * bytesPerPixel) {
        throw DecodeError(Texts::tr("HEIF: the decoded rows are shorter than the picture."));
    }
    QImage picture = allocatePicture(width, height, "HEIF");
    const int range = deep ? heif_image_get_bits_per_pixel_range(image.get(), heif_channel_interleaved) : 8;
    const std::uint32_t largest = (1u << (range > 8 && range <= 16 ? range : 16)) - 1u;
    for (int y = 0; y < height; ++y) {
        const uint8_t* in = plane + static_cast<std::ptrdiff_t>(y) * stride;
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
        if (deep) {
            for (int x = 0; x < width; ++x, in += 8) {
                auto sample = [in, largest](std::ptrdiff_t i) {
                    return toEightBits(static_cast<std::uint32_t>(in[2 * i] | (in[2 * i + 1] << 8)), largest);
                };
                out[x] = qRgba(sample(0), sample(1), sample(2), alpha ? sample(3) : 255);
            }
        } else {
            for (int x = 0; x < width; ++x, in += 4) {
                out[x] = qRgba(in[0], in[1], in[2], alpha ? in[3] : 255);
            }
        }
    }
    if (alpha && heif_image_handle_is_premultiplied_alpha(handle.get())) {
        unpremultiply(picture);
    }
    return {picture, iccProfileOf(handle.get())};
}

} // namespace lumeno::imaging::codecs
