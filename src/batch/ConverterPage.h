#pragma once

#include "BatchSettings.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace lumeno::controls {
class FlatButton;
class TitledPanel;
class ToggleSwitch;
} // namespace lumeno::controls

namespace lumeno::batch {

// The converter settings page: the resize choice and the text and picture watermarks. The font
// is stored the moment it is chosen; everything else when OK is pressed.
class ConverterPage : public QWidget {
    Q_OBJECT
public:
    explicit ConverterPage(QWidget* parent);

    // Fills the watermark controls; the style indicators are cleared first.
    void showWatermark(const WatermarkSettings& watermark);
    void setResize(const ResizeOptions& resize);
    void setKeepMetadata(bool keep);
    bool keepMetadata() const;

    // The resize choice as the controls hold it now.
    ResizeOptions resize() const;
    // What OK stores of the watermark, and the selected anchor (-1: none).
    WatermarkSettings watermark() const;
    int anchor() const;

    bool textWatermarkOn() const;
    bool pictureWatermarkOn() const;
    QString watermarkImage() const;
    // The colour the colour button shows, 0x00BBGGRR.
    int textColour() const { return textColour_; }

signals:
    void fontChosen(const TextWatermark& font);
    void okPressed();
    void backRequested();

private:
    QWidget* buildResizePanel();
    QWidget* buildWatermarkPanel();
    void chooseFont();
    void chooseColour();
    void chooseWatermarkImage();
    void setTextColour(int bgr);

    int textColour_ = TextWatermark().color;

    controls::TitledPanel* resizePanel_;
    QRadioButton* resizeWidthHeight_;
    QSpinBox* widthBox_;
    QSpinBox* heightBox_;
    QRadioButton* resizeLongSide_;
    QSpinBox* longSideBox_;
    QRadioButton* resizeShortSide_;
    QSpinBox* shortSideBox_;
    QRadioButton* resizePercent_;
    QSpinBox* percentWidthBox_;
    QSpinBox* percentHeightBox_;
    controls::ToggleSwitch* keepAspectSwitch_;
    controls::TitledPanel* metadataPanel_;
    controls::ToggleSwitch* keepMetadataSwitch_;

    controls::TitledPanel* watermarkPanel_;
    controls::ToggleSwitch* textWatermarkSwitch_;
    controls::TitledPanel* textWatermarkPanel_;
    QSpinBox* textXBox_;
    QSpinBox* textYBox_;
    QLabel* fontNameLabel_;
    QSpinBox* fontSizeBox_;
    controls::ToggleSwitch* boldIndicator_;
    controls::ToggleSwitch* italicIndicator_;
    controls::ToggleSwitch* underlineIndicator_;
    controls::FlatButton* fontButton_;
    controls::FlatButton* textColourButton_;
    QLineEdit* watermarkTextEdit_;
    controls::ToggleSwitch* imageWatermarkSwitch_;
    controls::TitledPanel* imageWatermarkPanel_;
    QSpinBox* imageXBox_;
    QSpinBox* imageYBox_;
    QRadioButton* anchorTopLeft_;
    QRadioButton* anchorBottomLeft_;
    QRadioButton* anchorTopRight_;
    QRadioButton* anchorBottomRight_;
    QRadioButton* anchorCentre_;
    QLineEdit* watermarkImageEdit_;
    controls::FlatButton* browseWatermarkImageButton_;

    controls::FlatButton* backButton_;
    controls::FlatButton* okButton_;
};

} // namespace lumeno::batch
