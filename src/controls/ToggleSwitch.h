#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace lumeno::controls {

// The program's on/off switch: a rounded track with a round knob and a caption beside it. A click
// emits clicked first and flips the checked state afterwards, so a handler sees the state before the click.
// The track wears the accent colour only while on; a disabled switch has a grey track, a dimmed
// caption and ignores the mouse.
class ToggleSwitch : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked)
    Q_PROPERTY(bool textBeforeButton READ textBeforeButton WRITE setTextBeforeButton)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor)
    Q_PROPERTY(QColor trackOffColor READ trackOffColor WRITE setTrackOffColor)
    Q_PROPERTY(QColor knobCheckedColor READ knobCheckedColor WRITE setKnobCheckedColor)
    Q_PROPERTY(QColor knobUncheckedColor READ knobUncheckedColor WRITE setKnobUncheckedColor)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
public:
    explicit ToggleSwitch(QWidget* parent = nullptr);

    const QString& caption() const { return caption_; }
    void setCaption(const QString& value);
    bool isChecked() const { return checked_; }
    // Always repaints, even when the value does not change.
    void setChecked(bool value);
    bool textBeforeButton() const { return textBeforeButton_; }
    void setTextBeforeButton(bool value);
    const QColor& trackColor() const { return trackColor_; }
    void setTrackColor(const QColor& value);
    // The track while the switch is off; a neutral grey, so off never wears the "on" colour.
    const QColor& trackOffColor() const { return trackOffColor_; }
    void setTrackOffColor(const QColor& value);
    const QColor& knobCheckedColor() const { return knobCheckedColor_; }
    void setKnobCheckedColor(const QColor& value);
    const QColor& knobUncheckedColor() const { return knobUncheckedColor_; }
    void setKnobUncheckedColor(const QColor& value);
    // The background; the parent's background colour while it uses the parent background.
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor& value);
    bool usesParentBackground() const { return parentBackground_; }
    void setParentBackground(bool value);

    QImage renderToImage() const;

    // Where the caption's painted text ends (switch before it) or needs from the left edge
    // (switch after it): the switch shows its whole caption when this is at most its width.
    int captionExtent() const;

    // At least the designed 60 × 30, wider when the caption needs it (a longer language).
    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int captionWidth() const;
    template <typename T> void change(T& field, const T& value);

    QString caption_ = QStringLiteral(" ");
    bool checked_ = false;
    bool textBeforeButton_ = false;
    QColor trackColor_;
    QColor trackOffColor_;
    QColor knobCheckedColor_;
    QColor knobUncheckedColor_;
    QColor backgroundColor_;
    bool parentBackground_ = true;
    bool pressed_ = false;
};

} // namespace lumeno::controls
