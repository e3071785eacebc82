#pragma once

#include <QSlider>
#include <memory>

class QStyle;

namespace lumeno::media {

// The player's seek and volume bars: a left click on the groove puts the value where the pointer
// is and starts a drag from there, as players do; a plain QSlider moves one page step per click.
// The click goes through the toolkit's own absolute-set path (the style hint), so the release and
// the drag behave as with the handle.
class JumpSlider : public QSlider {
    Q_OBJECT
public:
    explicit JumpSlider(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~JumpSlider() override;

private:
    std::unique_ptr<QStyle> style_;
};

} // namespace lumeno::media
