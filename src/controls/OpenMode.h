#pragma once

namespace lumeno::controls {

// Where an opened file goes: the explorer's preview, or the image view.
enum class OpenMode : int { Preview = 0, View = 1 };

} // namespace lumeno::controls
