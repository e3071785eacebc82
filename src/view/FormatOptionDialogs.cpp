#include "FormatOptionDialogs.h"

#include "controls/FlatButton.h"
#include "controls/TitledPanel.h"
#include "controls/ToggleSwitch.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace lumeno::view {

FormatOptionsDialog::FormatOptionsDialog(const QString& caption, const QString& panelTitle, const QString& section,
                                           QWidget* parent)
    : QDialog(parent), section_(section) {
    setWindowTitle(caption);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* panel = new controls::TitledPanel(this);
    panel->setCaption(panelTitle);
    panel->setShowBorder(true);
    panel->setObjectName(QStringLiteral("OKRPanel1"));
    body_ = panel;
    new QVBoxLayout(panel);
    layout->addWidget(panel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    OKRButton1 = new controls::FlatButton(QStringLiteral("OK"), this);
    OKRButton1->setObjectName(QStringLiteral("OKRButton1"));
    OKRButton2 = new controls::FlatButton(QStringLiteral("Cancel"), this);
    OKRButton2->setObjectName(QStringLiteral("OKRButton2"));
    for (controls::FlatButton* b : {OKRButton1, OKRButton2}) {
        b->setTitleOnCenter(true);
        b->setMinimumSize(90, 32);
    }
    buttons->addWidget(OKRButton1);
    buttons->addWidget(OKRButton2);
    layout->addLayout(buttons);
    connect(OKRButton1, &controls::FlatButton::clicked, this, &FormatOptionsDialog::OKRButton1Click);
    connect(OKRButton2, &controls::FlatButton::clicked, this, &FormatOptionsDialog::OKRButton2Click);
}

void FormatOptionsDialog::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void FormatOptionsDialog::FormShow() {
    load(core::IniFile(settingsFile()));
}

void FormatOptionsDialog::OKRButton1Click() {
    core::IniFile cfg(settingsFile());
    store(cfg);
    cfg.save();
    accept();
}

void FormatOptionsDialog::OKRButton2Click() {
    reject();
}

QSpinBox* FormatOptionsDialog::addLevel(const QString& label, const char* name) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(label, body_));
    auto* spin = new QSpinBox(body_);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(20, 100);
    spin->setValue(100);
    row->addWidget(spin);
    static_cast<QVBoxLayout*>(body_->layout())->addLayout(row);
    return spin;
}

controls::ToggleSwitch* FormatOptionsDialog::addToggle(const QString& caption, const char* name) {
    auto* toggle = new controls::ToggleSwitch(body_);
    toggle->setCaption(caption);
    toggle->setMinimumSize(220, 30);
    toggle->setObjectName(QString::fromLatin1(name));
    body_->layout()->addWidget(toggle);
    return toggle;
}

JpegOptionsDialog::JpegOptionsDialog(QWidget* parent)
    : FormatOptionsDialog(QStringLiteral("JPEG Settings"), QStringLiteral("JPEG Settings"),
                           QStringLiteral("Format_JPEG"), parent) {
    setObjectName(QStringLiteral("Frm_JPEG"));
    SpinEdit_CompressionLevel = addLevel(QStringLiteral("Compresion level"), "SpinEdit_CompressionLevel");
    TB_GrayScale = addToggle(QStringLiteral("Save as grayscale"), "TB_GrayScale");
    TB_Progressive = addToggle(QStringLiteral("Save as progressive"), "TB_Progressive");
}

void JpegOptionsDialog::load(const core::IniFile& cfg) {
    SpinEdit_CompressionLevel->setValue(cfg.readInteger(section(), QStringLiteral("Compression_Level"), 100));
    TB_GrayScale->setChecked(cfg.readBool(section(), QStringLiteral("GrayScale"), false));
    TB_Progressive->setChecked(cfg.readBool(section(), QStringLiteral("Progressive"), false));
}

void JpegOptionsDialog::store(core::IniFile& cfg) const {
    cfg.writeInteger(section(), QStringLiteral("Compression_Level"), SpinEdit_CompressionLevel->value());
    cfg.writeBool(section(), QStringLiteral("GrayScale"), TB_GrayScale->Checked());
    cfg.writeBool(section(), QStringLiteral("Progressive"), TB_Progressive->Checked());
}

WebpOptionsDialog::WebpOptionsDialog(QWidget* parent)
    : FormatOptionsDialog(QStringLiteral("WEBP Settings"), QStringLiteral("WEBP Settings"),
                           QStringLiteral("Format_WEBP"), parent) {
    setObjectName(QStringLiteral("Frm_WEBP"));
    SpinEdit_CompressionLevel = addLevel(QStringLiteral("Quality"), "SpinEdit_CompressionLevel");
    TB_GrayScale = addToggle(QStringLiteral("Lossless"), "TB_GrayScale");
}

void WebpOptionsDialog::load(const core::IniFile& cfg) {
    SpinEdit_CompressionLevel->setValue(cfg.readInteger(section(), QStringLiteral("Quality"), 100));
    TB_GrayScale->setChecked(cfg.readBool(section(), QStringLiteral("Lossless"), false));
}

void WebpOptionsDialog::store(core::IniFile& cfg) const {
    cfg.writeInteger(section(), QStringLiteral("Quality"), SpinEdit_CompressionLevel->value());
    cfg.writeBool(section(), QStringLiteral("Lossless"), TB_GrayScale->Checked());
}

PnmOptionsDialog::PnmOptionsDialog(QWidget* parent)
    : FormatOptionsDialog(QStringLiteral("Frm_PNM"), QStringLiteral("PNM Settings"), QStringLiteral("Format_PNM"),
                           parent) {
    setObjectName(QStringLiteral("Frm_PNM"));
    TB_Binary = addToggle(QStringLiteral("ASCII / Binary"), "TB_Binary");
}

void PnmOptionsDialog::load(const core::IniFile& cfg) {
    TB_Binary->setChecked(cfg.readBool(section(), QStringLiteral("Binary"), true));
}

void PnmOptionsDialog::store(core::IniFile& cfg) const {
    cfg.writeBool(section(), QStringLiteral("Binary"), TB_Binary->Checked());
}

JpegDataOptionsDialog::JpegDataOptionsDialog(const QString& caption, const QString& panelTitle,
                                               const QString& section, QWidget* parent)
    : FormatOptionsDialog(caption, panelTitle, section, parent) {
    SpinEdit_CompressionLevel = addLevel(QStringLiteral("Compresion level"), "SpinEdit_CompressionLevel");
    TB_Progressive = addToggle(QStringLiteral("Save as progressive"), "TB_Progressive");
}

void JpegDataOptionsDialog::load(const core::IniFile& cfg) {
    // The dialog shows 100 where the key is missing, though the encoder then uses 90.
    SpinEdit_CompressionLevel->setValue(cfg.readInteger(section(), QStringLiteral("Compression_Level"), 100));
    TB_Progressive->setChecked(cfg.readBool(section(), QStringLiteral("Progressive"), false));
}

void JpegDataOptionsDialog::store(core::IniFile& cfg) const {
    cfg.writeInteger(section(), QStringLiteral("Compression_Level"), SpinEdit_CompressionLevel->value());
    cfg.writeBool(section(), QStringLiteral("Progressive"), TB_Progressive->Checked());
}

JngOptionsDialog::JngOptionsDialog(QWidget* parent)
    : JpegDataOptionsDialog(QStringLiteral("FRM_JNG"), QStringLiteral("JNG Settings"), QStringLiteral("Format_JNG"),
                             parent) {
    setObjectName(QStringLiteral("FRM_JNG"));
}

MngOptionsDialog::MngOptionsDialog(QWidget* parent)
    : JpegDataOptionsDialog(QStringLiteral("FRM_MNG"), QStringLiteral("MNG Settings"), QStringLiteral("Format_MNG"),
                             parent) {
    setObjectName(QStringLiteral("FRM_MNG"));
}

AvifOptionsDialog::AvifOptionsDialog(QWidget* parent)
    : FormatOptionsDialog(QStringLiteral("AVIF Settings"), QStringLiteral("AVIF Settings"), QStringLiteral("Format_AVIF"),
                           parent) {
    setObjectName(QStringLiteral("Frm_Avif"));
    body()->layout()->addWidget(new QLabel(QStringLiteral("AVIF is written without options."), body()));
}

FormatDialogs FormatDialogs::create(const QString& settingsFile, QWidget* parent) {
    FormatDialogs d;
    d.jpeg = new JpegOptionsDialog(parent);
    d.webp = new WebpOptionsDialog(parent);
    d.pnm = new PnmOptionsDialog(parent);
    d.jng = new JngOptionsDialog(parent);
    d.mng = new MngOptionsDialog(parent);
    d.avif = new AvifOptionsDialog(parent);
    for (FormatOptionsDialog* dialog : {static_cast<FormatOptionsDialog*>(d.jpeg), static_cast<FormatOptionsDialog*>(d.webp),
                                        static_cast<FormatOptionsDialog*>(d.pnm), static_cast<FormatOptionsDialog*>(d.jng),
                                        static_cast<FormatOptionsDialog*>(d.mng), static_cast<FormatOptionsDialog*>(d.avif)}) {
        dialog->setSettingsFile(settingsFile);
    }
    return d;
}

FormatOptionsDialog* FormatDialogs::forBatchCaption(const QString& caption) const {
    if (caption == QLatin1String("JPG - JPEG")) {
        return jpeg;
    }
    if (caption == QLatin1String("Webp")) {
        return webp;
    }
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
    return nullptr;
}

} // namespace lumeno::view
