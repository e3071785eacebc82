/*
 * A timer moves a frame index round the shared animation, and painting draws the frame at that
 * index. Each frame has a slot in a cache of scaled copies, filled when the frame is first painted
 * and emptied when the widget is resized. Loading an animation resets timer, cache and index
 * together, because painting uses one index for both the frames and the cache.
 */
#include "SpriteAnimation.h"

#include "imaging/DisplayRule.h"
#include "imaging/FastScale.h"

#include <QPainter>

namespace lumeno::view {

SpriteAnimation::SpriteAnimation(QWidget* parent) : QWidget(parent) {
    // Covers the still picture under it, so transparent frame areas do not show the first frame.
    setAutoFillBackground(true);
    connect(&timer_, &QTimer::timeout, this, &SpriteAnimation::advance);
}

void SpriteAnimation::setAnimation(std::shared_ptr<const imaging::Animation> animation) {
    timer_.stop();
    animation_ = std::move(animation);
    scaled_.clear();
    frame_ = 0;
    if (animation_ && !animation_->frames.empty()) {
        // One null image per frame; its size differs from a non-empty target, so the first paint
        // fills it.
        scaled_.resize(animation_->frames.size());
        timer_.start(animation_->uniformIntervalMs());
    }
    update();
}

void SpriteAnimation::advance() {
    if (!animation_ || animation_->frames.empty()) {
        return;
    }
    frame_ = (frame_ + 1) % static_cast<int>(animation_->frames.size());
    // The index moves on even while hidden, so only the repaint is saved.
    if (isVisible()) {
        update();
    }
}

void SpriteAnimation::resizeEvent(QResizeEvent* event) {
    std::fill(scaled_.begin(), scaled_.end(), QImage());
    QWidget::resizeEvent(event);
}

void SpriteAnimation::paintEvent(QPaintEvent*) {
    if (!animation_ || animation_->frames.empty()) {
        return;
    }
    const QImage& frame = animation_->frames[static_cast<std::size_t>(frame_)];
    const QRect target = imaging::displayRect(width(), height(), frame.width(), frame.height());
    if (target.isEmpty()) {
        return;
    }
    QImage& cached = scaled_[static_cast<std::size_t>(frame_)];
    if (cached.size() != target.size()) {
        // At equal size the frame itself is stored, which shares its pixels instead of scaling.
        cached = target.size() == frame.size() ? frame : imaging::scaleForDisplay(frame, target.size());
    }
    QPainter painter(this);
    painter.drawImage(target.topLeft(), cached);
}

} // namespace lumeno::view
