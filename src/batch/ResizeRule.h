#pragma once

#include "BatchSettings.h"

#include <QSize>

namespace lumeno::batch {

// The size a converted picture gets from the resize choice, computed from the full-size picture
// in double precision with ties-to-even rounding. A result dimension may be 0 or negative (a
// size box at 0, 1 % of a narrow picture); the run treats such a size as a failed entry. A mode
// outside 1–4 keeps the size.
QSize computeResizedSize(QSize picture, const ResizeOptions& options);

} // namespace lumeno::batch
