#pragma once

#include <QMenu>

namespace lumeno::explorer {

// The folder tree's owner-drawn context menu.
class TreePopupMenu : public QMenu {
    Q_OBJECT
public:
    explicit TreePopupMenu(QWidget* parent = nullptr);

    // Paints one item: dark background (blue when selected), white caption at x = 25 (grey when
    // disabled), a white middle line for a separator ("-"). No icon, no check mark.
    static void drawItem(QPainter& painter, const QRect& rect, const QString& caption, bool enabled,
                         bool selected);

signals:
    // "Refresh" was chosen.
    void refreshRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QAction* refreshAction_; // "Refresh"
};

} // namespace lumeno::explorer
