#pragma once

#include <QString>
#include <memory>

class QWidget;

namespace lumeno::imaging {
class TileSource;
}

namespace lumeno::view {

// "Save as" for a picture drawn from tiles: the same save dialog as saveShownPictureAs, then the
// picture as shown streamed by libvips into the chosen format (its own default options; the
// format option dialogs are for the readers' writers), off the user-interface thread while the
// window shows that it is busy. A format libvips cannot write, or a failed write, is reported in
// the error box. Returns the written name, empty when cancelled or failed.
QString saveTiledPictureAs(QWidget* parent, const std::shared_ptr<imaging::TileSource>& source,
                           const QString& shownFile);

} // namespace lumeno::view
