#pragma once

#include "RasterLoader.h"

#include <QSize>
#include <QString>
#include <any>
#include <functional>
#include <memory>

namespace lumeno::imaging {

class FormatRegistry;

// Where a picture asked of the loader stands.
enum class PictureState {
    Idle,       // nothing asked, or the last answer given
    Loading,    // asked, nothing to show yet
    FirstPaint, // a reduced decode, the size it takes on screen; the full picture follows
    Full,       // the whole picture
    OverBudget, // the full decode would take more than the memory budget: a reduced decode
                // (none when the tiles' own pass makes it) with the full size and its bytes,
                // for a view that draws the rest from tiles
    Failed,     // the error text of the reader
};

// What a screen asks for: the file, the area its picture is placed in (a large JPEG gets a
// reduced first paint of the size it takes there) and whether the whole picture is wanted after it.
struct PictureRequest {
    QString path;
    QSize area;       // empty: no reduced first paint
    bool full = true; // false: the reduced decode is the answer (the explorer's preview)
    QSize vectorSize; // the size a vector picture is drawn at
    // The format registry the open read, shared with the worker (it is never changed once read);
    // empty: the decode reads the registry file itself. Initialised here so that brace lists
    // naming the fields above may leave it out.
    std::shared_ptr<const FormatRegistry> registry = nullptr;
};

// One answer of the loader, a plain value handed to the user-interface thread.
struct LoadedPicture {
    quint64 ticket = 0;
    QString path;
    PictureState state = PictureState::Loading;
    RasterResult result;  // the picture (and animation) at the scale of `state`
    QSize fullSize;       // the full picture's size, upright; empty when unknown
    qint64 fullBytes = 0; // what the full decode takes, 0 when unknown
    QString error;        // Failed: the text the user reads
    QString kindLabel;    // what the explorer's label says of the picture ("RGB", "SVG", "RAW"), empty
                          // when the label stays as it is
    std::any attachment;  // what a client's own decode adds on the worker (the viewer's display
                          // copies of a picture decoded ahead), empty otherwise
};

// Hands over one stage of a request (called on the loader's worker).
using DeliverPicture = std::function<void(LoadedPicture)>;

} // namespace lumeno::imaging
