#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>
#include <optional>

namespace lumeno::view {

// The small white page of the print page with the picture drawn where it lands on paper. It
// keeps what it was last given, so it survives repaints.
class PrintPreview : public QWidget {
    Q_OBJECT
public:
    explicit PrintPreview(QWidget* parent = nullptr);

    // Shows `picture` in `target` of the page; no target leaves the page white.
    void setPage(const QImage& picture, std::optional<QRect> target);
    std::optional<QRect> target() const { return target_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    std::optional<QRect> target_;
};

} // namespace lumeno::view
