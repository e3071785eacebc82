#pragma once

#include "BatchSettings.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QSize>

namespace lumeno::batch {

// The top-left corner of a picture watermark of `mark` size on a picture of `picture` size: the
// anchor's corner plus the offsets, which are added for every anchor (so positive offsets move
// it right and down from the right and bottom anchors too). An anchor outside 0–4 counts as top
// left.
QPoint pictureWatermarkPosition(QSize picture, QSize mark, const PictureWatermarkPlacement& placement);

// Copies `source` into `target` at `at`: only source pixels whose alpha is 255 replace the target
// pixel; lower alphas leave it as it was; parts outside the target are clipped. Both pictures
// are Format_ARGB32.
void putOpaqueOnly(QImage& target, const QImage& source, QPoint at);

// The font a watermark is drawn with: the named face ("default", in any case, is the toolkit's
// default family), the em height in pixels, bold and italic. Underline is never applied.
QFont watermarkFont(const TextWatermark& text);

// Draws the text with its top-left corner at (x, y), antialiased and fully opaque, blended over
// the picture and clipped at its edges.
void drawTextWatermark(QImage& picture, const TextWatermark& text);

// The colour in the settings' 0x00BBGGRR order (the inverse of controls::fromBgr).
int bgrFromColor(const QColor& color);

// The size the font dialog's choice stores: the point size when it is not 0, otherwise the
// size from the pixel height h and the pixels per inch p as -h × 72 / p (h negative for a
// character height, as the toolkit reports it; a positive h counts the same), rounded to the
// nearest integer with ties to even.
int fontSizeFromDialog(int pointSize, int pixelHeight, double pixelsPerInch);

} // namespace lumeno::batch
