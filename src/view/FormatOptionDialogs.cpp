/*
 * Builds the option dialogs of the output formats and moves their values between the controls and
 * the settings file. The base dialog makes the frame, an empty panel and the two buttons; a
 * derived constructor then adds its rows to that panel. On show, loadSettings() opens the file and
 * hands it to the derived load(); on OK, accept() hands a file object to the derived store(),
 * saves it and closes. FormatDialogs creates one dialog of each kind, gives them the same settings
 * file and finds the one for an output format by its section name.
 */
#include "FormatOptionDialogs.h"

#include "controls/DarkLook.h"
#include "controls/FlatButton.h"
#include "controls/TitledPanel.h"
#include "controls/ToggleSwitch.h"
#include "core/ErrorReport.h"
#include "imaging/OutputFormats.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace lumeno::view {

// No values are read here: load() is still pure virtual while this constructor runs, and the
// controls it fills are added afterwards by the derived one. The first show fills them.
FormatOptionsDialog::FormatOptionsDialog(const QString& caption, const QString& panelTitle,
                                         const QString& section, QWidget* parent)
    : QDialog(parent), section_(section) {
    setWindowTitle(caption);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* panel = new controls::TitledPanel(this);
    panel->setCaption(panelTitle);
    panel->setBorderVisible(true);
    panel->setObjectName(QStringLiteral("optionsPanel"));
    body_ = panel;
    // The layout installs itself on the panel. addLevel() and addToggle() reach it through
    // body_->layout(), so it must exist before a derived constructor adds its first row.
    new QVBoxLayout(panel);
    layout->addWidget(panel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    okButton_ = new controls::FlatButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("okButton"));
    cancelButton_ = new controls::FlatButton(tr("Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    for (controls::FlatButton* b : {okButton_, cancelButton_}) {
        controls::applyDarkCommandLook(b);
        b->setMinimumSize(90, 32);
    }
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    layout->addLayout(buttons);
    // accept() is virtual, so the click runs the override below, which writes before it closes.
    // reject() is QDialog's own and writes nothing.
    connect(okButton_, &controls::FlatButton::clicked, this, &FormatOptionsDialog::accept);
    connect(cancelButton_, &controls::FlatButton::clicked, this, &FormatOptionsDialog::reject);
}

// Loading comes first, so the controls hold the file's values before the base class handles the
// event. As this happens on every show, values changed and then cancelled are gone the next time
// the dialog opens.
void FormatOptionsDialog::showEvent(QShowEvent* event) {
    loadSettings();
    QDialog::showEvent(event);
}

void FormatOptionsDialog::loadSettings() {
    load(core::IniFile(settingsFile()));
}

void FormatOptionsDialog::accept() {
    // A settings file that cannot be written is reported and the dialog stays open.
    if (core::reportFailures([this] {
            // The file is opened anew rather than kept from loadSettings(), so the keys are set on
            // what it holds at the time of OK. store() only sets this dialog's keys; save() has to
            // follow it.
            core::IniFile cfg(settingsFile());
            store(cfg);
            cfg.save();
        })) {
        QDialog::accept();
    }
}

// Adds a labelled spin box as a new row at the bottom of the panel. The panel owns it, so derived
// dialogs keep a plain pointer to it. `name` becomes the object name and is read as Latin-1.
QSpinBox* FormatOptionsDialog::addLevel(const QString& label, const char* name) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(label, body_));
    auto* spin = new QSpinBox(body_);
    spin->setObjectName(QString::fromLatin1(name));
    // QSpinBox clamps to its range: a stored 5 shows as 20 and a stored 150 as 100, and OK then
    // writes the clamped number. A dialog with another scale sets its own range afterwards.
    spin->setRange(20, 100);
    spin->setValue(100);
    row->addWidget(spin);
    // QLayout itself has no addLayout(), hence the cast. It holds because the constructor gives
    // the panel a QVBoxLayout; the two must be changed together.
    static_cast<QVBoxLayout*>(body_->layout())->addLayout(row);
    return spin;
}

// Rows stand in the order of the addLevel() and addToggle() calls, so the calls in a derived
// constructor are the panel from top to bottom.
controls::ToggleSwitch* FormatOptionsDialog::addToggle(const QString& caption, const char* name) {
    auto* toggle = new controls::ToggleSwitch(body_);
    toggle->setCaption(caption);
    toggle->setMinimumSize(220, 30);
    toggle->setObjectName(QString::fromLatin1(name));
    body_->layout()->addWidget(toggle);
    return toggle;
}

JpegOptionsDialog::JpegOptionsDialog(QWidget* parent)
    : FormatOptionsDialog(tr("JPEG Settings"), tr("JPEG Settings"), QStringLiteral("Format_JPEG"), parent) {
    setObjectName(QStringLiteral("jpegOptionsDialog"));
    compressionLevelBox_ = addLevel(tr("Compresion level"), "compressionLevelBox");
    grayScaleSwitch_ = addToggle(tr("Save as grayscale"), "grayScaleSwitch");
    progressiveSwitch_ = addToggle(tr("Save as progressive"), "progressiveSwitch");
}

// Section and key names must match those in store(), or a saved value would not come back at the
// next show.
void JpegOptionsDialog::load(const core::IniFile& cfg) {
    compressionLevelBox_->setValue(cfg.readInteger(section(), QStringLiteral("Compression_Level"), 100));
    grayScaleSwitch_->setChecked(cfg.readBool(section(), QStringLiteral("GrayScale"), false));
    progressiveSwitch_->setChecked(cfg.readBool(section(), QStringLiteral("Progressive"), false));
}

void JpegOptionsDialog::store(core::IniFile& cfg) const {
    cfg.writeInteger(section(), QStringLiteral("Compression_Level"), compressionLevelBox_->value());
    cfg.writeBool(section(), QStringLiteral("GrayScale"), grayScaleSwitch_->isChecked());
    cfg.writeBool(section(), QStringLiteral("Progressive"), progressiveSwitch_->isChecked());
}

// The default is kept in a member because load() needs it at every show, not only now: WebP passes
// 100, JPEG XL 90.
QualityOptionsDialog::QualityOptionsDialog(const QString& caption, const QString& panelTitle,
                                           const QString& section, int defaultQuality, QWidget* parent)
    : FormatOptionsDialog(caption, panelTitle, section, parent), defaultQuality_(defaultQuality) {
    qualityBox_ = addLevel(tr("Quality"), "qualityBox");
    losslessSwitch_ = addToggle(tr("Lossless"), "losslessSwitch");
}

void QualityOptionsDialog::load(const core::IniFile& cfg) {
    qualityBox_->setValue(cfg.readInteger(section(), QStringLiteral("Quality"), defaultQuality_));
    losslessSwitch_->setChecked(cfg.readBool(section(), QStringLiteral("Lossless"), false));
}

// The quality is written even with lossless on, so the number is still there when lossless is
// switched off later.
void QualityOptionsDialog::store(core::IniFile& cfg) const {
    cfg.writeInteger(section(), QStringLiteral("Quality"), qualityBox_->value());
    cfg.writeBool(section(), QStringLiteral("Lossless"), losslessSwitch_->isChecked());
}

WebpOptionsDialog::WebpOptionsDialog(QWidget* parent)
    : QualityOptionsDialog(tr("WEBP Settings"), tr("WEBP Settings"), QStringLiteral("Format_WEBP"), 100,
                           parent) {
    setObjectName(QStringLiteral("webpOptionsDialog"));
}

PnmOptionsDialog::PnmOptionsDialog(QWidget* parent)
    : FormatOptionsDialog(QStringLiteral("Frm_PNM"), tr("PNM Settings"), QStringLiteral("Format_PNM"),
                          parent) {
    setObjectName(QStringLiteral("pnmOptionsDialog"));
    binarySwitch_ = addToggle(tr("ASCII / Binary"), "binarySwitch");
}

// A missing key counts as binary, so a settings file without this section shows the switch on.
void PnmOptionsDialog::load(const core::IniFile& cfg) {
    binarySwitch_->setChecked(cfg.readBool(section(), QStringLiteral("Binary"), true));
}

void PnmOptionsDialog::store(core::IniFile& cfg) const {
    cfg.writeBool(section(), QStringLiteral("Binary"), binarySwitch_->isChecked());
}

// The section passed in keeps the JNG and MNG values apart, though both dialogs use the same keys.
JpegDataOptionsDialog::JpegDataOptionsDialog(const QString& caption, const QString& panelTitle,
                                             const QString& section, QWidget* parent)
    : FormatOptionsDialog(caption, panelTitle, section, parent) {
    compressionLevelBox_ = addLevel(tr("Compresion level"), "compressionLevelBox");
    progressiveSwitch_ = addToggle(tr("Save as progressive"), "progressiveSwitch");
}

void JpegDataOptionsDialog::load(const core::IniFile& cfg) {
    // The dialog shows 100 where the key is missing, though the encoder then uses 90.
    compressionLevelBox_->setValue(cfg.readInteger(section(), QStringLiteral("Compression_Level"), 100));
    progressiveSwitch_->setChecked(cfg.readBool(section(), QStringLiteral("Progressive"), false));
}

void JpegDataOptionsDialog::store(core::IniFile& cfg) const {
    cfg.writeInteger(section(), QStringLiteral("Compression_Level"), compressionLevelBox_->value());
    cfg.writeBool(section(), QStringLiteral("Progressive"), progressiveSwitch_->isChecked());
}

JngOptionsDialog::JngOptionsDialog(QWidget* parent)
    : JpegDataOptionsDialog(QStringLiteral("FRM_JNG"), tr("JNG Settings"), QStringLiteral("Format_JNG"),
                            parent) {
    setObjectName(QStringLiteral("jngOptionsDialog"));
}

MngOptionsDialog::MngOptionsDialog(QWidget* parent)
    : JpegDataOptionsDialog(QStringLiteral("FRM_MNG"), tr("MNG Settings"), QStringLiteral("Format_MNG"),
                            parent) {
    setObjectName(QStringLiteral("mngOptionsDialog"));
}

JxlOptionsDialog::JxlOptionsDialog(QWidget* parent)
    : QualityOptionsDialog(tr("JPEG XL Settings"), tr("JPEG XL Settings"), QStringLiteral("Format_JXL"), 90,
                           parent) {
    setObjectName(QStringLiteral("jxlOptionsDialog"));
    // Widens the range of 20 to 100 set by addLevel(), so a stored quality of 5 shows as 5. It has
    // to be done before load() sets the value, which would otherwise be clamped to 20.
    qualityBox_->setRange(1, 100);
    // Lossless keeps every pixel; the quality does not apply then. The switch tells of a click
    // before it flips, so its state here is the one being left.
    connect(losslessSwitch_, &controls::ToggleSwitch::clicked, qualityBox_,
            [this] { qualityBox_->setEnabled(losslessSwitch_->isChecked()); });
}

// The switch is set from the file here and not by a click, so the quality box is brought in line
// explicitly. The switch already has its new state at this point, hence the negation that the
// click handler does without.
void JxlOptionsDialog::load(const core::IniFile& cfg) {
    QualityOptionsDialog::load(cfg);
    qualityBox_->setEnabled(!losslessSwitch_->isChecked());
}

AvifOptionsDialog::AvifOptionsDialog(QWidget* parent)
    : FormatOptionsDialog(tr("AVIF Settings"), tr("AVIF Settings"), QStringLiteral("Format_AVIF"), parent) {
    setObjectName(QStringLiteral("avifOptionsDialog"));
    body()->layout()->addWidget(new QLabel(tr("AVIF is written without options."), body()));
}

// The dialogs belong to `parent`. FormatDialogs holds plain pointers, so a copy refers to the same
// dialogs, and the pointers last only as long as those do.
FormatDialogs FormatDialogs::create(const QString& settingsFile, QWidget* parent) {
    FormatDialogs d;
    d.jpeg_ = new JpegOptionsDialog(parent);
    d.webp_ = new WebpOptionsDialog(parent);
    d.pnm_ = new PnmOptionsDialog(parent);
    d.jng_ = new JngOptionsDialog(parent);
    d.mng_ = new MngOptionsDialog(parent);
    d.avif_ = new AvifOptionsDialog(parent);
    d.jxl_ = new JxlOptionsDialog(parent);
    for (FormatOptionsDialog* dialog : d.all()) {
        dialog->setSettingsFile(settingsFile);
    }
    return d;
}

std::array<FormatOptionsDialog*, 7> FormatDialogs::all() const {
    return {jpeg_, webp_, pnm_, jng_, mng_, avif_, jxl_};
}

FormatOptionsDialog* FormatDialogs::forFormat(const imaging::OutputFormat* format) const {
    if (!format || !format->optionsSection) {
        return nullptr;
    }
    for (FormatOptionsDialog* dialog : all()) {
        // The null test covers a FormatDialogs that was not made by create(). The seven section
        // names differ, so at most one dialog matches: "Format_JXL" gives jxl_.
        if (dialog && dialog->section() == QLatin1String(format->optionsSection)) {
            return dialog;
        }
    }
    return nullptr;
}

} // namespace lumeno::view
