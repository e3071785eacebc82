#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;

namespace lumeno::shell {

// The start-up window: shown while the long-lived windows are made, for at least `minimumMs`.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(int minimumMs = 3000, QWidget* parent = nullptr);

    // Set once the timer has run out after the first show.
    bool completed() const { return completed_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* picture_;
    QLabel* appName_;
    QTimer minimumTimer_;
    bool completed_ = false;
    bool shownOnce_ = false;
};

// The splash picture, drawn rather than stored: a dark field with soft light.
QImage splashPicture(QSize size);

} // namespace lumeno::shell
