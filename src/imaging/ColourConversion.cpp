/*
 * Converts pictures in place from their ICC profile to sRGB, and builds profiles for pictures that
 * give their colours as numbers instead. transformFor keeps one transform for each profile and
 * layout, and runRows applies it. RGB profiles made of curves and a matrix run on lookup tables,
 * the others through Little CMS. StreamingConversion does the same on a helper thread while a
 * reader is still delivering rows. The caches are static and shared by all threads, each behind
 * its own mutex.
 */
#include "ColourConversion.h"

#include "ShaperRows.h"
#include "core/Owned.h"

#include <QHash>
#include <QString>
#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <lcms2.h>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace lumeno::imaging {

namespace {

using Profile = core::Owned<void, cmsCloseProfile>;
using ToneCurve = core::Owned<cmsToneCurve, cmsFreeToneCurve>;

// An ICC profile has a 128-byte header and a 4-byte tag count, so anything under 132 bytes is
// refused. The result is null then, and also when Little CMS cannot open the data; callers test
// for it.
Profile openProfile(const QByteArray& icc) {
    if (icc.size() < 132) {
        return Profile(nullptr);
    }
    return Profile(cmsOpenProfileFromMem(icc.constData(), static_cast<cmsUInt32Number>(icc.size())));
}

// What the pixels hold on the way in; one transform per profile and layout.
enum class Layout : char { Rgb = 'R', Grey = 'G', Cmyk = 'C', CmykInverted = 'I' };

// Matrix-shaper RGB profiles (Adobe RGB, Display P3, ProPhoto…, most camera and phone
// profiles) to sRGB in one pass of table lookups and a matrix: the same arithmetic as Little
// CMS's own matrix-shaper path, without its per-pixel pack and unpack calls, run by the fastest
// loop the processor has (ShaperRows), so a profiled photo opens nearly as fast as an untagged one.
struct MatrixShaper {
    // Three steps: linear turns an 8-bit sample into light scaled to kOne, matrix takes the
    // profile's primaries to sRGB's, and encode turns the result back into 8 bits.
    ShaperTables tables;

    void run(uchar* pixel, int count) const { bestShaperRows()(tables, pixel, count); }
};

// Owns a Little CMS handle or a shaper. With neither it records that the profile cannot be used.
// The handle is null when there is a shaper, so shaper() has to be asked first.
class Transform {
public:
    explicit Transform(cmsHTRANSFORM handle, std::unique_ptr<MatrixShaper> shaper = nullptr)
        : handle_(handle), shaper_(std::move(shaper)) {}
    cmsHTRANSFORM handle() const { return handle_.get(); }
    const MatrixShaper* shaper() const { return shaper_.get(); }
    bool usable() const { return handle_ || shaper_; }

private:
    core::Owned<void, cmsDeleteTransform> handle_;
    std::unique_ptr<MatrixShaper> shaper_;
};

cmsHPROFILE sharedSrgb() {
    // Never closed: transforms are built from it for the life of the process.
    static cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    return srgb;
}

// Inverts by cofactors. Stepping the indices round modulo 3 gives each cofactor its sign, and
// swapping r and c transposes: out[0][1] becomes (m21 * m02 - m22 * m01) / det. A determinant near
// zero returns false and leaves `out` unwritten.
bool invert(const double (&m)[3][3], double (&out)[3][3]) {
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    if (std::abs(det) < 1e-12) {
        return false;
    }
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const int r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
            out[r][c] = (m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1]) / det;
        }
    }
    return true;
}

// The columns are the profile's red, green and blue colorants (XYZ, adapted to D50).
bool colorantMatrix(cmsHPROFILE profile, double (&m)[3][3]) {
    const cmsTagSignature tags[3] = {cmsSigRedColorantTag, cmsSigGreenColorantTag, cmsSigBlueColorantTag};
    for (int c = 0; c < 3; ++c) {
        // The tag's data belongs to the profile, so it is not freed here and must not outlive it.
        const auto* xyz = static_cast<const cmsCIEXYZ*>(cmsReadTag(profile, tags[c]));
        if (!xyz) {
            return false;
        }
        m[0][c] = xyz->X;
        m[1][c] = xyz->Y;
        m[2][c] = xyz->Z;
    }
    return true;
}

// Builds the tables for a profile that is only three curves and a matrix. Null, for other kinds or
// when a tag is missing, makes buildTransform fall back to Little CMS.
std::unique_ptr<MatrixShaper> matrixShaperFor(cmsHPROFILE profile) {
    if (!cmsIsMatrixShaper(profile) || cmsGetColorSpace(profile) != cmsSigRgbData) {
        return nullptr;
    }
    double source[3][3], srgb[3][3], fromXyz[3][3];
    if (!colorantMatrix(profile, source) || !colorantMatrix(sharedSrgb(), srgb) || !invert(srgb, fromXyz)) {
        return nullptr;
    }
    auto shaper = std::make_unique<MatrixShaper>();
    ShaperTables& t = shaper->tables;
    constexpr int kOne = ShaperTables::kOne;
    const cmsTagSignature curves[3] = {cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag};
    for (int c = 0; c < 3; ++c) {
        const auto* curve = static_cast<const cmsToneCurve*>(cmsReadTag(profile, curves[c]));
        if (!curve) {
            return nullptr;
        }
        for (int v = 0; v < 256; ++v) {
            // Clamped because a curve may leave 0 to 1. Multiplying by kOne puts the light on the
            // scale that indexes encode.
            const double linear =
                std::clamp(double(cmsEvalToneCurveFloat(curve, float(v / 255.0))), 0.0, 1.0);
            t.linear[c][v] = static_cast<float>(linear * kOne);
        }
    }
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            double sum = 0;
            for (int k = 0; k < 3; ++k) {
                // Profile RGB to XYZ, then XYZ to sRGB. Both sets of colorants are relative to
                // D50, so no white point step is needed between them; a profile with sRGB's own
                // colorants would give the identity.
                sum += fromXyz[r][k] * source[k][c];
            }
            t.matrix[r][c] = static_cast<float>(sum);
        }
    }
    for (int i = 0; i <= kOne; ++i) {
        const double v = double(i) / kOne;
        // The sRGB curve from light to sample, with its straight part near black. Half the light,
        // v = 0.5, encodes to about 0.7354 and is stored as 188.
        const double encoded = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
        t.encode[i] = static_cast<std::uint8_t>(std::lround(std::clamp(encoded, 0.0, 1.0) * 255.0));
    }
    std::fill(std::begin(t.encode) + kOne + 1, std::end(t.encode), std::uint8_t(0));
    return shaper;
}

// A null transform (cached too) when the profile does not fit the layout.
std::shared_ptr<const Transform> buildTransform(const QByteArray& icc, Layout layout) {
    Profile profile = openProfile(icc);
    if (!profile) {
        return std::make_shared<const Transform>(nullptr);
    }
    const cmsColorSpaceSignature space = cmsGetColorSpace(profile.get());
    const cmsProfileClassSignature kind = cmsGetDeviceClass(profile.get());
    // None of these describes a device's colours: a link holds a finished conversion, an abstract
    // profile works between connection spaces, and a named colour profile is a list. They cannot
    // be the source side here.
    if (kind == cmsSigLinkClass || kind == cmsSigAbstractClass || kind == cmsSigNamedColorClass) {
        return std::make_shared<const Transform>(nullptr);
    }
    cmsUInt32Number in = 0;
    cmsUInt32Number flags = cmsFLAGS_NOCACHE; // no shared last-pixel cache: used from many threads
    // The BGRA types used below match the bytes of a 32-bit QImage pixel on little-endian
    // machines.
    switch (layout) {
    case Layout::Rgb:
        if (space != cmsSigRgbData) {
            return std::make_shared<const Transform>(nullptr);
        }
        // Tried first as the faster path; RGB profiles built on lookup tables come back null and
        // go on to Little CMS.
        if (std::unique_ptr<MatrixShaper> shaper = matrixShaperFor(profile.get())) {
            return std::make_shared<const Transform>(nullptr, std::move(shaper));
        }
        in = TYPE_BGRA_8;
        flags |= cmsFLAGS_COPY_ALPHA;
        break;
    case Layout::Grey:
        // The copy-alpha flag is not set for this layout, so the fourth byte is left as it was and
        // the picture keeps its alpha.
        if (space != cmsSigGrayData) {
            return std::make_shared<const Transform>(nullptr);
        }
        // The grey value is read from the blue byte; the other three are skipped.
        in = COLORSPACE_SH(PT_GRAY) | CHANNELS_SH(1) | BYTES_SH(1) | EXTRA_SH(3);
        break;
    case Layout::Cmyk:
    case Layout::CmykInverted:
        if (space != cmsSigCmykData) {
            return std::make_shared<const Transform>(nullptr);
        }
        in = layout == Layout::Cmyk ? TYPE_CMYK_8 : TYPE_CMYK_8_REV;
        break;
    }
    // Null when Little CMS cannot connect the two, which leaves the Transform unusable. The source
    // profile may close on return, as a finished transform no longer needs it.
    cmsHTRANSFORM handle =
        cmsCreateTransform(profile.get(), in, sharedSrgb(), TYPE_BGRA_8, INTENT_PERCEPTUAL, flags);
    return std::make_shared<const Transform>(handle);
}

// Returns shared ownership, so a transform in use survives the cache being cleared by another
// thread.
std::shared_ptr<const Transform> transformFor(const QByteArray& icc, Layout layout) {
    static std::mutex mutex;
    static QHash<QByteArray, std::shared_ptr<const Transform>> cache;
    // The layout's letter is part of the key because the same CMYK profile needs one transform for
    // plain and another for inverted samples.
    const QByteArray key = icc + static_cast<char>(layout);
    {
        std::lock_guard lock(mutex);
        if (const auto it = cache.constFind(key); it != cache.constEnd()) {
            return *it;
        }
    }
    // Built outside the lock: two threads may build the same one, and the first stored wins.
    std::shared_ptr<const Transform> built = buildTransform(icc, layout);
    std::lock_guard lock(mutex);
    // Tested before inserting, so the cache holds at most 65 entries.
    if (cache.size() > 64) {
        cache.clear(); // a folder of many differently profiled files must not grow it for ever
    }
    // value gives what another thread stored in the meantime, or else our own, so both threads end
    // up with the same transform.
    return *cache.insert(key, cache.value(key, built));
}

// Runs the transform over the picture's rows, in place (the input and output pixels are the
// same size), split over a few threads for large pictures so a profile costs little of a decode.
void runRows(const Transform& transform, QImage& picture) {
    // bits() detaches the image from any copies sharing its pixels. It is called once, before the
    // threads start, so that they all write to the same buffer.
    uchar* bits = picture.bits();
    const qsizetype stride = picture.bytesPerLine();
    const int width = picture.width();
    const int height = picture.height();
    auto rows = [&](int from, int to) {
        if (const MatrixShaper* shaper = transform.shaper()) {
            for (int y = from; y < to; ++y) {
                shaper->run(bits + y * stride, width);
            }
        } else if (from < to) {
            cmsDoTransformLineStride(
                transform.handle(), bits + from * stride, bits + from * stride,
                static_cast<cmsUInt32Number>(width), static_cast<cmsUInt32Number>(to - from),
                static_cast<cmsUInt32Number>(stride), static_cast<cmsUInt32Number>(stride), 0, 0);
        }
    };
    const qint64 pixels = qint64(width) * height;
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    // One part per 2^20 pixels, at most four and no more than the cores. A 4000 x 3000 picture
    // would give 11 and is cut to 4; 1500 x 1000 gives 1 and stays on the calling thread.
    const int parts = static_cast<int>(std::clamp<qint64>(pixels / (1 << 20), 1, std::min(cores, 4)));
    if (parts == 1) {
        rows(0, height);
        return;
    }
    std::vector<std::thread> helpers;
    // Rounded up so the last rows are covered: 10 rows in 4 parts make bands of 3, 3, 3 and 1.
    // With 5 rows the band is 2 and the fourth part would run from 6 to 5, which is why `rows`
    // must accept an empty range.
    const int band = (height + parts - 1) / parts;
    for (int p = 1; p < parts; ++p) {
        helpers.emplace_back(rows, p * band, std::min(height, (p + 1) * band));
    }
    rows(0, std::min(height, band));
    // The helpers refer to this function's local variables, so they must end before it returns.
    for (std::thread& t : helpers) {
        t.join();
    }
}

// Brings the picture to four bytes a pixel with straight alpha, as the transforms expect;
// premultiplied colours would go through the curves at the wrong brightness. False when there is
// no picture or the conversion yields none.
bool makeConvertible(QImage& picture) {
    if (picture.isNull()) {
        return false;
    }
    if (picture.format() != QImage::Format_ARGB32 && picture.format() != QImage::Format_RGB32) {
        picture =
            picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    }
    return !picture.isNull();
}

// A missing tag gives zeros, which are far from every sRGB colorant and so fail the comparison in
// isSrgbProfile.
cmsCIEXYZ colorant(cmsHPROFILE profile, cmsTagSignature tag) {
    const auto* xyz = static_cast<const cmsCIEXYZ*>(cmsReadTag(profile, tag));
    return xyz ? *xyz : cmsCIEXYZ{0, 0, 0};
}

// The tolerance lets through the small rounding differences between profiles. Display P3 is well
// outside it: its red has an X of about 0.515 against sRGB's 0.436.
bool near(const cmsCIEXYZ& a, const cmsCIEXYZ& b) {
    return std::abs(a.X - b.X) < 2e-3 && std::abs(a.Y - b.Y) < 2e-3 && std::abs(a.Z - b.Z) < 2e-3;
}

} // namespace

// True only when the pixels were converted. False covers an empty, unusable or unsupported profile
// and one that is sRGB already. The pixel format is changed only once a usable transform is at
// hand, so a refused profile leaves the picture as it was.
bool convertToSrgb(QImage& picture, const QByteArray& iccProfile) {
    if (iccProfile.isEmpty() || picture.isNull()) {
        return false;
    }
    const QByteArray space = profileColourSpace(iccProfile);
    const Layout layout = space == "GRAY" ? Layout::Grey : Layout::Rgb;
    // Spaces other than grey arrive here as Layout::Rgb, so this also turns away CMYK and Lab. The
    // blank in "RGB " belongs to the four-character signature.
    if (layout == Layout::Rgb && (space != "RGB " || isSrgbProfile(iccProfile))) {
        return false;
    }
    const std::shared_ptr<const Transform> transform = transformFor(iccProfile, layout);
    if (!transform->usable() || !makeConvertible(picture)) {
        return false;
    }
    runRows(*transform, picture);
    return true;
}

// What the reader's thread and the helper share. The rows from `converted` up to `announced` are
// waiting: with 32 converted and 48 announced, the helper takes rows 32 to 47. The transform is
// set before the helper starts and not changed afterwards.
struct StreamingConversion::State {
    std::shared_ptr<const Transform> transform;
    std::mutex mutex;
    std::condition_variable changed;
    uchar* bits = nullptr;
    qsizetype stride = 0;
    int width = 0;
    int announced = 0; // rows the reader has finished
    int converted = 0; // rows the helper has converted
    bool stop = false;
    std::thread helper;

    void convert(int from, int to) const {
        for (int y = from; y < to; ++y) {
            uchar* row = bits + y * stride;
            if (const MatrixShaper* shaper = transform->shaper()) {
                shaper->run(row, width);
            } else {
                cmsDoTransform(transform->handle(), row, row, static_cast<cmsUInt32Number>(width));
            }
        }
    }

    void work() {
        std::unique_lock lock(mutex);
        for (;;) {
            // Stopping alone does not end the loop: rows still waiting are converted first, which
            // is what finish relies on.
            changed.wait(lock, [&] { return stop || announced > converted; });
            if (announced == converted) {
                return; // stopped with nothing left
            }
            const int from = converted, to = announced;
            // Released during the conversion so that the reader can announce more rows without
            // waiting for it.
            lock.unlock();
            convert(from, to);
            lock.lock();
            converted = to;
            changed.notify_all();
        }
    }
};

// Active only for a usable RGB profile that is not sRGB. Otherwise the transform stays null,
// rowsDone does nothing and finish returns false.
StreamingConversion::StreamingConversion(const QByteArray& iccProfile) : state_(new State) {
    if (profileColourSpace(iccProfile) == "RGB " && !isSrgbProfile(iccProfile)) {
        std::shared_ptr<const Transform> transform = transformFor(iccProfile, Layout::Rgb);
        if (transform->usable()) {
            state_->transform = std::move(transform);
        }
    }
}

StreamingConversion::~StreamingConversion() {
    // Joins the helper, which works on the state through a plain pointer, before the state is
    // deleted.
    abandon();
    delete state_;
}

bool StreamingConversion::active() const {
    return state_->transform != nullptr;
}

// The last argument counts all finished rows from the top, not the new ones: after 16, a call with
// 32 hands over rows 16 to 31. The reader must be done with those rows, as they are overwritten in
// place, and the buffer must live until finish or abandon returns.
void StreamingConversion::rowsDone(uchar* bits, qsizetype stride, int width, int rowsDone) {
    if (!active()) {
        return;
    }
    std::lock_guard lock(state_->mutex);
    if (state_->stop) {
        return;
    }
    state_->bits = bits;
    state_->stride = stride;
    state_->width = width;
    state_->announced = rowsDone;
    // The helper starts with the first rows announced, so finish and abandon must allow for there
    // being none.
    if (!state_->helper.joinable()) {
        state_->helper = std::thread([s = state_] { s->work(); });
    }
    state_->changed.notify_all();
}

// Waits until all announced rows are converted, then tells whether they make up the whole picture.
// With 96 of 100 rows announced it returns false, although those 96 are already sRGB. No rows are
// accepted after this.
bool StreamingConversion::finish(int height) {
    if (!active()) {
        return false;
    }
    {
        std::lock_guard lock(state_->mutex);
        state_->stop = true;
        state_->changed.notify_all();
    }
    if (state_->helper.joinable()) {
        state_->helper.join();
    }
    return state_->converted == height;
}

void StreamingConversion::abandon() {
    {
        std::lock_guard lock(state_->mutex);
        state_->stop = true;
        // Withdraws the rows not yet begun. If the helper is busy with rows 32 to 63, `announced`
        // falls to 32 while `converted` then becomes 64; its next pass runs from 64 to 32, touches
        // nothing, sets both equal and ends.
        state_->announced = state_->converted;
        state_->changed.notify_all();
    }
    if (state_->helper.joinable()) {
        state_->helper.join();
    }
}

// Expects the four ink samples in the bytes of each 32-bit pixel and writes the colour over them.
// `inverted` means that 0 is full ink rather than none. False leaves the samples unconverted.
bool convertCmykToSrgb(QImage& picture, const QByteArray& iccProfile, bool inverted) {
    if (picture.isNull() || picture.depth() != 32) {
        return false;
    }
    const std::shared_ptr<const Transform> transform =
        transformFor(iccProfile, inverted ? Layout::CmykInverted : Layout::Cmyk);
    // Asks for the handle rather than usable(), since shapers are built for RGB only.
    if (!transform->handle()) {
        return false;
    }
    runRows(*transform, picture);
    // The fourth byte still holds K: the transform writes colour only.
    for (int y = 0; y < picture.height(); ++y) {
        uchar* p = picture.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            p[4 * x + 3] = 255;
        }
    }
    return true;
}

// Gives the four-character signature, such as "RGB ", "GRAY" or "CMYK", without opening the
// profile; empty when the data is too short or lacks the mark.
QByteArray profileColourSpace(const QByteArray& iccProfile) {
    // The header's data colour space field, checked against the "acsp" signature.
    if (iccProfile.size() < 132 || iccProfile.mid(36, 4) != "acsp") {
        return {};
    }
    return iccProfile.mid(16, 4);
}

QString profileDescription(const QByteArray& iccProfile) {
    Profile profile = openProfile(iccProfile);
    if (!profile) {
        return {};
    }
    wchar_t text[256] = {};
    // Asks for the US English text, cut to fit the buffer; zero means there is no description.
    if (cmsGetProfileInfo(profile.get(), cmsInfoDescription, "en", "US", text, 256) == 0) {
        return {};
    }
    return QString::fromWCharArray(text).trimmed();
}

// The name alone does not decide: the description must mention sRGB and all three colorants must
// match, so a wide-gamut profile with sRGB in its name is still converted. The tone curves are not
// compared. Answers are kept by the profile's bytes, which saves opening it again for every
// picture.
bool isSrgbProfile(const QByteArray& iccProfile) {
    static std::mutex mutex;
    static QHash<QByteArray, bool> known;
    {
        std::lock_guard lock(mutex);
        if (const auto it = known.constFind(iccProfile); it != known.constEnd()) {
            return *it;
        }
    }
    bool srgb = false;
    if (profileDescription(iccProfile).contains(QLatin1String("sRGB"), Qt::CaseInsensitive)) {
        Profile profile = openProfile(iccProfile);
        srgb = profile &&
               near(colorant(profile.get(), cmsSigRedColorantTag),
                    colorant(sharedSrgb(), cmsSigRedColorantTag)) &&
               near(colorant(profile.get(), cmsSigGreenColorantTag),
                    colorant(sharedSrgb(), cmsSigGreenColorantTag)) &&
               near(colorant(profile.get(), cmsSigBlueColorantTag),
                    colorant(sharedSrgb(), cmsSigBlueColorantTag));
    }
    std::lock_guard lock(mutex);
    if (known.size() > 64) {
        known.clear();
    }
    known.insert(iccProfile, srgb);
    return srgb;
}

namespace {

// Little CMS is called twice, first without a buffer to learn the size, then to fill one. A null
// profile or a failed call gives empty bytes.
QByteArray saved(cmsHPROFILE profile) {
    cmsUInt32Number size = 0;
    if (!profile || !cmsSaveProfileToMem(profile, nullptr, &size) || size == 0) {
        return {};
    }
    QByteArray bytes(static_cast<qsizetype>(size), '\0');
    if (!cmsSaveProfileToMem(profile, bytes.data(), &size)) {
        return {};
    }
    return bytes;
}

} // namespace

QByteArray srgbProfile() {
    // Made once, so every caller gets the same bytes; a new profile would carry a new creation
    // time.
    static const QByteArray bytes = [] {
        Profile profile(cmsCreate_sRGBProfile());
        return saved(profile.get());
    }();
    return bytes;
}

namespace {

// sRGB's own curve: IEC 61966-2.1 as an ICC parametric curve of type 4.
cmsToneCurve* srgbCurve() {
    // In order: the exponent, a, b, c and d. From d upwards the light is (a * x + b) ^ 2.4, below
    // it c * x. A sample of 0.5 gives (0.555 / 1.055) ^ 2.4, about 0.214.
    const cmsFloat64Number parameters[5] = {2.4, 1.0 / 1.055, 0.055 / 1.055, 1.0 / 12.92, 0.04045};
    return cmsBuildParametricToneCurve(nullptr, 4, parameters);
}

// An RGB profile from white point and primaries (x, y pairs) on one tone curve.
QByteArray rgbProfile(const double (&xy)[8], const ToneCurve& curve) {
    if (!curve) {
        return {};
    }
    // The pairs come as white, red, green, blue. The 1.0 is the luminance Y, as only the
    // chromaticity is given.
    const cmsCIExyY white{xy[0], xy[1], 1.0};
    const cmsCIExyYTRIPLE primaries{{xy[2], xy[3], 1.0}, {xy[4], xy[5], 1.0}, {xy[6], xy[7], 1.0}};
    cmsToneCurve* curves[3] = {curve.get(), curve.get(), curve.get()};
    const Profile profile(cmsCreateRGBProfile(&white, &primaries, curves));
    return saved(profile.get());
}

} // namespace

// Assumes sRGB's tone curve, as the eight numbers say nothing about one.
QByteArray profileFromChromaticities(const double (&xy)[8]) {
    return rgbProfile(xy, ToneCurve(srgbCurve()));
}

// Empty means there is nothing to convert: the codes are not handled here or describe sRGB itself.
QByteArray profileFromCodePoints(int colourPrimaries, int transferCharacteristics) {
    // White point, then red, green and blue (ITU-T H.273); 2 is "unspecified", taken as sRGB's.
    constexpr double kBt709[8] = {0.3127, 0.329, 0.64, 0.33, 0.30, 0.60, 0.15, 0.06};
    constexpr double kBt470M[8] = {0.310, 0.316, 0.67, 0.33, 0.21, 0.71, 0.14, 0.08};
    constexpr double kBt470Bg[8] = {0.3127, 0.329, 0.64, 0.33, 0.29, 0.60, 0.15, 0.06};
    constexpr double kSmpte170M[8] = {0.3127, 0.329, 0.630, 0.340, 0.310, 0.595, 0.155, 0.070};
    constexpr double kBt2020[8] = {0.3127, 0.329, 0.708, 0.292, 0.170, 0.797, 0.131, 0.046};
    constexpr double kDciP3[8] = {0.314, 0.351, 0.680, 0.320, 0.265, 0.690, 0.150, 0.060};
    constexpr double kDisplayP3[8] = {0.3127, 0.329, 0.680, 0.320, 0.265, 0.690, 0.150, 0.060};
    const double(*xy)[8] = nullptr;
    switch (colourPrimaries) {
    case 1:
    case 2:
        xy = &kBt709;
        break;
    case 4:
        xy = &kBt470M;
        break;
    case 5:
        xy = &kBt470Bg;
        break;
    case 6:
    case 7:
        xy = &kSmpte170M;
        break;
    case 9:
        xy = &kBt2020;
        break;
    case 11:
        xy = &kDciP3;
        break;
    case 12:
        xy = &kDisplayP3;
        break;
    default:
        return {};
    }
    // Still pictures with the video curves (BT.709 and its kin) are made and shown as sRGB by
    // phones and browsers; HDR curves (PQ, HLG) would need tone mapping: left as stored.
    double gamma = 0.0;
    // A gamma left at 0.0 stands for sRGB's own curve.
    switch (transferCharacteristics) {
    case 1:
    case 2:
    case 6:
    case 13:
    case 14:
    case 15:
        break;
    case 4:
        gamma = 2.2;
        break;
    case 5:
        gamma = 2.8;
        break;
    case 8:
        gamma = 1.0;
        break;
    default:
        return {};
    }
    // Codes 1 and 2 point to the same array, so comparing pointers catches both. The same
    // primaries with gamma 2.2 still get a profile.
    if (xy == &kBt709 && gamma == 0.0) {
        return {}; // sRGB itself
    }
    // Built once per pair: a profile made now carries the time, and transforms are kept per
    // profile's bytes.
    static std::mutex mutex;
    static QHash<int, QByteArray> made;
    // Primaries 9 with transfer 14 make 9014. Transfer codes that get this far are at most 15, so
    // two pairs cannot share a key.
    const int key = colourPrimaries * 1000 + transferCharacteristics;
    // Held while the profile is built, so two threads cannot make differing bytes for one pair.
    std::lock_guard lock(mutex);
    if (const auto it = made.constFind(key); it != made.constEnd()) {
        return *it;
    }
    QByteArray profile =
        rgbProfile(*xy, ToneCurve(gamma > 0.0 ? cmsBuildGamma(nullptr, gamma) : srgbCurve()));
    made.insert(key, profile);
    return profile;
}

} // namespace lumeno::imaging
