#pragma once

#include <QImage>
#include <QWidget>

namespace lumeno::view {

// Shows one picture by the display rule: shrunk to fit, never enlarged, centred. The scaled copy
// is made once per size change and painted from then on.
class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

    // Where the picture is drawn now (empty when nothing is).
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage picture_;
    QImage reduced_; // about screen size, made once per picture
    QImage scaled_;
};

} // namespace lumeno::view
