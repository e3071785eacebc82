#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

namespace lumeno::imaging::codecs {

// How a layer mixes with what lies below it. Names and formulas follow the layered files of
// the BGRABitmap family (LazPaint, PhoXo): "Linear…" modes work on the stored sRGB values,
// most others on values expanded with gamma 1.7.
enum class LayerBlend {
    Normal,
    Multiply,
    Screen,
    Overlay,
    DarkOverlay,
    Darken,
    Lighten,
    ColorDodge,
    ColorBurn,
    HardLight,
    SoftLight,
    SvgSoftLight,
    Difference,
    LinearDifference,
    Exclusion,
    LinearExclusion,
    Additive,
    LinearAdd,
    Subtract,
    LinearSubtract,
    SubtractInverse,
    LinearSubtractInverse,
    Negation,
    LinearNegation,
    Divide,
    Glow,
    Reflect,
    NiceGlow,
    Xor,
    Mask,
    LinearHue,
    LinearColor,
    LinearSaturation,
    LinearLightness,
    LinearMultiplySaturation,
    CorrectedHue,
    CorrectedColor,
    CorrectedSaturation,
    CorrectedLightness,
};

// The mode a file names; names nobody knows blend as Normal.
LayerBlend layerBlendFromName(const QString& name);

// Draws `layer` (Format_ARGB32, straight alpha) onto `canvas` (the same) with its top-left
// corner at `offset`, its alpha scaled by `opacity` (0..1) and mixed by `mode`. Parts outside
// the canvas are dropped.
void blendLayer(QImage& canvas, const QImage& layer, QPoint offset, double opacity, LayerBlend mode);

} // namespace lumeno::imaging::codecs
