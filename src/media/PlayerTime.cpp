/*
 * Turns playback times in seconds into label text and into whole slider positions.
 */
#include "PlayerTime.h"

#include <climits>
#include <cmath>

namespace lumeno::media {

QString playerTimeText(double seconds) {
    // Written as a negated comparison so that NaN, for which every ordered comparison is false,
    // also becomes zero.
    if (!(seconds > 0)) {
        seconds = 0;
    }
    const long long milliseconds = std::llround(std::fmod(seconds, 86400.0) * 1000.0);
    // The second modulo is needed because rounding can reach a full day: 86399.9996 gives 86400000
    // milliseconds, thus 86400 seconds, which wraps to 00:00:00.
    const long long whole = (milliseconds / 1000) % 86400;
    return QStringLiteral("%1:%2:%3")
        .arg(whole / 3600, 2, 10, QLatin1Char('0'))
        .arg(whole / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

int playerSliderSteps(double seconds) {
    if (!std::isfinite(seconds)) {
        return 0;
    }
    // nearbyint rounds halves to even in the default rounding mode.
    const double rounded = std::nearbyint(seconds);
    // The limits are checked before the cast, since converting a double outside the range of int
    // is undefined behaviour.
    if (rounded >= INT_MAX) {
        return INT_MAX;
    }
    if (rounded <= INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(rounded);
}

} // namespace lumeno::media
