/*
 * Mixes a straight-alpha layer into a canvas in place, pixel by pixel. blendLayer cuts the layer's
 * rectangle to the canvas, scales each alpha to a whole byte and hands pixels it cannot settle
 * itself to compose, which deals with transparency and asks mix for the blended colour. mix works
 * out the modes that need the three channels together and passes the others to separable, one
 * channel at a time. Layers have to be drawn from the bottom up, because each one mixes with the
 * result so far.
 */
#include "LayerBlend.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace lumeno::imaging::codecs {

namespace {

// Channels are in 0..1, except between setLum's shift and clipColor, where they may lie outside.
struct Rgb {
    float r, g, b;
};

// Gamma 1.7 expansion and its inverse, as the non-"Linear" modes use.
constexpr float kGamma = 1.7f;

float expand(float v) {
    return std::pow(v, kGamma);
}
// The clamp comes first so that sums above 1 and negative differences end at white and black; pow
// of a negative base with this exponent would give NaN.
float compress(float v) {
    return std::pow(std::clamp(v, 0.0f, 1.0f), 1.0f / kGamma);
}

float overlay(float b, float s) {
    return b <= 0.5f ? 2 * b * s : 1 - 2 * (1 - b) * (1 - s);
}

// The byte arithmetic LazPaint's files are flattened with, where it shows: overlay and
// exclusion halve by shifting, and the dark half of overlay ends below 128.
float byteOverlay(float b, float s) {
    // With b = 100 and s = 200 the dark half gives 20000 >> 7 = 156; with b = 200 and s = 100 the
    // light half gives 255 - (55 * 155 >> 7) = 189.
    const int ib = static_cast<int>(std::lround(b * 255)), is = static_cast<int>(std::lround(s * 255));
    const int v = ib < 128 ? (ib * is) >> 7 : 255 - (((255 - ib) * (255 - is)) >> 7);
    return static_cast<float>(std::clamp(v, 0, 255)) / 255;
}

// Each product is shifted down by 8 instead of divided by 255, so results can sit a step or two
// off the exact formula: 128 on 128 gives 127, and black over white gives 253. White on white
// still gives 255.
float byteSoftLight(float b, float s) {
    const int ib = static_cast<int>(std::lround(b * 255)), is = static_cast<int>(std::lround(s * 255));
    return static_cast<float>(std::clamp(((((ib * ib) >> 8) * (255 - 2 * is)) + 2 * is * ib) >> 8, 0, 255)) /
           255;
}

// Because of the shift by 7, white on white leaves 255 + 255 - 508 = 2 rather than 0.
float byteExclusion(float b, float s) {
    const int ib = static_cast<int>(std::lround(b * 255)), is = static_cast<int>(std::lround(s * 255));
    return static_cast<float>(std::clamp(ib + is - ((ib * is) >> 7), 0, 255)) / 255;
}

// Black below is tested first, so it stays black even under white, where the division would be 0 /
// 0. Otherwise b = 0.25 under s = 0.5 gives 0.25 / 0.5 = 0.5.
float dodge(float b, float s) {
    if (b <= 0) {
        return 0;
    }
    return s >= 1 ? 1 : std::min(1.0f, b / (1 - s));
}

// The mirror of dodge: white below stays white even under black, and the test on s keeps the
// division away from zero. b = 0.75 under s = 0.5 gives 1 - 0.25 / 0.5 = 0.5.
float burn(float b, float s) {
    if (b >= 1) {
        return 1;
    }
    return s <= 0 ? 0 : 1 - std::min(1.0f, (1 - b) / s);
}

float svgSoftLight(float b, float s) {
    if (s <= 0.5f) {
        return b - (1 - 2 * s) * b * (1 - b);
    }
    // The polynomial and the square root meet at b = 0.25, where both give 0.5, so there is no
    // visible step between them.
    const float d = b <= 0.25f ? ((16 * b - 12) * b + 4) * b : std::sqrt(b);
    return b + (2 * s - 1) * (d - b);
}

// Not symmetric: the first argument is squared and the second brightens it. Glow uses it with the
// two swapped.
float reflect(float b, float s) {
    return s >= 1 ? 1 : std::min(1.0f, b * b / (1 - s));
}

// One channel of a separable mode; b is below, s above, both 0..1.
float separable(LayerBlend mode, float b, float s) {
    switch (mode) {
    case LayerBlend::Multiply:
        return b * s;
    case LayerBlend::Screen:
        return 1 - (1 - b) * (1 - s);
    case LayerBlend::Overlay:
        return byteOverlay(b, s);
    case LayerBlend::DarkOverlay:
        return compress(overlay(expand(b), expand(s)));
    case LayerBlend::Darken:
        return std::min(b, s);
    case LayerBlend::Lighten:
        return std::max(b, s);
    case LayerBlend::ColorDodge:
        return dodge(b, s);
    case LayerBlend::ColorBurn:
        return burn(b, s);
    case LayerBlend::HardLight:
        // Hard light is overlay with the layers swapped, so here the upper value picks the dark or
        // the light half.
        return byteOverlay(s, b);
    case LayerBlend::SoftLight:
        return byteSoftLight(b, s);
    case LayerBlend::SvgSoftLight:
        return svgSoftLight(b, s);
    case LayerBlend::Difference:
        return compress(std::abs(expand(b) - expand(s)));
    case LayerBlend::LinearDifference:
        return std::abs(b - s);
    case LayerBlend::Exclusion: {
        const float eb = expand(b), es = expand(s);
        return compress(eb + es - 2 * eb * es);
    }
    case LayerBlend::LinearExclusion:
        return byteExclusion(b, s);
    case LayerBlend::Additive:
        return compress(expand(b) + expand(s));
    case LayerBlend::LinearAdd:
        return std::min(1.0f, b + s);
    case LayerBlend::Subtract:
        return compress(expand(b) - expand(s));
    case LayerBlend::LinearSubtract:
        return std::max(0.0f, b - s);
    case LayerBlend::SubtractInverse:
        // Sums below 1 turn negative here and come out black through compress.
        return compress(expand(b) + expand(s) - 1);
    case LayerBlend::LinearSubtractInverse:
        return std::max(0.0f, b + s - 1);
    case LayerBlend::Negation:
        return compress(1 - std::abs(1 - expand(b) - expand(s)));
    case LayerBlend::LinearNegation:
        return 1 - std::abs(1 - b - s);
    case LayerBlend::Divide:
        // A black upper value gives white, even over black.
        return s <= 0 ? 1 : std::min(1.0f, b / s);
    case LayerBlend::Glow:
        return reflect(s, b);
    case LayerBlend::Reflect:
        return reflect(b, s);
    case LayerBlend::NiceGlow:
        return b >= 1 ? 1 : reflect(s, b);
    case LayerBlend::Xor: {
        // Works on the bits of the rounded bytes: 200 ^ 100 = 172.
        const int x = static_cast<int>(std::lround(b * 255)) ^ static_cast<int>(std::lround(s * 255));
        return static_cast<float>(x) / 255;
    }
    // Normal needs no mixing and shows the upper value. A mode that has no case here or in mix
    // ends up here too.
    default:
        return s;
    }
}

// Hue, saturation and lightness swaps in HSL.
struct Hsl {
    float h, s, l;
};

// All three results are in 0..1, the hue as a fraction of the full turn. Greys have no hue and get
// 0, which also keeps d from being zero in the divisions below.
Hsl toHsl(Rgb c) {
    const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    const float l = (mx + mn) / 2;
    if (mx - mn <= 0) {
        return {0, 0, l};
    }
    const float d = mx - mn;
    const float s = l > 0.5f ? d / (2 - mx - mn) : d / (mx + mn);
    float h;
    if (mx == c.r) {
        // The 6 keeps the hue from going negative when blue exceeds green: (1, 0, 0.5) gives -0.5
        // + 6 = 5.5, and 5.5 / 6 is about 0.92.
        h = (c.g - c.b) / d + (c.g < c.b ? 6 : 0);
    } else if (mx == c.g) {
        h = (c.b - c.r) / d + 2;
    } else {
        h = (c.r - c.g) / d + 4;
    }
    return {h / 6, s, l};
}

// Gives one channel from its place t on the hue circle: rising from p to q, staying at q, falling
// back, staying at p. fromHsl shifts the hue by a third either way, so t can miss 0..1 by at most
// a third and one wrap is enough.
float hueChannel(float p, float q, float t) {
    if (t < 0) {
        t += 1;
    }
    if (t > 1) {
        t -= 1;
    }
    if (t < 1.0f / 6) {
        return p + (q - p) * 6 * t;
    }
    if (t < 0.5f) {
        return q;
    }
    if (t < 2.0f / 3) {
        return p + (q - p) * (2.0f / 3 - t) * 6;
    }
    return p;
}

Rgb fromHsl(Hsl c) {
    if (c.s <= 0) {
        return {c.l, c.l, c.l};
    }
    const float q = c.l < 0.5f ? c.l * (1 + c.s) : c.l + c.s - c.l * c.s;
    const float p = 2 * c.l - q;
    return {hueChannel(p, q, c.h + 1.0f / 3), hueChannel(p, q, c.h), hueChannel(p, q, c.h - 1.0f / 3)};
}

// The W3C compositing definitions of hue, saturation, colour and luminosity.
float lum(Rgb c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

// Pulls a colour that has left 0..1 towards its own luminosity, which stays the same. For (1.4,
// 0.4, 0.4) the luminosity is 0.7, and the result is about (1, 0.57, 0.57), again 0.7. Callers aim
// at a luminosity within 0..1, so the divisors stay above zero.
Rgb clipColor(Rgb c) {
    const float l = lum(c);
    const float n = std::min({c.r, c.g, c.b}), x = std::max({c.r, c.g, c.b});
    if (n < 0) {
        c = {l + (c.r - l) * l / (l - n), l + (c.g - l) * l / (l - n), l + (c.b - l) * l / (l - n)};
    }
    if (x > 1) {
        c = {l + (c.r - l) * (1 - l) / (x - l), l + (c.g - l) * (1 - l) / (x - l),
             l + (c.b - l) * (1 - l) / (x - l)};
    }
    return c;
}

// The weights in lum add up to 1, so moving each channel by d moves the luminosity by exactly d.
Rgb setLum(Rgb c, float l) {
    const float d = l - lum(c);
    return clipColor({c.r + d, c.g + d, c.b + d});
}

float sat(Rgb c) {
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
}

// Stretches the channels so that the smallest becomes 0 and the largest s: (0.2, 0.4, 0.6) with s
// = 0.8 gives (0, 0.4, 0.8). A grey has nothing to stretch and becomes black; setLum then lifts it
// to a grey. The luminosity is not kept, so setLum has to come after this.
Rgb setSat(Rgb c, float s) {
    const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    if (mx <= mn) {
        return {0, 0, 0};
    }
    return {(c.r - mn) * s / (mx - mn), (c.g - mn) * s / (mx - mn), (c.b - mn) * s / (mx - mn)};
}

Rgb mix(LayerBlend mode, Rgb b, Rgb s) {
    switch (mode) {
    // Here a grey layer counts as hue 0, so it turns a coloured canvas pixel red, while
    // CorrectedHue makes it grey.
    case LayerBlend::LinearHue: {
        const Hsl hb = toHsl(b), hs = toHsl(s);
        return fromHsl({hs.h, hb.s, hb.l});
    }
    case LayerBlend::LinearColor: {
        const Hsl hb = toHsl(b), hs = toHsl(s);
        return fromHsl({hs.h, hs.s, hb.l});
    }
    case LayerBlend::LinearSaturation: {
        const Hsl hb = toHsl(b), hs = toHsl(s);
        return fromHsl({hb.h, hs.s, hb.l});
    }
    case LayerBlend::LinearLightness: {
        const Hsl hb = toHsl(b), hs = toHsl(s);
        return fromHsl({hb.h, hb.s, hs.l});
    }
    case LayerBlend::LinearMultiplySaturation: {
        const Hsl hb = toHsl(b), hs = toHsl(s);
        return fromHsl({hb.h, hb.s * hs.s, hb.l});
    }
    case LayerBlend::CorrectedHue:
        return setLum(setSat(s, sat(b)), lum(b));
    case LayerBlend::CorrectedSaturation:
        return setLum(setSat(b, sat(s)), lum(b));
    case LayerBlend::CorrectedColor:
        return setLum(s, lum(b));
    case LayerBlend::CorrectedLightness:
        return setLum(b, lum(s));
    default:
        return {separable(mode, b.r, s.r), separable(mode, b.g, s.g), separable(mode, b.b, s.b)};
    }
}

// Clamped before rounding, so small overshoots of the float arithmetic cannot wrap around in a
// byte.
int toByte(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// One canvas pixel under one layer pixel whose alpha already holds the layer's opacity.
QRgb compose(QRgb below, QRgb above, float aboveAlpha, LayerBlend mode) {
    const float ab = static_cast<float>(qAlpha(below)) / 255;
    const Rgb b{qRed(below) / 255.0f, qGreen(below) / 255.0f, qBlue(below) / 255.0f};
    const Rgb s{qRed(above) / 255.0f, qGreen(above) / 255.0f, qBlue(above) / 255.0f};
    if (mode == LayerBlend::Mask) {
        // The layer's lightness cuts the alpha of what lies below; colours stay. The weights
        // are measured on LazPaint's results.
        const float keep = 1 - aboveAlpha + aboveAlpha * (0.2837f * s.r + 0.5728f * s.g + 0.1435f * s.b);
        return qRgba(qRed(below), qGreen(below), qBlue(below), toByte(ab * keep));
    }
    // Where the canvas is see-through the layer shows as it is (W3C compositing); the adding
    // modes add to the canvas as if it lay over black instead.
    Rgb shown = s;
    if ((mode == LayerBlend::LinearAdd || mode == LayerBlend::Additive) && ab < 1) {
        // On an opaque canvas ab is 1 and this would equal the branch below, so only see-through
        // pixels come here.
        shown = mix(mode, {b.r * ab, b.g * ab, b.b * ab}, s);
    } else if (mode != LayerBlend::Normal && ab > 0) {
        const Rgb mixed = mix(mode, b, s);
        shown = {(1 - ab) * s.r + ab * mixed.r, (1 - ab) * s.g + ab * mixed.g, (1 - ab) * s.b + ab * mixed.b};
    }
    // Colours are weighted by alpha and divided by the new alpha, since the result is stored
    // straight. With both alphas at 0.5, out is 0.75 and the layer counts for 0.5 / 0.75, two
    // thirds.
    const float out = aboveAlpha + ab * (1 - aboveAlpha);
    if (out <= 0) {
        return 0;
    }
    const float under = ab * (1 - aboveAlpha);
    return qRgba(toByte((shown.r * aboveAlpha + b.r * under) / out),
                 toByte((shown.g * aboveAlpha + b.g * under) / out),
                 toByte((shown.b * aboveAlpha + b.b * under) / out), toByte(out));
}

} // namespace

// The match is exact, including case. The table is built on the first call and only read
// afterwards. A new mode needs an entry here as well as its formula, or files naming it blend as
// Normal.
LayerBlend layerBlendFromName(const QString& name) {
    static const QHash<QString, LayerBlend> modes = {
        {QStringLiteral("Multiply"), LayerBlend::Multiply},
        {QStringLiteral("Screen"), LayerBlend::Screen},
        {QStringLiteral("Overlay"), LayerBlend::Overlay},
        {QStringLiteral("DarkOverlay"), LayerBlend::DarkOverlay},
        {QStringLiteral("Darken"), LayerBlend::Darken},
        {QStringLiteral("Lighten"), LayerBlend::Lighten},
        {QStringLiteral("ColorDodge"), LayerBlend::ColorDodge},
        {QStringLiteral("ColorBurn"), LayerBlend::ColorBurn},
        {QStringLiteral("HardLight"), LayerBlend::HardLight},
        {QStringLiteral("SoftLight"), LayerBlend::SoftLight},
        {QStringLiteral("SvgSoftLight"), LayerBlend::SvgSoftLight},
        {QStringLiteral("Difference"), LayerBlend::Difference},
        {QStringLiteral("LinearDifference"), LayerBlend::LinearDifference},
        {QStringLiteral("Exclusion"), LayerBlend::Exclusion},
        {QStringLiteral("LinearExclusion"), LayerBlend::LinearExclusion},
        {QStringLiteral("Additive"), LayerBlend::Additive},
        {QStringLiteral("LinearAdd"), LayerBlend::LinearAdd},
        {QStringLiteral("Subtract"), LayerBlend::Subtract},
        {QStringLiteral("LinearSubtract"), LayerBlend::LinearSubtract},
        {QStringLiteral("SubtractInverse"), LayerBlend::SubtractInverse},
        {QStringLiteral("LinearSubtractInverse"), LayerBlend::LinearSubtractInverse},
        {QStringLiteral("Negation"), LayerBlend::Negation},
        {QStringLiteral("LinearNegation"), LayerBlend::LinearNegation},
        {QStringLiteral("Divide"), LayerBlend::Divide},
        {QStringLiteral("Glow"), LayerBlend::Glow},
        {QStringLiteral("Reflect"), LayerBlend::Reflect},
        {QStringLiteral("NiceGlow"), LayerBlend::NiceGlow},
        {QStringLiteral("Xor"), LayerBlend::Xor},
        {QStringLiteral("Mask"), LayerBlend::Mask},
        {QStringLiteral("LinearHue"), LayerBlend::LinearHue},
        {QStringLiteral("LinearColor"), LayerBlend::LinearColor},
        {QStringLiteral("LinearSaturation"), LayerBlend::LinearSaturation},
        {QStringLiteral("LinearLightness"), LayerBlend::LinearLightness},
        {QStringLiteral("LinearMultiplySaturation"), LayerBlend::LinearMultiplySaturation},
        {QStringLiteral("CorrectedHue"), LayerBlend::CorrectedHue},
        {QStringLiteral("CorrectedColor"), LayerBlend::CorrectedColor},
        {QStringLiteral("CorrectedSaturation"), LayerBlend::CorrectedSaturation},
        {QStringLiteral("CorrectedLightness"), LayerBlend::CorrectedLightness},
    };
    return modes.value(name, LayerBlend::Normal);
}

void blendLayer(QImage& canvas, const QImage& layer, QPoint offset, double opacity, LayerBlend mode) {
    // In 64 bits: offsets from a file may lie anywhere in the int range.
    const std::int64_t left = std::max<std::int64_t>(0, offset.x());
    const std::int64_t top = std::max<std::int64_t>(0, offset.y());
    // A layer 50 wide at x = -10 on a canvas 100 wide covers columns 0 to 39 and is read from its
    // own column 10 on.
    const std::int64_t right =
        std::min<std::int64_t>(canvas.width(), std::int64_t(offset.x()) + layer.width());
    const std::int64_t bottom =
        std::min<std::int64_t>(canvas.height(), std::int64_t(offset.y()) + layer.height());
    // Leaving here for layers wholly outside also keeps the int subtractions in the loops from
    // overflowing: inside the overlap they give valid layer coordinates.
    if (left >= right || top >= bottom || opacity <= 0) {
        return;
    }
    // Alphas are whole bytes, as in the files' own editors.
    const double scale = std::clamp(opacity, 0.0, 1.0);
    for (int y = static_cast<int>(top); y < bottom; ++y) {
        auto* dst = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        const auto* src = reinterpret_cast<const QRgb*>(layer.constScanLine(y - offset.y()));
        for (int x = static_cast<int>(left); x < right; ++x) {
            const QRgb above = src[x - offset.x()];
            // A faint pixel can round away: alpha 1 at opacity 0.4 becomes 0 and leaves the canvas
            // as it is, in Mask mode too.
            const long alpha = std::lround(qAlpha(above) * scale);
            if (alpha <= 0) {
                continue;
            }
            // Only a layer alpha of 255 can still round to 255 here, so the pixel can be copied
            // whole.
            if (alpha == 255 && mode == LayerBlend::Normal) {
                dst[x] = above;
                continue;
            }
            dst[x] = compose(dst[x], above, static_cast<float>(alpha) / 255, mode);
        }
    }
}

} // namespace lumeno::imaging::codecs
