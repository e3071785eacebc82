#pragma once

#include "controls/ImageList.h"

namespace lumeno::media {

// The player page's button images (16 × 16 design size), by index.
namespace playerImage {
inline constexpr int Open = 0;
inline constexpr int Play = 1;
inline constexpr int Pause = 2;
inline constexpr int Stop = 3;
inline constexpr int SoundOn = 4;
inline constexpr int Muted = 5;
} // namespace playerImage

controls::ImageList playerImages();

} // namespace lumeno::media
