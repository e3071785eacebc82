#include "IconCellDelegate.h"

#include <QListView>

namespace lumeno::explorer {

IconCellDelegate::IconCellDelegate(QListView* view) : QStyledItemDelegate(view), view_(view) {}

bool IconCellDelegate::inIconCells() const {
    return view_->viewMode() == QListView::IconMode && view_->gridSize().isValid();
}

QSize IconCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (!inIconCells()) {
        return QStyledItemDelegate::sizeHint(option, index);
    }
    // A pixel of the cell left on each side, as the view keeps between neighbours.
    const QSize grid = view_->gridSize();
    return QSize(grid.width() - 2, grid.height() - 2);
}

void IconCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!inIconCells()) {
        return;
    }
    option->displayAlignment = Qt::AlignHCenter | Qt::AlignTop;
    // A zero-width space after each, only in what is drawn: a line may end there.
    QString text;
    text.reserve(option->text.size() + 8);
    for (const QChar c : std::as_const(option->text)) {
        text += c;
        if (c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.')) {
            text += QChar(0x200B);
        }
    }
    option->text = text;
}

} // namespace lumeno::explorer
