#pragma once

#include <QColor>
#include <QWidget>

namespace lumeno::controls {

// A panel with a title at the top left and an optional frame whose top line stops before the
// title and resumes after it (a rounded frame when there is no title). Children are laid out
// 5 pixels in from the left, right and bottom and 20 pixels down from the top.
class TitledPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QColor BorderColor READ BorderColor WRITE setBorderColor)
    Q_PROPERTY(bool ShowBorder READ ShowBorder WRITE setShowBorder)
public:
    explicit TitledPanel(QWidget* parent = nullptr);

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& value);
    const QColor& BorderColor() const { return borderColor_; }
    void setBorderColor(const QColor& value);
    bool ShowBorder() const { return showBorder_; }
    void setShowBorder(bool value);

    // The panel's own colour; setting one stops it taking the parent's background.
    QColor Color() const;
    void setColor(const QColor& value);

    QSize sizeHint() const override { return {60, 28}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QColor borderColor_;
    bool showBorder_ = false;
};

} // namespace lumeno::controls
