/*
 * Builds the batch converter's options form from three panels (resize, metadata, watermark) and
 * translates between its controls and the settings structs. Values come in through
 * showWatermark(), setResize() and the metadata setters, are edited in the widgets, and are read
 * back by the matching getters. The widgets are themselves the store; the exception is the text
 * colour, kept as an integer in textColour_. Nothing here reads or writes a settings file or
 * starts a conversion: the Back and OK buttons just emit signals. A font picked in the dialog
 * leaves by the fontChosen signal, because watermark() does not carry the font's name or style.
 */
#include "ConverterPage.h"

#include "ControlMaking.h"
#include "SidePanel.h"
#include "Watermark.h"
#include "controls/BgrColor.h"
#include "core/Dialogs.h"

#include <QFileInfo>
#include <QFontInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace lumeno::batch {

// Creates every control before making the connections, since connect() needs the button pointers
// that the build functions fill in. Until a setter is called the form shows the defaults set
// during building, with no picture anchor selected.
ConverterPage::ConverterPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("converterPage"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildResizePanel());
    // panel() hands back the new panel's layout through its last argument, so the pointer starts
    // null and may be used only after that call.
    QVBoxLayout* metadata = nullptr;
    metadataPanel_ = panel(this, "metadataPanel", QStringLiteral("Metadata"), metadata);
    keepMetadataSwitch_ = toggle(metadataPanel_, "keepMetadataSwitch",
                                 QStringLiteral("Keep metadata (EXIF, XMP, IPTC, colour profile)"));
    keepMetadataSwitch_->setChecked(true);
    metadata->addWidget(keepMetadataSwitch_);
    turnUprightSwitch_ = toggle(metadataPanel_, "turnUprightSwitch", tr("Turn upright losslessly"));
    turnUprightSwitch_->setToolTip(
        tr("JPEG photos saved as JPEG at their own size (a new size as percentage "
           "of 100 × 100) and without watermark are turned as their EXIF orientation "
           "says without re-encoding them"));
    metadata->addWidget(turnUprightSwitch_);
    layout->addWidget(metadataPanel_);
    layout->addWidget(buildWatermarkPanel());
    // The stretch takes up spare height, which keeps the panels together at the top and the button
    // row at the bottom.
    layout->addStretch();

    auto* bottom = new QHBoxLayout;
    backButton_ = button(this, "converterBackButton", QStringLiteral("Back"), kFileListPageTag);
    okButton_ = button(this, "converterOkButton", QStringLiteral("OK"));
    bottom->addWidget(backButton_);
    bottom->addStretch();
    bottom->addWidget(okButton_);
    layout->addLayout(bottom);

    connect(backButton_, &controls::FlatButton::clicked, this, &ConverterPage::backRequested);
    connect(okButton_, &controls::FlatButton::clicked, this, &ConverterPage::okPressed);
    // Passing this as the context object ties each lambda to the page's lifetime, so it cannot run
    // on a destroyed page.
    connect(fontButton_, &controls::FlatButton::clicked, this, [this] { chooseFont(); });
    connect(textColourButton_, &controls::FlatButton::clicked, this, [this] { chooseColour(); });
    connect(browseWatermarkImageButton_, &controls::FlatButton::clicked, this,
            [this] { chooseWatermarkImage(); });
}

// Lays the four ways of sizing out as grid rows, one radio button per row with its number boxes
// beside it. All the boxes stay enabled whichever row is selected, and none recalculates another:
// the aspect switch is merely passed on in ResizeOptions.
QWidget* ConverterPage::buildResizePanel() {
    QGridLayout* resize = nullptr;
    resizePanel_ = panel(this, "resizePanel", QStringLiteral("Resize"), resize);
    // The radio buttons share resizePanel_ as parent, and Qt makes sibling radio buttons
    // exclusive. Giving one a different parent would let two modes be selected at once.
    auto option = [&](const char* name, const QString& caption) {
        return named(new QRadioButton(caption, resizePanel_), name);
    };
    resizeWidthHeight_ = option("resizeWidthHeight", QStringLiteral("Set width and height"));
    // Selecting one here means a mode is chosen from the start, so resize() gives 1 to 4 rather
    // than 0.
    resizeWidthHeight_->setChecked(true);
    widthBox_ = spin(resizePanel_, "widthBox", 0, 100000, 100);
    heightBox_ = spin(resizePanel_, "heightBox", 0, 100000, 100);
    resizeLongSide_ = option("resizeLongSide", QStringLiteral("Set long side to"));
    longSideBox_ = spin(resizePanel_, "longSideBox", 0, 100000, 100);
    resizeShortSide_ = option("resizeShortSide", QStringLiteral("Set short side to"));
    shortSideBox_ = spin(resizePanel_, "shortSideBox", 0, 100000, 100);
    resizePercent_ = option("resizePercent", QStringLiteral("Set new size as percentage"));
    // Percentages stop at 100, so this mode can shrink or keep a picture but not enlarge it; a
    // stored 150 would be shown, and read back, as 100.
    percentWidthBox_ = spin(resizePanel_, "percentWidthBox", 0, 100, 100);
    percentHeightBox_ = spin(resizePanel_, "percentHeightBox", 0, 100, 100);
    keepAspectSwitch_ = toggle(resizePanel_, "keepAspectSwitch", QStringLiteral("Preserve aspect ratio"));
    resize->addWidget(resizeWidthHeight_, 0, 0);
    resize->addWidget(new QLabel(QStringLiteral("Width"), resizePanel_), 0, 1);
    resize->addWidget(widthBox_, 0, 2);
    resize->addWidget(new QLabel(QStringLiteral("Height"), resizePanel_), 0, 3);
    resize->addWidget(heightBox_, 0, 4);
    resize->addWidget(resizeLongSide_, 1, 0);
    resize->addWidget(longSideBox_, 1, 2);
    resize->addWidget(resizeShortSide_, 2, 0);
    resize->addWidget(shortSideBox_, 2, 2);
    resize->addWidget(resizePercent_, 3, 0);
    resize->addWidget(new QLabel(QStringLiteral("Width"), resizePanel_), 3, 1);
    resize->addWidget(percentWidthBox_, 3, 2);
    resize->addWidget(new QLabel(QStringLiteral("Height"), resizePanel_), 3, 3);
    resize->addWidget(percentHeightBox_, 3, 4);
    resize->addWidget(keepAspectSwitch_, 4, 0);
    return resizePanel_;
}

// Builds the text and picture halves, each a switch followed by its own nested panel. The switches
// do not enable or hide the panels, so details can be edited while a watermark is off.
QWidget* ConverterPage::buildWatermarkPanel() {
    QVBoxLayout* mark = nullptr;
    watermarkPanel_ = panel(this, "watermarkPanel", QStringLiteral("Watermark"), mark);
    textWatermarkSwitch_ = toggle(watermarkPanel_, "textWatermarkSwitch", QStringLiteral("Text"));
    mark->addWidget(textWatermarkSwitch_);
    QGridLayout* text = nullptr;
    textWatermarkPanel_ = panel(watermarkPanel_, "textWatermarkPanel", QStringLiteral("Text"), text);
    // The boxes take the ranges the settings are read in, so what they show is what a run draws.
    const TextWatermark defaults;
    textXBox_ = spin(textWatermarkPanel_, "textXBox", 0, kMostTextPosition, defaults.x);
    textYBox_ = spin(textWatermarkPanel_, "textYBox", 0, kMostTextPosition, defaults.y);
    fontNameLabel_ = named(new QLabel(defaults.fontName, textWatermarkPanel_), "fontNameLabel");
    fontSizeBox_ = spin(textWatermarkPanel_, "fontSizeBox", kLeastFontSize, kMostFontSize, defaults.size);
    boldIndicator_ = toggle(textWatermarkPanel_, "boldIndicator", QStringLiteral("Bold"));
    italicIndicator_ = toggle(textWatermarkPanel_, "italicIndicator", QStringLiteral("Italic"));
    underlineIndicator_ = toggle(textWatermarkPanel_, "underlineIndicator", QStringLiteral("Underline"));
    // These toggles display the chosen font's style and are disabled so that a click cannot change
    // them; they follow showWatermark() and chooseFont().
    for (controls::ToggleSwitch* indicator : {boldIndicator_, italicIndicator_, underlineIndicator_}) {
        indicator->setEnabled(false);
    }
    // Though hidden, this toggle still holds the underline state, which chooseFont() reads to
    // prepare the dialog. Removing it would lose that state.
    underlineIndicator_->hide();
    fontButton_ = button(textWatermarkPanel_, "fontButton", QStringLiteral("Font"));
    textColourButton_ = button(textWatermarkPanel_, "textColourButton", QStringLiteral("Color"));
    watermarkTextEdit_ =
        named(new QLineEdit(kDefaultWatermarkText, textWatermarkPanel_), "watermarkTextEdit");
    text->addWidget(new QLabel(QStringLiteral("Position"), textWatermarkPanel_), 0, 0);
    text->addWidget(new QLabel(QStringLiteral("x"), textWatermarkPanel_), 0, 1);
    text->addWidget(textXBox_, 0, 2);
    text->addWidget(new QLabel(QStringLiteral("y"), textWatermarkPanel_), 0, 3);
    text->addWidget(textYBox_, 0, 4);
    text->addWidget(fontNameLabel_, 1, 0);
    text->addWidget(fontSizeBox_, 1, 2);
    text->addWidget(boldIndicator_, 1, 3);
    text->addWidget(italicIndicator_, 1, 4);
    text->addWidget(underlineIndicator_, 1, 5);
    text->addWidget(fontButton_, 2, 0);
    text->addWidget(textColourButton_, 2, 2);
    text->addWidget(new QLabel(QStringLiteral("Text:"), textWatermarkPanel_), 3, 0);
    text->addWidget(watermarkTextEdit_, 3, 1, 1, 5);
    mark->addWidget(textWatermarkPanel_);

    imageWatermarkSwitch_ = toggle(watermarkPanel_, "imageWatermarkSwitch", QStringLiteral("Image"));
    mark->addWidget(imageWatermarkSwitch_);
    QGridLayout* image = nullptr;
    imageWatermarkPanel_ = panel(watermarkPanel_, "imageWatermarkPanel", QStringLiteral("Image"), image);
    const PictureWatermarkPlacement placement;
    // Picture offsets may be negative, unlike the text position, whose boxes start at 0.
    imageXBox_ =
        spin(imageWatermarkPanel_, "imageXBox", -kMostPictureOffset, kMostPictureOffset, placement.x);
    imageYBox_ =
        spin(imageWatermarkPanel_, "imageYBox", -kMostPictureOffset, kMostPictureOffset, placement.y);
    // The anchors form an exclusive group of their own because their parent is
    // imageWatermarkPanel_. None is checked here, so anchor() gives -1 until showWatermark() or
    // the user selects one.
    auto anchor = [&](const char* name, const QString& caption) {
        return named(new QRadioButton(caption, imageWatermarkPanel_), name);
    };
    anchorTopLeft_ = anchor("anchorTopLeft", QStringLiteral("Top Left"));
    anchorBottomLeft_ = anchor("anchorBottomLeft", QStringLiteral("Bottom Left"));
    anchorTopRight_ = anchor("anchorTopRight", QStringLiteral("Top Right"));
    anchorBottomRight_ = anchor("anchorBottomRight", QStringLiteral("Bottom Right"));
    anchorCentre_ = anchor("anchorCentre", QStringLiteral("Center"));
    watermarkImageEdit_ = named(new QLineEdit(imageWatermarkPanel_), "watermarkImageEdit");
    browseWatermarkImageButton_ =
        button(imageWatermarkPanel_, "browseWatermarkImageButton", QStringLiteral("..."));
    image->addWidget(new QLabel(QStringLiteral("Position"), imageWatermarkPanel_), 0, 0);
    image->addWidget(new QLabel(QStringLiteral("x"), imageWatermarkPanel_), 0, 1);
    image->addWidget(imageXBox_, 0, 2);
    image->addWidget(new QLabel(QStringLiteral("y"), imageWatermarkPanel_), 0, 3);
    image->addWidget(imageYBox_, 0, 4);
    image->addWidget(anchorTopLeft_, 1, 0);
    image->addWidget(anchorTopRight_, 1, 2);
    image->addWidget(anchorCentre_, 2, 1);
    image->addWidget(anchorBottomLeft_, 3, 0);
    image->addWidget(anchorBottomRight_, 3, 2);
    image->addWidget(new QLabel(QStringLiteral("Path"), imageWatermarkPanel_), 4, 0);
    image->addWidget(watermarkImageEdit_, 4, 1, 1, 4);
    image->addWidget(browseWatermarkImageButton_, 4, 5);
    mark->addWidget(imageWatermarkPanel_);
    return watermarkPanel_;
}

// Fills the whole watermark panel from the settings. Numbers outside a box's range are pulled to
// its nearest limit, so watermark() may return a different number from the one given here. Does
// not emit fontChosen.
void ConverterPage::showWatermark(const WatermarkSettings& w) {
    boldIndicator_->setChecked(false);
    italicIndicator_->setChecked(false);
    underlineIndicator_->setChecked(false);
    fontNameLabel_->setText(w.text.fontName);
    fontSizeBox_->setValue(w.text.size);
    setTextColour(w.text.color);
    boldIndicator_->setChecked(w.text.bold);
    italicIndicator_->setChecked(w.text.italic);
    underlineIndicator_->setChecked(w.text.underline);
    textXBox_->setValue(w.text.x);
    textYBox_->setValue(w.text.y);
    textWatermarkSwitch_->setChecked(w.textEnabled);
    imageWatermarkSwitch_->setChecked(w.imageEnabled);
    watermarkImageEdit_->setText(w.imagePath);
    imageXBox_->setValue(w.picture.x);
    imageYBox_->setValue(w.picture.y);
    watermarkTextEdit_->setText(w.text.text);
    // The position in this array is the stored anchor number: 0 top left, 1 bottom left, 2 centre,
    // 3 top right, 4 bottom right. It differs from the order in which the buttons are created and
    // must stay the same as the array in anchor().
    QRadioButton* anchors[] = {anchorTopLeft_, anchorBottomLeft_, anchorCentre_, anchorTopRight_,
                               anchorBottomRight_};
    // Clamping keeps a bad stored number inside the array: 7 selects bottom right, and -1, which
    // anchor() gives for no selection, selects top left.
    anchors[std::clamp(w.picture.anchor, 0, 4)]->setChecked(true);
}

void ConverterPage::setResize(const ResizeOptions& resize) {
    // Modes count from 1, so the null entry at index 0 lets the mode serve directly as the index;
    // the check below keeps that entry from being dereferenced.
    QRadioButton* const options[] = {nullptr, resizeWidthHeight_, resizeLongSide_, resizeShortSide_,
                                     resizePercent_};
    // With a mode outside 1 to 4 the current selection stays as it was, while the sizes below are
    // still applied.
    if (resize.mode >= 1 && resize.mode <= 4) {
        options[resize.mode]->setChecked(true);
    }
    widthBox_->setValue(resize.width);
    heightBox_->setValue(resize.height);
    longSideBox_->setValue(resize.longSide);
    shortSideBox_->setValue(resize.shortSide);
    percentWidthBox_->setValue(resize.percentWidth);
    percentHeightBox_->setValue(resize.percentHeight);
    keepAspectSwitch_->setChecked(resize.keepAspect);
}

void ConverterPage::setKeepMetadata(bool keep) {
    keepMetadataSwitch_->setChecked(keep);
}

bool ConverterPage::keepMetadata() const {
    return keepMetadataSwitch_->isChecked();
}

void ConverterPage::setTurnUprightLosslessly(bool on) {
    turnUprightSwitch_->setChecked(on);
}

bool ConverterPage::turnUprightLosslessly() const {
    return turnUprightSwitch_->isChecked();
}

// Returns the numbers of all the modes, not just the selected one, so the values of unselected
// rows survive a round trip through setResize().
ResizeOptions ConverterPage::resize() const {
    ResizeOptions r;
    // The numbers mirror the array in setResize(): with the long side button checked the mode is
    // 2, which selects the same button when passed back.
    r.mode = resizeWidthHeight_->isChecked() ? 1
             : resizeLongSide_->isChecked()  ? 2
             : resizeShortSide_->isChecked() ? 3
             : resizePercent_->isChecked()   ? 4
                                             : 0;
    r.width = widthBox_->value();
    r.height = heightBox_->value();
    r.longSide = longSideBox_->value();
    r.shortSide = shortSideBox_->value();
    r.percentWidth = percentWidthBox_->value();
    r.percentHeight = percentHeightBox_->value();
    r.keepAspect = keepAspectSwitch_->isChecked();
    return r;
}

// Leaves the font name, bold, italic, underline and picture anchor at the struct's defaults. Take
// the anchor from anchor() and the font from fontChosen; storing this result whole would overwrite
// those values with defaults.
WatermarkSettings ConverterPage::watermark() const {
    WatermarkSettings w;
    w.text.size = fontSizeBox_->value();
    w.text.text = watermarkTextEdit_->text();
    w.textEnabled = textWatermarkSwitch_->isChecked();
    w.text.color = textColour_;
    w.text.x = textXBox_->value();
    w.text.y = textYBox_->value();
    w.imageEnabled = imageWatermarkSwitch_->isChecked();
    w.imagePath = watermarkImageEdit_->text();
    w.picture.x = imageXBox_->value();
    w.picture.y = imageYBox_->value();
    return w;
}

// Returns the selected anchor's number in the order showWatermark() uses, or -1 when none is
// selected. Check for -1 before using the result as an index.
int ConverterPage::anchor() const {
    const QRadioButton* anchors[] = {anchorTopLeft_, anchorBottomLeft_, anchorCentre_, anchorTopRight_,
                                     anchorBottomRight_};
    int anchor = -1;
    for (int i = 0; i < 5; ++i) {
        if (anchors[i]->isChecked()) {
            anchor = i;
        }
    }
    return anchor;
}

bool ConverterPage::textWatermarkOn() const {
    return textWatermarkSwitch_->isChecked();
}

bool ConverterPage::pictureWatermarkOn() const {
    return imageWatermarkSwitch_->isChecked();
}

QString ConverterPage::watermarkImage() const {
    return watermarkImageEdit_->text();
}

// Opens the font dialog on the font now shown, then updates the label, size box and style toggles
// and emits fontChosen. Cancelling changes nothing and emits nothing.
void ConverterPage::chooseFont() {
    // The name "default", in any letter case, stands for the application's font and is not looked
    // up as a family.
    QFont initial = fontNameLabel_->text().compare(QLatin1String("default"), Qt::CaseInsensitive) == 0
                        ? QGuiApplication::font()
                        : QFont(fontNameLabel_->text());
    // QFont accepts only point sizes above zero, hence the lower limit of 1.
    initial.setPointSize(std::max(1, fontSizeBox_->value()));
    initial.setBold(boldIndicator_->isChecked());
    initial.setItalic(italicIndicator_->isChecked());
    initial.setUnderline(underlineIndicator_->isChecked());
    const std::optional<QFont> chosen = core::Dialogs::current().chooseFont(window(), initial);
    if (!chosen) {
        return;
    }
    // Only the name, size and three style flags are filled in below. The text, position and colour
    // in the emitted value are defaults, so a receiver should take just the font fields from it.
    TextWatermark font;
    const QString family = chosen->family();
    if (!family.isEmpty() && family.compare(QLatin1String("default"), Qt::CaseInsensitive) != 0) {
        font.fontName = family;
    } else {
        // The face the system resolved for the chosen font.
        font.fontName = QFontInfo(*chosen).family();
    }
    fontNameLabel_->setText(font.fontName);
    // 96 dots per inch stands in when there is no primary screen to ask.
    const double ppi =
        QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->logicalDotsPerInchY() : 96;
    // A QFont holds its size in points or in pixels and reports -1 for the other. Both are passed
    // on, with a missing point size turned into 0.
    font.size =
        fontSizeFromDialog(chosen->pointSize() > 0 ? chosen->pointSize() : 0, chosen->pixelSize(), ppi);
    fontSizeBox_->setValue(font.size);
    font.bold = chosen->bold();
    font.italic = chosen->italic();
    font.underline = chosen->underline();
    boldIndicator_->setChecked(font.bold);
    italicIndicator_->setChecked(font.italic);
    underlineIndicator_->setChecked(font.underline);
    emit fontChosen(font);
}

// Keeps the stored number and the button's look in step, so change the colour through here rather
// than by assigning textColour_, which watermark() returns.
void ConverterPage::setTextColour(int bgr) {
    textColour_ = bgr;
    const QColor c = controls::fromBgr(static_cast<quint32>(bgr));
    // The button shows the chosen colour, its caption in black or white to stay readable.
    textColourButton_->setNormalColor(c);
    // Using the same colour for hovering keeps the chosen colour visible while the pointer is over
    // the button.
    textColourButton_->setHoverColor(c);
    QPalette caption = textColourButton_->palette();
    // Lightness runs from 0 to 255. White (255) gets a black caption and black (0) a white one; a
    // grey of exactly 128 is not above the limit and gets white.
    caption.setColor(QPalette::WindowText, c.lightness() > 128 ? Qt::black : Qt::white);
    textColourButton_->setPalette(caption);
}

void ConverterPage::chooseColour() {
    const std::optional<QColor> chosen =
        core::Dialogs::current().chooseColor(window(), controls::fromBgr(static_cast<quint32>(textColour_)));
    // A cancelled dialog or an invalid colour leaves the present colour in place.
    if (chosen && chosen->isValid()) {
        setTextColour(bgrFromColor(*chosen));
    }
}

// Starts the dialog in the folder of the path now in the edit box and puts the chosen file's path
// there. The file is not opened or checked at this point.
void ConverterPage::chooseWatermarkImage() {
    // Names the filter to preselect, so its text has to match the PNG entry in the filter list
    // below exactly.
    QString selected = QStringLiteral("Portable Network Graphics (*.png)");
    const QString file = core::Dialogs::current().openFileName(
        window(), QStringLiteral("Open"), QFileInfo(watermarkImageEdit_->text()).path(),
        QStringLiteral("Bitmap Files (*.bmp);;JPEG Files (*.jpeg *.jpg *.jpe *.jfif);;"
                       "Tagged Image File Format Files (*.tif *.tiff);;Portable Network Graphics (*.png)"),
        &selected);
    // An empty name means no file was chosen, and the path already entered is kept.
    if (!file.isEmpty()) {
        watermarkImageEdit_->setText(file);
    }
}

} // namespace lumeno::batch
