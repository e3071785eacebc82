#pragma once

#include <QWidget>

namespace lumeno::view {

class PictureView;
class SpriteAnimation;

// The image view's picture area: the still picture and the animation over it, both filling it.
// It moves between the page and the full-screen window.
class PictureArea : public QWidget {
    Q_OBJECT
public:
    explicit PictureArea(QWidget* parent = nullptr);

    PictureView* pictureView() const { return pictureView_; }
    SpriteAnimation* animation() const { return animation_; }

    // The colour around the picture: the bars' grey on the page, black on the whole screen.
    void setBackground(const QColor& colour);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    PictureView* pictureView_;
    SpriteAnimation* animation_;
};

} // namespace lumeno::view
