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
    void setTurnUprightLosslessly(bool on);
    bool turnUprightLosslessly() const;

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

    controls::TitledPanel* resizePanel_ = nullptr;
    QRadioButton* resizeWidthHeight_ = nullptr;
    QSpinBox* widthBox_ = nullptr;
    QSpinBox* heightBox_ = nullptr;
    QRadioButton* resizeLongSide_ = nullptr;
    QSpinBox* longSideBox_ = nullptr;
    QRadioButton* resizeShortSide_ = nullptr;
    QSpinBox* shortSideBox_ = nullptr;
    QRadioButton* resizePercent_ = nullptr;
    QSpinBox* percentWidthBox_ = nullptr;
    QSpinBox* percentHeightBox_ = nullptr;
    controls::ToggleSwitch* keepAspectSwitch_ = nullptr;
    controls::TitledPanel* metadataPanel_ = nullptr;
    controls::ToggleSwitch* keepMetadataSwitch_ = nullptr;
    controls::ToggleSwitch* turnUprightSwitch_ = nullptr;

    controls::TitledPanel* watermarkPanel_ = nullptr;
    controls::ToggleSwitch* textWatermarkSwitch_ = nullptr;
    controls::TitledPanel* textWatermarkPanel_ = nullptr;
    QSpinBox* textXBox_ = nullptr;
    QSpinBox* textYBox_ = nullptr;
    QLabel* fontNameLabel_ = nullptr;
    QSpinBox* fontSizeBox_ = nullptr;
    controls::ToggleSwitch* boldIndicator_ = nullptr;
    controls::ToggleSwitch* italicIndicator_ = nullptr;
    controls::ToggleSwitch* underlineIndicator_ = nullptr;
    controls::FlatButton* fontButton_ = nullptr;
    controls::FlatButton* textColourButton_ = nullptr;
    QLineEdit* watermarkTextEdit_ = nullptr;
    controls::ToggleSwitch* imageWatermarkSwitch_ = nullptr;
    controls::TitledPanel* imageWatermarkPanel_ = nullptr;
    QSpinBox* imageXBox_ = nullptr;
    QSpinBox* imageYBox_ = nullptr;
    QRadioButton* anchorTopLeft_ = nullptr;
    QRadioButton* anchorBottomLeft_ = nullptr;
    QRadioButton* anchorTopRight_ = nullptr;
    QRadioButton* anchorBottomRight_ = nullptr;
    QRadioButton* anchorCentre_ = nullptr;
    QLineEdit* watermarkImageEdit_ = nullptr;
    controls::FlatButton* browseWatermarkImageButton_ = nullptr;

    controls::FlatButton* backButton_ = nullptr;
    controls::FlatButton* okButton_ = nullptr;
};

} // namespace lumeno::batch
