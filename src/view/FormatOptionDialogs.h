#pragma once

#include "core/IniFile.h"

#include <QDialog>
#include <QString>
#include <array>

class QLabel;
class QSpinBox;

namespace lumeno::imaging {
struct OutputFormat;
} // namespace lumeno::imaging

namespace lumeno::controls {
class FlatButton;
class ToggleSwitch;
} // namespace lumeno::controls

namespace lumeno::view {

// The option dialogs of the output formats: each fills its controls from the settings file
// when shown (the dialog's own defaults where a key is missing), writes them on OK and closes,
// and closes without writing on Cancel. Created once and reused.
class FormatOptionsDialog : public QDialog {
    Q_OBJECT
public:
    // `section` is the settings section this dialog edits.
    FormatOptionsDialog(const QString& caption, const QString& panelTitle, const QString& section,
                        QWidget* parent = nullptr);

    // The settings file the dialog reads and writes; empty: AppState's cfgFile.
    void setSettingsFile(const QString& file) { settingsFile_ = file; }
    const QString& settingsFile() const { return settingsFile_; }
    const QString& section() const { return section_; }

    // Fills the controls from the settings file (done on every show).
    void loadSettings();
    // OK: writes the controls to the settings file, then closes.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    // The controls between the title and the buttons.
    QWidget* body() const { return body_; }
    QSpinBox* addLevel(const QString& label, const char* name);
    controls::ToggleSwitch* addToggle(const QString& caption, const char* name);

    virtual void load(const core::IniFile& cfg) = 0;
    virtual void store(core::IniFile& cfg) const = 0;

private:
    controls::FlatButton* okButton_ = nullptr;
    controls::FlatButton* cancelButton_ = nullptr;
    QString section_;
    QString settingsFile_;
    QWidget* body_ = nullptr;
};

class JpegOptionsDialog : public FormatOptionsDialog {
    Q_OBJECT
public:
    explicit JpegOptionsDialog(QWidget* parent = nullptr);

protected:
    void load(const core::IniFile& cfg) override;
    void store(core::IniFile& cfg) const override;

private:
    QSpinBox* compressionLevelBox_;
    controls::ToggleSwitch* grayScaleSwitch_;
    controls::ToggleSwitch* progressiveSwitch_;
};

// WebP and JPEG XL share their controls: a quality level and a lossless switch, stored as
// "Quality" and "Lossless".
class QualityOptionsDialog : public FormatOptionsDialog {
    Q_OBJECT
public:
    QualityOptionsDialog(const QString& caption, const QString& panelTitle, const QString& section,
                         int defaultQuality, QWidget* parent);

protected:
    void load(const core::IniFile& cfg) override;
    void store(core::IniFile& cfg) const override;

    QSpinBox* qualityBox_;
    controls::ToggleSwitch* losslessSwitch_;

private:
    int defaultQuality_;
};

class WebpOptionsDialog : public QualityOptionsDialog {
    Q_OBJECT
public:
    explicit WebpOptionsDialog(QWidget* parent = nullptr);
};

class PnmOptionsDialog : public FormatOptionsDialog {
    Q_OBJECT
public:
    explicit PnmOptionsDialog(QWidget* parent = nullptr);

protected:
    void load(const core::IniFile& cfg) override;
    void store(core::IniFile& cfg) const override;

private:
    controls::ToggleSwitch* binarySwitch_; // on: binary
};

// JNG and MNG share their controls: the JPEG data's level and progression.
class JpegDataOptionsDialog : public FormatOptionsDialog {
    Q_OBJECT
public:
    JpegDataOptionsDialog(const QString& caption, const QString& panelTitle, const QString& section,
                          QWidget* parent);

protected:
    void load(const core::IniFile& cfg) override;
    void store(core::IniFile& cfg) const override;

private:
    QSpinBox* compressionLevelBox_;
    controls::ToggleSwitch* progressiveSwitch_;
};

class JngOptionsDialog : public JpegDataOptionsDialog {
    Q_OBJECT
public:
    explicit JngOptionsDialog(QWidget* parent = nullptr);
};

class MngOptionsDialog : public JpegDataOptionsDialog {
    Q_OBJECT
public:
    explicit MngOptionsDialog(QWidget* parent = nullptr);
};

// JPEG XL: the quality on cjxl's scale, or lossless (the quality then off).
class JxlOptionsDialog : public QualityOptionsDialog {
    Q_OBJECT
public:
    explicit JxlOptionsDialog(QWidget* parent = nullptr);

protected:
    void load(const core::IniFile& cfg) override;
};

// AVIF has no options; its dialog only says so, and nothing opens it from the option buttons.
class AvifOptionsDialog : public FormatOptionsDialog {
    Q_OBJECT
public:
    explicit AvifOptionsDialog(QWidget* parent = nullptr);

protected:
    void load(const core::IniFile&) override {}
    void store(core::IniFile&) const override {}
};

// The seven dialogs, created once (at start-up) and reused by the batch window and save-as.
class FormatDialogs {
public:
    // Creates them all with `parent` as owner.
    static FormatDialogs create(const QString& settingsFile, QWidget* parent = nullptr);

    JpegOptionsDialog* jpeg() const { return jpeg_; }
    WebpOptionsDialog* webp() const { return webp_; }
    PnmOptionsDialog* pnm() const { return pnm_; }
    JngOptionsDialog* jng() const { return jng_; }
    MngOptionsDialog* mng() const { return mng_; }
    AvifOptionsDialog* avif() const { return avif_; }
    JxlOptionsDialog* jxl() const { return jxl_; }

    // The dialog of a format: the one editing its options section; nullptr for the formats
    // without options (and for none).
    FormatOptionsDialog* forFormat(const imaging::OutputFormat* format) const;

private:
    std::array<FormatOptionsDialog*, 7> all() const;

    JpegOptionsDialog* jpeg_ = nullptr;
    WebpOptionsDialog* webp_ = nullptr;
    PnmOptionsDialog* pnm_ = nullptr;
    JngOptionsDialog* jng_ = nullptr;
    MngOptionsDialog* mng_ = nullptr;
    AvifOptionsDialog* avif_ = nullptr;
    JxlOptionsDialog* jxl_ = nullptr;
};

} // namespace lumeno::view
