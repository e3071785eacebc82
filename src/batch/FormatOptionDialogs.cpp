/*
 * Edits the per-format output options kept in the settings file. The base class builds the frame
 * and runs the cycle: showing calls load, OK calls store, saves and closes, and Cancel just
 * closes. Each format's dialog adds its controls in its constructor and maps them to keys of its
 * own section. FormatDialogs creates one dialog per class and picks the one that belongs to a
 * format caption.
 */
#include "FormatOptionDialogs.h"

#include "app/AppState.h"
#include "controls/TOKRButton.h"
#include "controls/TOKRPanel.h"
#include "controls/TOKRToogleButton.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace lumeno::batch {

// Builds the frame only. Derived constructors run afterwards and add their controls to body_, so
// it must be ready by then. Values can't be loaded here, because load is pure virtual and the
// controls don't exist yet; that waits until the dialog is shown.
TFormatOptionsDialog::TFormatOptionsDialog(const QString& caption, const QString& panelTitle, const QString& section,
                                           QWidget* parent)
    : QDialog(parent), section_(section) {
    setWindowTitle(caption);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* panel = new controls::TOKRPanel(this);
    panel->setCaption(panelTitle);
    panel->setShowBorder(true);
    panel->setObjectName(QStringLiteral("OKRPanel1"));
    body_ = panel;
    // Installs itself as the panel's layout. addLevel casts that layout to QVBoxLayout, so the
    // type here must stay in step with it.
    new QVBoxLayout(panel);
    layout->addWidget(panel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    OKRButton1 = new controls::TOKRButton(QStringLiteral("OK"), this);
    OKRButton1->setObjectName(QStringLiteral("OKRButton1"));
    OKRButton2 = new controls::TOKRButton(QStringLiteral("Cancel"), this);
    OKRButton2->setObjectName(QStringLiteral("OKRButton2"));
    for (controls::TOKRButton* b : {OKRButton1, OKRButton2}) {
        b->setTitleOnCenter(true);
        b->setMinimumSize(90, 32);
    }
    buttons->addWidget(OKRButton1);
    buttons->addWidget(OKRButton2);
    layout->addLayout(buttons);
    connect(OKRButton1, &controls::TOKRButton::OnClick, this, &TFormatOptionsDialog::OKRButton1Click);
    connect(OKRButton2, &controls::TOKRButton::OnClick, this, &TFormatOptionsDialog::OKRButton2Click);
}

// Worked out on every call, so a changed CFGFile is picked up the next time the dialog loads or
// stores, unless a file was set explicitly.
QString TFormatOptionsDialog::settingsFile() const {
    return settingsFile_.isEmpty() ? app::AppState::instance().CFGFile : settingsFile_;
}

// Loading on every show is what makes reuse work: edits left in the controls by a Cancel are
// replaced by the stored values before the dialog appears.
void TFormatOptionsDialog::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TFormatOptionsDialog::FormShow() {
    load(app::IniFile(settingsFile()));
}

// The settings are opened anew rather than kept from loading. Saving comes before accept, so code
// that reacts to the accepted dialog runs after the save call.
void TFormatOptionsDialog::OKRButton1Click() {
    app::IniFile cfg(settingsFile());
    store(cfg);
    cfg.save();
    accept();
}

// Writes nothing and leaves the edited values in the controls until the next FormShow.
void TFormatOptionsDialog::OKRButton2Click() {
    reject();
}

// Adds a labelled number row below the controls added so far, so the order of calls is the order
// on screen.
QSpinBox* TFormatOptionsDialog::addLevel(const QString& label, const char* name) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(label, body_));
    auto* spin = new QSpinBox(body_);
    spin->setObjectName(QString::fromLatin1(name));
    // The range has to come before the value: a new spin box stops at 99 and would cut 100 down.
    // It also limits loaded values, so a stored 5 shows as 20, and OK then writes 20.
    spin->setRange(20, 100);
    spin->setValue(100);
    row->addWidget(spin);
    // The cast is needed because addLayout belongs to the box layouts, not to QLayout.
    static_cast<QVBoxLayout*>(body_->layout())->addLayout(row);
    return spin;
}

controls::TOKRToogleButton* TFormatOptionsDialog::addToggle(const QString& caption, const char* name) {
    auto* toggle = new controls::TOKRToogleButton(body_);
    toggle->setCaption(caption);
    toggle->setMinimumSize(220, 30);
    toggle->setObjectName(QString::fromLatin1(name));
    body_->layout()->addWidget(toggle);
    return toggle;
}

TFrm_JPEG::TFrm_JPEG(QWidget* parent)
    : TFormatOptionsDialog(QStringLiteral("JPEG Settings"), QStringLiteral("JPEG Settings"),
                           QStringLiteral("Format_JPEG"), parent) {
    setObjectName(QStringLiteral("Frm_JPEG"));
    SpinEdit_CompressionLevel = addLevel(QStringLiteral("Compresion level"), "SpinEdit_CompressionLevel");
    TB_GrayScale = addToggle(QStringLiteral("Save as grayscale"), "TB_GrayScale");
    TB_Progressive = addToggle(QStringLiteral("Save as progressive"), "TB_Progressive");
}

// The defaults here apply to the display only; nothing reaches the file until OK.
void TFrm_JPEG::load(const app::IniFile& cfg) {
    SpinEdit_CompressionLevel->setValue(cfg.readInteger(section(), QStringLiteral("Compression_Level"), 100));
    TB_GrayScale->setChecked(cfg.readBool(section(), QStringLiteral("GrayScale"), false));
    TB_Progressive->setChecked(cfg.readBool(section(), QStringLiteral("Progressive"), false));
}

// Writes all three keys even if nothing was changed, so one OK turns the defaults into stored
// values. Key names must match those in load.
void TFrm_JPEG::store(app::IniFile& cfg) const {
    cfg.writeInteger(section(), QStringLiteral("Compression_Level"), SpinEdit_CompressionLevel->value());
    cfg.writeBool(section(), QStringLiteral("GrayScale"), TB_GrayScale->Checked());
    cfg.writeBool(section(), QStringLiteral("Progressive"), TB_Progressive->Checked());
}

TFrm_WEBP::TFrm_WEBP(QWidget* parent)
    : TFormatOptionsDialog(QStringLiteral("WEBP Settings"), QStringLiteral("WEBP Settings"),
                           QStringLiteral("Format_WEBP"), parent) {
    setObjectName(QStringLiteral("Frm_WEBP"));
    // The member names match those of the JPEG dialog, but here they stand for other settings: the
    // number is stored as Quality and the toggle as Lossless.
    SpinEdit_CompressionLevel = addLevel(QStringLiteral("Quality"), "SpinEdit_CompressionLevel");
    TB_GrayScale = addToggle(QStringLiteral("Lossless"), "TB_GrayScale");
}

void TFrm_WEBP::load(const app::IniFile& cfg) {
    SpinEdit_CompressionLevel->setValue(cfg.readInteger(section(), QStringLiteral("Quality"), 100));
    TB_GrayScale->setChecked(cfg.readBool(section(), QStringLiteral("Lossless"), false));
}

void TFrm_WEBP::store(app::IniFile& cfg) const {
    cfg.writeInteger(section(), QStringLiteral("Quality"), SpinEdit_CompressionLevel->value());
    cfg.writeBool(section(), QStringLiteral("Lossless"), TB_GrayScale->Checked());
}

TFrm_PNM::TFrm_PNM(QWidget* parent)
    : TFormatOptionsDialog(QStringLiteral("Frm_PNM"), QStringLiteral("PNM Settings"), QStringLiteral("Format_PNM"),
                           parent) {
    setObjectName(QStringLiteral("Frm_PNM"));
    TB_Binary = addToggle(QStringLiteral("ASCII / Binary"), "TB_Binary");
}

void TFrm_PNM::load(const app::IniFile& cfg) {
    // Unlike the other toggles, this one is on when its key is missing.
    TB_Binary->setChecked(cfg.readBool(section(), QStringLiteral("Binary"), true));
}

void TFrm_PNM::store(app::IniFile& cfg) const {
    cfg.writeBool(section(), QStringLiteral("Binary"), TB_Binary->Checked());
}

// The section passed in keeps JNG and MNG values apart, although both use the same key names.
TJpegDataOptionsDialog::TJpegDataOptionsDialog(const QString& caption, const QString& panelTitle,
                                               const QString& section, QWidget* parent)
    : TFormatOptionsDialog(caption, panelTitle, section, parent) {
    SpinEdit_CompressionLevel = addLevel(QStringLiteral("Compresion level"), "SpinEdit_CompressionLevel");
    TB_Progressive = addToggle(QStringLiteral("Save as progressive"), "TB_Progressive");
}

void TJpegDataOptionsDialog::load(const app::IniFile& cfg) {
    // The dialog shows 100 where the key is missing, though the encoder then uses 90.
    SpinEdit_CompressionLevel->setValue(cfg.readInteger(section(), QStringLiteral("Compression_Level"), 100));
    TB_Progressive->setChecked(cfg.readBool(section(), QStringLiteral("Progressive"), false));
}

// OK on an untouched dialog stores the level shown, so the key is no longer missing afterwards.
void TJpegDataOptionsDialog::store(app::IniFile& cfg) const {
    cfg.writeInteger(section(), QStringLiteral("Compression_Level"), SpinEdit_CompressionLevel->value());
    cfg.writeBool(section(), QStringLiteral("Progressive"), TB_Progressive->Checked());
}

// Supplies only titles, section and object name; the controls, load and store are inherited. The
// MNG dialog works the same way.
TFRM_JNG::TFRM_JNG(QWidget* parent)
    : TJpegDataOptionsDialog(QStringLiteral("FRM_JNG"), QStringLiteral("JNG Settings"), QStringLiteral("Format_JNG"),
                             parent) {
    setObjectName(QStringLiteral("FRM_JNG"));
}

TFRM_MNG::TFRM_MNG(QWidget* parent)
    : TJpegDataOptionsDialog(QStringLiteral("FRM_MNG"), QStringLiteral("MNG Settings"), QStringLiteral("Format_MNG"),
                             parent) {
    setObjectName(QStringLiteral("FRM_MNG"));
}

// With load and store empty, OK still opens and saves the settings file, but changes no key.
TFrm_Avif::TFrm_Avif(QWidget* parent)
    : TFormatOptionsDialog(QStringLiteral("AVIF Settings"), QStringLiteral("AVIF Settings"), QStringLiteral("Format_AVIF"),
                           parent) {
    setObjectName(QStringLiteral("Frm_Avif"));
    body()->layout()->addWidget(new QLabel(QStringLiteral("AVIF is written without options."), body()));
}

// The struct holds plain pointers: copies refer to the same dialogs, and destroying it deletes
// none. The parent deletes them; with a null parent that is left to the caller.
FormatDialogs FormatDialogs::create(QWidget* parent) {
    FormatDialogs d;
    d.jpeg = new TFrm_JPEG(parent);
    d.webp = new TFrm_WEBP(parent);
    d.pnm = new TFrm_PNM(parent);
    d.jng = new TFRM_JNG(parent);
    d.mng = new TFRM_MNG(parent);
    d.avif = new TFrm_Avif(parent);
    return d;
}

// Captions are compared exactly, including case: "Webp" finds its dialog, "WEBP" gives nullptr. A
// caption changed in the format list must be changed here too.
TFormatOptionsDialog* FormatDialogs::forBatchCaption(const QString& caption) const {
    if (caption == QLatin1String("JPG - JPEG")) {
        return jpeg;
    }
    if (caption == QLatin1String("Webp")) {
        return webp;
    }
    // The three pixmap formats share one dialog, and so one Binary setting.
    if (caption == QLatin1String("PPM - Portable Pixmap") || caption == QLatin1String("PBM - Portable Bitmap") ||
        caption == QLatin1String("PGM - Portable GrayMap")) {
        return pnm;
    }
    if (caption == QLatin1String("JNG - JPEG Network Graphics")) {
        return jng;
    }
    if (caption == QLatin1String("MNG - Multiple Network Graphics")) {
        return mng;
    }
    // AVIF captions end here as well, so callers must be ready for nullptr.
    return nullptr;
}

} // namespace lumeno::batch
