#pragma once

#include <QMenu>

namespace lumeno::explorer {

// The folder tree's owner-drawn context menu `TV_popup`.
class TreePopupMenu : public QMenu {
    Q_OBJECT
public:
    explicit TreePopupMenu(QWidget* parent = nullptr);

    QAction* MenuItem1; // "Refresh"

    // Paints one item: dark background (blue when selected), white caption at x = 25 (grey when
    // disabled), a white middle line for a separator ("-"). No icon, no check mark.
    static void TV_popupDrawItem(QPainter& painter, const QRect& rect, const QString& caption, bool enabled,
                                 bool selected);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace lumeno::explorer
