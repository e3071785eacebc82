#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace lumeno::controls {

// The program's on/off switch: a rounded track with a round knob and a caption beside it. A click
// runs clicked first and flips Checked afterwards, so a handler sees the state before the click.
class ToggleSwitch : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool Checked READ Checked WRITE setChecked)
    Q_PROPERTY(bool TextBeforeButton READ TextBeforeButton WRITE setTextBeforeButton)
    Q_PROPERTY(QColor ButtonColor READ ButtonColor WRITE setButtonColor)
    Q_PROPERTY(QColor ButtonCheckedColor READ ButtonCheckedColor WRITE setButtonCheckedColor)
    Q_PROPERTY(QColor ButtonUnCheckedColor READ ButtonUnCheckedColor WRITE setButtonUnCheckedColor)
    Q_PROPERTY(QColor Color READ Color WRITE setColor)
public:
    explicit ToggleSwitch(QWidget* parent = nullptr);

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& value);
    bool Checked() const { return checked_; }
    // Always repaints, even when the value does not change.
    void setChecked(bool value);
    bool TextBeforeButton() const { return textBeforeButton_; }
    void setTextBeforeButton(bool value);
    const QColor& ButtonColor() const { return buttonColor_; }
    void setButtonColor(const QColor& value);
    const QColor& ButtonCheckedColor() const { return buttonCheckedColor_; }
    void setButtonCheckedColor(const QColor& value);
    const QColor& ButtonUnCheckedColor() const { return buttonUnCheckedColor_; }
    void setButtonUnCheckedColor(const QColor& value);
    // The background; the parent's background colour while ParentBackground holds.
    QColor Color() const;
    void setColor(const QColor& value);
    bool ParentBackground() const { return parentBackground_; }
    void setParentBackground(bool value);

    QImage renderToImage() const;

    QSize sizeHint() const override { return {60, 30}; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    template <typename T> void change(T& field, const T& value);

    QString caption_ = QStringLiteral(" ");
    bool checked_ = false;
    bool textBeforeButton_ = false;
    QColor buttonColor_;
    QColor buttonCheckedColor_;
    QColor buttonUnCheckedColor_;
    QColor color_;
    bool parentBackground_ = true;
    bool pressed_ = false;
};

} // namespace lumeno::controls
