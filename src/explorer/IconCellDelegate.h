#pragma once

#include <QStyledItemDelegate>

class QListView;

namespace lumeno::explorer {

// The large icons' cells: every entry takes its whole grid cell, so a long name wraps onto the
// lines below its icon instead of being cut after a few letters. The view gives all entries the
// size of one (uniform sizes, for folders of thousands), which would otherwise be the height of
// a one-line name. Other view modes keep the usual sizes.
class IconCellDelegate : public QStyledItemDelegate {
public:
    explicit IconCellDelegate(QListView* view);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    // The name starts right below the icon, and may break after "_", "-" and "." too, as camera
    // names (IMG_20240506_070809.jpg) have no spaces.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    bool inIconCells() const;

    QListView* view_;
};

} // namespace lumeno::explorer
