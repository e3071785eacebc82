#pragma once

#include <QObject>
#include <QTimer>

namespace lumeno::view {

// The image view's slide show: asks for the next picture at a fixed interval until stopped.
class SlideShow : public QObject {
    Q_OBJECT
public:
    explicit SlideShow(QObject* parent = nullptr);

    void start(int intervalMs) { timer_.start(intervalMs); }
    void stop() { timer_.stop(); }
    bool isRunning() const { return timer_.isActive(); }

signals:
    // Time for the next picture; a slide show goes round, so after the last comes the first.
    void nextDue();

private:
    QTimer timer_;
};

} // namespace lumeno::view
