/*
 * Shows a list view in icon mode with a fixed grid and checks the cell rectangles and the text the
 * delegate hands to the style. The same view is then switched to list mode to check that the
 * delegate leaves entries alone there. The outcome depends on the view's current mode, so the view
 * is set up before each initStyleOption call.
 */
#include "explorer/IconCellDelegate.h"

#include <QListView>
#include <QStringListModel>
#include <gtest/gtest.h>

using lumeno::explorer::IconCellDelegate;

namespace {

// The drawn text is what initStyleOption gives the style.
struct DrawnText : IconCellDelegate {
    using IconCellDelegate::IconCellDelegate;
    using IconCellDelegate::initStyleOption;
};

} // namespace

TEST(IconCellDelegate, LargeIconCellsLeaveLongNamesRoomToWrapBelowTheIcon) {
    QStringListModel names({QStringLiteral("a.jpg"), QStringLiteral("IMG_20240506_070809_HDR.jpg"),
                            QStringLiteral("Holiday in Brittany - the harbour at dusk.jpg")});
    QListView view;
    auto* delegate = new DrawnText(&view);
    view.setItemDelegate(delegate);
    view.setModel(&names);
    view.setViewMode(QListView::IconMode);
    view.setUniformItemSizes(true); // as the file list has it: one size for all, the first's
    view.setWordWrap(true);
    view.setIconSize(QSize(128, 128));
    view.setGridSize(QSize(150, 172));
    view.resize(600, 400);
    view.show();
    for (int row = 0; row < names.rowCount(); ++row) {
        EXPECT_EQ(view.visualRect(names.index(row)).size(), QSize(148, 170)) << row;
    }
    QStyleOptionViewItem option;
    option.initFrom(&view);
    delegate->initStyleOption(&option, names.index(1));
    // U+200B is a zero-width space: invisible, but a place where the line may break. Without it
    // this name, which has no spaces, could not wrap at its underscores and dot.
    EXPECT_EQ(option.text, QStringLiteral("IMG_\u200B20240506_\u200B070809_\u200BHDR.\u200Bjpg"));
    EXPECT_EQ(option.displayAlignment, Qt::AlignHCenter | Qt::AlignTop);

    // The other styles size and draw each entry as usual.
    view.setViewMode(QListView::ListMode);
    // An empty size turns the fixed grid off, so the row height follows the entry itself again.
    view.setGridSize(QSize());
    EXPECT_LT(view.visualRect(names.index(1)).height(), 40);
    QStyleOptionViewItem plain;
    plain.initFrom(&view);
    delegate->initStyleOption(&plain, names.index(1));
    EXPECT_EQ(plain.text, QStringLiteral("IMG_20240506_070809_HDR.jpg"));
}
