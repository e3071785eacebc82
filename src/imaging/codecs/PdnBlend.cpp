/*
 * Blends one layer of straight-alpha B, G, R, A bytes into a canvas of the same size, in place.
 * The mode comes from the class name of a blend operation, matched against a table; the
 * compositing loop then applies that mode's formula to each colour channel and weights the result
 * by both alphas. Layers must be passed bottom first, because each call reads what earlier ones
 * left in the canvas.
 */
#include "PdnBlend.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace lumeno::imaging::codecs {

namespace {

struct NamedMode {
    const char* name;
    PdnBlendMode mode;
};

constexpr std::array<NamedMode, 14> kModes{{
    {"Normal", PdnBlendMode::Normal},
    {"Multiply", PdnBlendMode::Multiply},
    {"Additive", PdnBlendMode::Additive},
    {"ColorBurn", PdnBlendMode::ColorBurn},
    {"ColorDodge", PdnBlendMode::ColorDodge},
    {"Reflect", PdnBlendMode::Reflect},
    {"Glow", PdnBlendMode::Glow},
    {"Overlay", PdnBlendMode::Overlay},
    {"Difference", PdnBlendMode::Difference},
    {"Negation", PdnBlendMode::Negation},
    {"Lighten", PdnBlendMode::Lighten},
    {"Darken", PdnBlendMode::Darken},
    {"Screen", PdnBlendMode::Screen},
    {"Xor", PdnBlendMode::Xor},
}};

// a·b/255, rounded.
int scale(int a, int b) {
    return (a * b + 127) / 255;
}

} // namespace

// "A.B+MultiplyBlendOp" gives "Multiply". Without a separator both searches return -1 and the
// whole name is used; a name missing from the table falls back to Normal.
PdnBlendMode pdnBlendModeOfClass(QStringView className) {
    // The operation is a nested class: the part after the last '+' or '.'.
    const qsizetype cut = std::max(className.lastIndexOf(u'+'), className.lastIndexOf(u'.'));
    QStringView name = className.mid(cut + 1);
    if (name.endsWith(u"BlendOp")) {
        name.chop(7);
    }
    for (const auto& m : kModes) {
        if (name == QLatin1String(m.name)) {
            return m.mode;
        }
    }
    return PdnBlendMode::Normal;
}

// Here b is the bottom channel and t the top one, both 0 to 255, and results stay in that range.
// The equality tests keep the divisors from being zero. For 200 under 100, Multiply gives 78 and
// ColorBurn 255 - 140 = 115.
int pdnBlendChannel(PdnBlendMode mode, int b, int t) {
    switch (mode) {
    case PdnBlendMode::Normal:
        return t;
    case PdnBlendMode::Multiply:
        return scale(b, t);
    case PdnBlendMode::Additive:
        return std::min(255, b + t);
    case PdnBlendMode::ColorBurn:
        return t == 0 ? 0 : std::max(0, 255 - (255 - b) * 255 / t);
    case PdnBlendMode::ColorDodge:
        return t == 255 ? 255 : std::min(255, b * 255 / (255 - t));
    case PdnBlendMode::Reflect:
        return t == 255 ? 255 : std::min(255, b * b / (255 - t));
    case PdnBlendMode::Glow:
        return b == 255 ? 255 : std::min(255, t * t / (255 - b));
    case PdnBlendMode::Overlay:
        return b < 128 ? scale(2 * b, t) : 255 - scale(2 * (255 - b), 255 - t);
    case PdnBlendMode::Difference:
        return std::abs(b - t);
    case PdnBlendMode::Negation:
        return 255 - std::abs(255 - b - t);
    case PdnBlendMode::Lighten:
        return std::max(b, t);
    case PdnBlendMode::Darken:
        return std::min(b, t);
    case PdnBlendMode::Screen:
        return 255 - scale(255 - b, 255 - t);
    case PdnBlendMode::Xor:
        return b ^ t;
    }
    return t;
}

// `canvas` must hold 32-bit straight-alpha pixels, and `pixels` needs 4 × width readable bytes for
// each canvas row, with rows `stride` bytes apart. `opacity` runs from 0 to 255 and scales the
// layer's own alpha.
void pdnCompositeLayer(QImage& canvas, const unsigned char* pixels, std::int64_t stride, PdnBlendMode mode,
                       int opacity) {
    const int width = canvas.width();
    for (int y = 0; y < canvas.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        const unsigned char* in = pixels + y * stride;
        for (int x = 0; x < width; ++x, in += 4) {
            const int topAlpha = scale(in[3], opacity);
            if (topAlpha == 0) {
                continue;
            }
            const QRgb under = out[x];
            const int bottomAlpha = qAlpha(under);
            // Nothing beneath, or an opaque normal layer: the layer's own colour.
            if (bottomAlpha == 0 || (topAlpha == 255 && mode == PdnBlendMode::Normal)) {
                out[x] = qRgba(in[2], in[1], in[0], topAlpha);
                continue;
            }
            // Weights of the bottom colour alone, the top colour alone and the blended colour.
            const double ft = topAlpha / 255.0, fb = bottomAlpha / 255.0;
            // The three weights add up to alpha, which is above zero because topAlpha is. Multiply
            // of 200 under 100, with top alpha 128 on an opaque bottom, gives 200 × 0.498 + 78 ×
            // 0.502, about 139.
            const double onlyBottom = fb * (1 - ft), onlyTop = ft * (1 - fb), both = ft * fb;
            const double alpha = onlyBottom + ft;
            const auto channel = [&](int bottom, int top) {
                const double c =
                    (bottom * onlyBottom + top * onlyTop + pdnBlendChannel(mode, bottom, top) * both) / alpha;
                // Adding 0.5 before the cast rounds to the nearest integer; the clamp absorbs
                // floating-point overshoot.
                return std::clamp(static_cast<int>(c + 0.5), 0, 255);
            };
            out[x] =
                qRgba(channel(qRed(under), in[2]), channel(qGreen(under), in[1]),
                      channel(qBlue(under), in[0]), std::clamp(static_cast<int>(alpha * 255 + 0.5), 0, 255));
        }
    }
}

} // namespace lumeno::imaging::codecs
