#pragma once

#include <QImage>
#include <QWidget>

namespace lumeno::view {

// The explorer's preview picture: drawn at the top-left corner, scaled to fit with its aspect
// ratio — up or down while stretching, only down otherwise.
class PreviewImage : public QWidget {
    Q_OBJECT
public:
    explicit PreviewImage(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

    void setStretch(bool stretch);
    bool stretch() const { return stretch_; }

    QSize sizeHint() const override { return {264, 200}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage picture_;
    QImage scaled_;
    bool stretch_ = true;
};

} // namespace lumeno::view
