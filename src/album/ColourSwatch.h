#pragma once

#include <QColor>
#include <QFrame>

namespace lumeno::album {

// A clickable colour patch: the wizard's colour swatches.
class ColourSwatch : public QFrame {
    Q_OBJECT
public:
    explicit ColourSwatch(QWidget* parent = nullptr);
    void setColour(const QColor& colour);
    QColor colour() const { return colour_; }
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QColor colour_;
};

} // namespace lumeno::album
