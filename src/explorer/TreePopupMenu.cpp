/*
 * Paints a context menu by hand instead of leaving it to the widget style. paintEvent walks the
 * menu's actions and passes each one's geometry and state to drawItem, with the caption "-"
 * standing for a separator. Triggering the single action is passed on as refreshRequested.
 */
#include "TreePopupMenu.h"

#include <QFontDatabase>
#include <QPaintEvent>
#include <QPainter>

namespace lumeno::explorer {

namespace {

// 2 + the 15-pixel width of the window's image list + 8.
constexpr int kCaptionX = 2 + 15 + 8;

} // namespace

TreePopupMenu::TreePopupMenu(QWidget* parent) : QMenu(parent), refreshAction_(addAction(tr("Refresh"))) {
    setObjectName(QStringLiteral("treeMenu"));
    refreshAction_->setObjectName(QStringLiteral("refreshAction"));
    connect(refreshAction_, &QAction::triggered, this, &TreePopupMenu::refreshRequested);
    setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    setMinimumWidth(140);
}

void TreePopupMenu::drawItem(QPainter& painter, const QRect& rect, const QString& caption, bool enabled,
                             bool selected) {
    painter.fillRect(rect, selected ? QColor(40, 106, 141) : QColor(29, 29, 32));
    if (caption == QLatin1String("-")) {
        painter.setPen(Qt::white);
        // QRect::bottom() is top + height - 1, hence the + 1: top 0 and height 20 give the middle
        // 10.
        const int middle = (rect.top() + rect.bottom() + 1) / 2;
        painter.drawLine(rect.left(), middle, rect.right(), middle);
        return;
    }
    painter.setPen(enabled ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x80, 0x80, 0x80));
    const int textHeight = painter.fontMetrics().height();
    const int y = (rect.top() + rect.bottom() + 1 - textHeight) / 2;
    // drawText at a point takes the baseline, so the ascent is added to the centred top edge; a
    // 16-pixel text in a 24-pixel row starts at 4.
    painter.drawText(QPoint(rect.left() + kCaptionX, y + painter.fontMetrics().ascent()), caption);
}

void TreePopupMenu::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Covers the parts of the menu that lie outside every item.
    painter.fillRect(rect(), QColor(29, 29, 32));
    for (QAction* action : actions()) {
        const QString caption = action->isSeparator() ? QStringLiteral("-") : action->text();
        drawItem(painter, actionGeometry(action), caption, action->isEnabled(), action == activeAction());
    }
}

} // namespace lumeno::explorer
