#pragma once

#include <QString>

namespace lumeno::media {

// Seconds as a time of day "hh:nn:ss": whole seconds (after rounding to the millisecond), hours
// taken modulo 24, so a file longer than a day shows its time of day. Below zero shows zero.
QString playerTimeText(double seconds);

// Seconds as whole slider steps, rounded to the nearest with halves to even (90.5 → 90,
// 91.5 → 92).
int playerSliderSteps(double seconds);

} // namespace lumeno::media
