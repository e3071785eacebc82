#pragma once

#include "controls/Command.h"

#include <QList>
#include <QWidget>

class QToolButton;

namespace lumeno::view {

// The image view's tool bar: open, save as, save (the edits into the file), the scroll-bar toggle,
// the transforms, crop, resize, undo and redo, the side-bar pages, paste and copy, left to right. Each button
// carries the command it stands for as its tag.
class ImageViewToolBar : public QWidget {
    Q_OBJECT
public:
    explicit ImageViewToolBar(QWidget* parent = nullptr);

    // Every button, in order; the page sends their clicks to the shared handler.
    const QList<QToolButton*>& buttons() const { return buttons_; }
    // The button of `command` (nullptr when the bar has none).
    QToolButton* button(controls::Command command) const;

private:
    QToolButton* addButton(const char* name, controls::Command command, const QIcon& icon,
                           const QString& toolTip);

    QList<QToolButton*> buttons_;
};

} // namespace lumeno::view
