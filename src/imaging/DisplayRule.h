#pragma once

#include <QRect>

namespace lumeno::imaging {

// Where the image view draws a picture of pw × ph in an area of aw × ah: shrunk to fit with
// integer division, never enlarged, centred. Empty when the picture has no size.
QRect displayRect(int aw, int ah, int pw, int ph);

// Where the explorer preview draws it: at the top-left corner, scaled to fit keeping the aspect
// ratio — up or down while stretching, only down otherwise.
QRect previewRect(int aw, int ah, int pw, int ph, bool stretch);

} // namespace lumeno::imaging
