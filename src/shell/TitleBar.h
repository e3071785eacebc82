#pragma once

#include <QPoint>
#include <QWidget>

namespace lumeno::shell {

// The main window's own title bar: shows the window caption and moves the window while it is
// dragged with the left button. Clicks and double clicks on it do nothing else.
class TitleBar : public QWidget {
    Q_OBJECT
public:
    explicit TitleBar(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;   // TitleBarMouseDown
    void mouseMoveEvent(QMouseEvent* event) override;    // TitleBarMouseMove
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString caption_;
    QPoint downPos_; // where the left button went down, relative to the bar
};

} // namespace lumeno::shell
