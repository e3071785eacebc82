#pragma once

#include "imaging/Animation.h"

#include <QTimer>
#include <QWidget>
#include <memory>

namespace lumeno::view {

// Plays the frames of an animation in a loop at one uniform interval, placed like the still
// picture under it (shrunk to fit, centred).
class SpriteAnimation : public QWidget {
    Q_OBJECT
public:
    explicit SpriteAnimation(QWidget* parent = nullptr);

    // Loads the frames and starts playing; nullptr stops and unloads.
    void setAnimation(std::shared_ptr<const imaging::Animation> animation);
    const std::shared_ptr<const imaging::Animation>& animation() const { return animation_; }
    int currentFrame() const { return frame_; }
    int intervalMs() const { return timer_.interval(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void advance();

    std::shared_ptr<const imaging::Animation> animation_;
    std::vector<QImage> scaled_;
    QTimer timer_;
    int frame_ = 0;
};

} // namespace lumeno::view
