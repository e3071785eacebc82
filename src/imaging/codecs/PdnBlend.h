#pragma once

#include <QImage>
#include <QStringView>
#include <cstdint>

namespace lumeno::imaging::codecs {

// Layer blend modes of Paint.NET documents.
enum class PdnBlendMode {
    Normal,
    Multiply,
    Additive,
    ColorBurn,
    ColorDodge,
    Reflect,
    Glow,
    Overlay,
    Difference,
    Negation,
    Lighten,
    Darken,
    Screen,
    Xor,
};

// The mode a blend operation class stands for ("PaintDotNet.UserBlendOps+MultiplyBlendOp");
// Normal for names it does not know.
PdnBlendMode pdnBlendModeOfClass(QStringView className);

// One channel of `top` blended with `bottom` (0–255 each).
int pdnBlendChannel(PdnBlendMode mode, int bottom, int top);

// Composites a layer of 32-bit B,G,R,A pixels (not premultiplied, rows `stride` bytes apart, the
// canvas's size) over `canvas` (Format_ARGB32): the blended colour where both are opaque, each
// colour alone where only it covers, the layer's alpha scaled by `opacity` (0–255).
void pdnCompositeLayer(QImage& canvas, const unsigned char* pixels, std::int64_t stride, PdnBlendMode mode,
                       int opacity);

} // namespace lumeno::imaging::codecs
