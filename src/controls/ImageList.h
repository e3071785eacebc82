#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QVector>

namespace lumeno::controls {

// A list of icons drawn at one design size, handed out at the width a screen density asks for.
class ImageList {
public:
    explicit ImageList(QSize designSize = {16, 16}) : designSize_(designSize) {}

    void add(const QIcon& icon) { icons_.push_back(icon); }
    int count() const { return static_cast<int>(icons_.size()); }
    QSize designSize() const { return designSize_; }

    // The size of the images at `width` pixels wide, height scaled in proportion.
    QSize sizeForWidth(int width) const;
    // Image `index` at `width` pixels wide; a null pixmap for an index outside the list.
    QPixmap image(int index, int width) const;
    QIcon icon(int index) const;

    // The width the images are used at on a screen of `ppi` pixels per inch: design × ppi div 96.
    int widthForPpi(int ppi) const { return designSize_.width() * ppi / 96; }

private:
    QSize designSize_;
    QVector<QIcon> icons_;
};

} // namespace lumeno::controls
