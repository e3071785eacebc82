#pragma once

#include "ImageList.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

namespace lumeno::controls {

// The program's flat push button: a filled (optionally rounded and framed) face with a caption,
// an optional second line, an optional icon and an optional ">" at the right. It draws itself
// completely; the pointer over it paints the hover colour and shows the pointing hand.
class FlatButton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Description READ Description WRITE setDescription)
    Q_PROPERTY(QColor ColorNormal READ ColorNormal WRITE setColorNormal)
    Q_PROPERTY(QColor ColorHover READ ColorHover WRITE setColorHover)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE setImageIndex)
    Q_PROPERTY(bool ShowDescription READ ShowDescription WRITE setShowDescription)
    Q_PROPERTY(QFont FontDescription READ FontDescription WRITE setFontDescription)
    Q_PROPERTY(bool ShowBorder READ ShowBorder WRITE setShowBorder)
    Q_PROPERTY(QColor BorderColor READ BorderColor WRITE setBorderColor)
    Q_PROPERTY(bool RoundedCorners READ RoundedCorners WRITE setRoundedCorners)
    Q_PROPERTY(bool TitleOnCenter READ TitleOnCenter WRITE setTitleOnCenter)
    Q_PROPERTY(bool ShowArrow READ ShowArrow WRITE setShowArrow)
    Q_PROPERTY(QColor Color READ Color WRITE setColor)
public:
    explicit FlatButton(QWidget* parent = nullptr);
    FlatButton(const QString& caption, QWidget* parent = nullptr);

    const QString& Description() const { return description_; }
    void setDescription(const QString& value);
    const QColor& ColorNormal() const { return colorNormal_; }
    void setColorNormal(const QColor& value);
    const QColor& ColorHover() const { return colorHover_; }
    void setColorHover(const QColor& value) { colorHover_ = value; }
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& value);
    const ImageList* Images() const { return images_; }
    void setImages(const ImageList* value) { images_ = value; }
    int ImageIndex() const { return imageIndex_; }
    void setImageIndex(int value) { imageIndex_ = value; }
    bool ShowDescription() const { return showDescription_; }
    void setShowDescription(bool value);
    const QFont& FontDescription() const { return fontDescription_; }
    void setFontDescription(const QFont& value) { fontDescription_ = value; }
    bool ShowBorder() const { return showBorder_; }
    void setShowBorder(bool value);
    const QColor& BorderColor() const { return borderColor_; }
    void setBorderColor(const QColor& value);
    bool RoundedCorners() const { return roundedCorners_; }
    void setRoundedCorners(bool value);
    bool TitleOnCenter() const { return titleOnCenter_; }
    void setTitleOnCenter(bool value);
    bool ShowArrow() const { return showArrow_; }
    void setShowArrow(bool value);
    // Fills the corners outside a rounded face.
    const QColor& Color() const { return color_; }
    void setColor(const QColor& value);

    bool hovering() const { return hover_; }

    // The whole face as painted, with or without the hover colour.
    QImage renderToImage(bool hover) const;

    QSize sizeHint() const override { return {75, 32}; }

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

    QString description_;
    QColor colorNormal_;
    QColor colorHover_;
    QString caption_;
    const ImageList* images_ = nullptr;
    int imageIndex_ = -1;
    bool showDescription_ = false;
    QFont fontDescription_;
    bool showBorder_ = false;
    QColor borderColor_;
    bool roundedCorners_ = false;
    bool titleOnCenter_ = false;
    bool showArrow_ = false;
    QColor color_;
    bool hover_ = false;
    bool pressed_ = false;
};

} // namespace lumeno::controls
