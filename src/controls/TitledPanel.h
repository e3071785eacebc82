#pragma once

#include <QColor>
#include <QWidget>

namespace lumeno::controls {

// A panel with a title at the top left and an optional frame whose top line stops before the
// title and resumes after it (a rounded frame when there is no title). Children are laid out
// 5 pixels in from the left, right and bottom and 20 pixels down from the top.
class TitledPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(bool borderVisible READ isBorderVisible WRITE setBorderVisible)
public:
    explicit TitledPanel(QWidget* parent = nullptr);

    const QString& caption() const { return caption_; }
    void setCaption(const QString& value);
    const QColor& borderColor() const { return borderColor_; }
    void setBorderColor(const QColor& value);
    bool isBorderVisible() const { return borderVisible_; }
    void setBorderVisible(bool value);

    // The panel's own colour; setting one stops it taking the parent's background.
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor& value);

    QSize sizeHint() const override { return {60, 28}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QColor borderColor_;
    bool borderVisible_ = false;
};

} // namespace lumeno::controls
