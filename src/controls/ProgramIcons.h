#pragma once

#include "ImageList.h"

#include <QIcon>

namespace lumeno::controls {

// The program's own line-art icons, drawn in a light colour for its dark bars.
enum class Glyph {
    Blank,
    Open,
    Save,
    ScrollBars,
    Scan,
    Print,
    FileList,
    Paste,
    Copy,
    RotateLeft,
    RotateRight,
    Flip,
    Mirror,
    Menu,
    ImageView,
    Explorer,
    QrCode,
    PrintScreen,
    Player,
    Pdf,
    Album,
    Minimize,
    Maximize,
    Restore,
    Close,
    Settings,
    Help,
    Info,
    Update,
    Batch,
    Exit,
    Link,
};

QIcon glyphIcon(Glyph glyph, const QColor& colour = QColor(0xE6, 0xE6, 0xE6));

// The main window's image list (16 × 16 design size): the indexes the image view's buttons and
// the title bar's window buttons refer to.
ImageList appImageList();
// The title bar's window buttons: 0 restore (shown while maximised), 1 minimise, 2 maximise,
// 3 close.
ImageList windowButtonImages();
// The vector icon list the image view's transform buttons are rendered from.
ImageList appVectorIcons();

// Image indexes of the lists above that other windows refer to.
namespace imageIndex {
inline constexpr int Open = 0;
inline constexpr int Save = 12;
inline constexpr int ScrollBars = 13;
inline constexpr int Print = 25;
inline constexpr int Copy = 29;
inline constexpr int Paste = 30;
inline constexpr int Scan = 32;
inline constexpr int FileList = 33;
} // namespace imageIndex

} // namespace lumeno::controls
