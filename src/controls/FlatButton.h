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
    Q_PROPERTY(QString description READ description WRITE setDescription)
    Q_PROPERTY(QColor normalColor READ normalColor WRITE setNormalColor)
    Q_PROPERTY(QColor hoverColor READ hoverColor WRITE setHoverColor)
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(int imageIndex READ imageIndex WRITE setImageIndex)
    Q_PROPERTY(bool descriptionVisible READ isDescriptionVisible WRITE setDescriptionVisible)
    Q_PROPERTY(QFont descriptionFont READ descriptionFont WRITE setDescriptionFont)
    Q_PROPERTY(bool borderVisible READ isBorderVisible WRITE setBorderVisible)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(bool roundedCorners READ hasRoundedCorners WRITE setRoundedCorners)
    Q_PROPERTY(bool captionCentered READ isCaptionCentered WRITE setCaptionCentered)
    Q_PROPERTY(bool arrowVisible READ isArrowVisible WRITE setArrowVisible)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
public:
    // Starts 32 pixels high, with face and corner colour taken from the application palette.
    explicit FlatButton(QWidget* parent = nullptr);
    FlatButton(const QString& caption, QWidget* parent = nullptr);

    const QString& description() const { return description_; }
    void setDescription(const QString& value);
    const QColor& normalColor() const { return normalColor_; }
    void setNormalColor(const QColor& value);
    const QColor& hoverColor() const { return hoverColor_; }
    // Stored without asking for a repaint, so the new colour shows the next time the button is
    // painted; the setters for images, image index and description font work the same way.
    void setHoverColor(const QColor& value) { hoverColor_ = value; }
    const QString& caption() const { return caption_; }
    void setCaption(const QString& value);
    const ImageList* images() const { return images_; }
    // Null switches back to the layouts without an icon.
    void setImages(const ImageList* value) { images_ = value; }
    int imageIndex() const { return imageIndex_; }
    // Not checked against the list here; painting copes with an index outside it.
    void setImageIndex(int value) { imageIndex_ = value; }
    bool isDescriptionVisible() const { return descriptionVisible_; }
    void setDescriptionVisible(bool value);
    const QFont& descriptionFont() const { return descriptionFont_; }
    void setDescriptionFont(const QFont& value) { descriptionFont_ = value; }
    bool isBorderVisible() const { return borderVisible_; }
    void setBorderVisible(bool value);
    const QColor& borderColor() const { return borderColor_; }
    void setBorderColor(const QColor& value);
    bool hasRoundedCorners() const { return roundedCorners_; }
    void setRoundedCorners(bool value);
    bool isCaptionCentered() const { return captionCentered_; }
    void setCaptionCentered(bool value);
    bool isArrowVisible() const { return arrowVisible_; }
    void setArrowVisible(bool value);
    // Fills the corners outside a rounded face.
    const QColor& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const QColor& value);

    // True from the first mouse move over the button until the pointer leaves.
    bool hovering() const { return hover_; }

    // The whole face as painted, with or without the hover colour.
    QImage renderToImage(bool hover) const;

    // Where the caption's painted text ends, from the left edge: the button shows its whole
    // caption when this is at most its width.
    int captionExtent() const;

    // At least the designed 75 × 32, wider when the caption needs it (a longer language).
    QSize sizeHint() const override;

signals:
    // Emitted on release of the left button inside the face, not on press.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Defined in the source file, so only code there can use it.
    template <typename T> void change(T& field, const T& value);

    QString description_;
    QColor normalColor_;
    QColor hoverColor_;
    QString caption_;
    // Not owned and never deleted here.
    const ImageList* images_ = nullptr;
    // −1 stands for no image.
    int imageIndex_ = -1;
    bool descriptionVisible_ = false;
    // Starts as the application's default font, independent of the widget's own font.
    QFont descriptionFont_;
    bool borderVisible_ = false;
    QColor borderColor_;
    bool roundedCorners_ = false;
    bool captionCentered_ = false;
    bool arrowVisible_ = false;
    QColor backgroundColor_;
    bool hover_ = false;
    // A left press is waiting for its release.
    bool pressed_ = false;
};

} // namespace lumeno::controls
