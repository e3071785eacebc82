#include "MpvVideoWidget.h"

#include "MpvPlayer.h"
#include "MpvRenderContext.h"
#include "core/ErrorReport.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPointer>

namespace lumeno::media {

MpvVideoWidget::MpvVideoWidget(QWidget* parent) : QOpenGLWidget(parent) {
    setObjectName(QStringLiteral("videoSurface"));
    setMouseTracking(true);
    // Each frame reaches the screen before the next is asked for.
    connect(this, &QOpenGLWidget::frameSwapped, this, [this] {
        if (renderContext_) {
            renderContext_->reportSwap();
        }
    });
}

MpvVideoWidget::~MpvVideoWidget() {
    // The base class destroys the OpenGL context after this part of the widget has gone.
    disconnect(contextEnd_);
    detach();
}

bool MpvVideoWidget::available() {
    static const bool answer = [] {
        const QString platform = QGuiApplication::platformName();
        if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland"))) {
            return false;
        }
        QOpenGLContext probe;
        QOffscreenSurface surface;
        surface.create();
        return probe.create() && probe.makeCurrent(&surface);
    }();
    return answer;
}

void MpvVideoWidget::attach(MpvPlayer& player, std::function<void()> ready) {
    detach();
    player_ = &player;
    ready_ = std::move(ready);
    if (context()) {
        makeRenderContext();
    }
}

void MpvVideoWidget::detach() {
    dropRenderContext();
    player_ = nullptr;
    ready_ = nullptr;
    update();
}

void MpvVideoWidget::makeRenderContext() {
    if (!player_ || renderContext_) {
        return;
    }
    makeCurrent();
    QPointer<MpvVideoWidget> self(this);
    // libmpv calls from its own threads: only a queued repaint crosses over.
    renderContext_ = MpvRenderContext::create(*player_, [self] {
        QMetaObject::invokeMethod(self.data(), qOverload<>(&QWidget::update), Qt::QueuedConnection);
    });
    doneCurrent();
    if (renderContext_) {
        player_->showVideoOutput();
    }
    // Without a render context the file still plays, with its sound only.
    if (ready_) {
        const std::function<void()> ready = std::move(ready_);
        ready_ = nullptr;
        ready();
    }
}

void MpvVideoWidget::dropRenderContext() {
    if (!renderContext_) {
        return;
    }
    // libmpv frees its textures and buffers: the context they belong to must be current.
    makeCurrent();
    renderContext_.reset();
    doneCurrent();
}

void MpvVideoWidget::initializeGL() {
    // The OpenGL context goes with the widget's window: libmpv's objects go before it.
    disconnect(contextEnd_);
    contextEnd_ = connect(
        context(), &QOpenGLContext::aboutToBeDestroyed, this, [this] { dropRenderContext(); },
        Qt::DirectConnection);
    core::reportFailures([this] { makeRenderContext(); });
}

void MpvVideoWidget::paintGL() {
    if (!renderContext_) {
        QOpenGLFunctions* gl = context()->functions();
        gl->glClearColor(0, 0, 0, 1);
        gl->glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    renderContext_->render(defaultFramebufferObject(), qRound(width() * ratio), qRound(height() * ratio));
}

void MpvVideoWidget::pointerTo(const QPointF& position) {
    if (player_) {
        const qreal ratio = devicePixelRatioF();
        player_->movePointer(qRound(position.x() * ratio), qRound(position.y() * ratio));
    }
}

void MpvVideoWidget::mouseMoveEvent(QMouseEvent* event) {
    pointerTo(event->position());
    QOpenGLWidget::mouseMoveEvent(event);
}

void MpvVideoWidget::mousePressEvent(QMouseEvent* event) {
    if (player_ && event->button() == Qt::LeftButton) {
        pointerTo(event->position());
        player_->pressPointer(true);
    }
    QOpenGLWidget::mousePressEvent(event);
}

void MpvVideoWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (player_ && event->button() == Qt::LeftButton) {
        pointerTo(event->position());
        player_->pressPointer(false);
    }
    QOpenGLWidget::mouseReleaseEvent(event);
}

} // namespace lumeno::media
