/*
 * Works out where a popup opens, flipping it to the point's other side on each axis separately.
 */
#include "PopupPlacement.h"

namespace lumeno::explorer {

QPoint popupPanelPosition(const QRect& list, const QSize& panel, const QPoint& point) {
    // Height 400, panel 100: y 299 opens below, 300 above.
    const int top =
        list.top() + ((list.height() - panel.height() > point.y()) ? point.y() : point.y() - panel.height());
    const int left = (list.width() - panel.width() < point.x()) ? list.left() + point.x() - panel.width()
                                                                : list.left() + point.x();
    return {left, top};
}

} // namespace lumeno::explorer
