#pragma once

#include <QOpenGLWidget>
#include <functional>
#include <memory>

namespace lumeno::media {

class MpvPlayer;
class MpvRenderContext;

// The player's video: an OpenGL widget that libmpv's render API draws each frame into, on
// Wayland and X11 alike. Pointer moves and left clicks go to libmpv's on-screen controller.
class MpvVideoWidget : public QOpenGLWidget {
    Q_OBJECT
public:
    explicit MpvVideoWidget(QWidget* parent = nullptr);
    ~MpvVideoWidget() override;

    // Whether this session can draw with OpenGL at all (not on the offscreen platform, nor where
    // no OpenGL context can be made); asked once.
    static bool available();

    // Draws `player`'s video from now on. `ready` runs once its render context exists: at once when
    // the widget has its OpenGL context already, otherwise when it is first shown. libmpv's video
    // output fails for good when a file starts before that, so the file is opened from `ready`.
    void attach(MpvPlayer& player, std::function<void()> ready);
    // Drops the render context; before the player is destroyed.
    void detach();

protected:
    void initializeGL() override;
    void paintGL() override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void makeRenderContext();
    void dropRenderContext();
    void pointerTo(const QPointF& position);

    MpvPlayer* player_ = nullptr;
    std::function<void()> ready_;
    std::unique_ptr<MpvRenderContext> renderContext_;
    QMetaObject::Connection contextEnd_;
};

} // namespace lumeno::media
