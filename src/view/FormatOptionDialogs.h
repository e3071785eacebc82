#pragma once

#include "core/IniFile.h"

#include <QDialog>
#include <QString>

class QLabel;
class QSpinBox;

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

    controls::FlatButton* OKRButton1 = nullptr; // "OK"
    controls::FlatButton* OKRButton2 = nullptr; // "Cancel"

    // The settings file the dialog reads and writes; empty: AppState's cfgFile.
    void setSettingsFile(const QString& file) { settingsFile_ = file; }
    const QString& settingsFile() const { return settingsFile_; }
    const QString& section() const { return section_; }

    void FormShow();
    void OKRButton1Click();
    void OKRButton2Click();

protected:
    void showEvent(QShowEvent* event) override;
    // The controls between the title and the buttons.
    QWidget* body() const { return body_; }
    QSpinBox* addLevel(const QString& label, const char* name);
    controls::ToggleSwitch* addToggle(const QString& caption, const char* name);

    virtual void load(const core::IniFile& cfg) = 0;
    virtual void store(core::IniFile& cfg) const = 0;

private:
    QString section_;
    QString settingsFile_;
    QWidget* body_ = nullptr;
};

class JpegOptionsDialog : public FormatOptionsDialog {
    Q_OBJECT
public:
    explicit JpegOptionsDialog(QWidget* parent = nullptr);
    QSpinBox* SpinEdit_CompressionLevel;
    controls::ToggleSwitch* TB_GrayScale;
    controls::ToggleSwitch* TB_Progressive;

protected:
    void load(const core::IniFile& cfg) override;
    void store(core::IniFile& cfg) const override;
};

class WebpOptionsDialog : public FormatOptionsDialog {
    Q_OBJECT
public:
    explicit WebpOptionsDialog(QWidget* parent = nullptr);
    QSpinBox* SpinEdit_CompressionLevel;
    controls::ToggleSwitch* TB_GrayScale; // "Lossless"

protected:
    void load(const core::IniFile& cfg) override;
    void store(core::IniFile& cfg) const override;
};

class PnmOptionsDialog : public FormatOptionsDialog {
    Q_OBJECT
public:
    explicit PnmOptionsDialog(QWidget* parent = nullptr);
    controls::ToggleSwitch* TB_Binary; // on: binary

protected:
    void load(const core::IniFile& cfg) override;
    void store(core::IniFile& cfg) const override;
};

// JNG and MNG share their controls: the JPEG data's level and progression.
class JpegDataOptionsDialog : public FormatOptionsDialog {
    Q_OBJECT
public:
    JpegDataOptionsDialog(const QString& caption, const QString& panelTitle, const QString& section,
                           QWidget* parent);
    QSpinBox* SpinEdit_CompressionLevel;
    controls::ToggleSwitch* TB_Progressive;

protected:
    void load(const core::IniFile& cfg) override;
    void store(core::IniFile& cfg) const override;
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

// AVIF has no options; its dialog only says so, and nothing opens it from the option buttons.
class AvifOptionsDialog : public FormatOptionsDialog {
    Q_OBJECT
public:
    explicit AvifOptionsDialog(QWidget* parent = nullptr);

protected:
    void load(const core::IniFile&) override {}
    void store(core::IniFile&) const override {}
};

// The six dialogs, created once (at start-up) and reused by the batch window and save-as.
struct FormatDialogs {
    JpegOptionsDialog* jpeg = nullptr;
    WebpOptionsDialog* webp = nullptr;
    PnmOptionsDialog* pnm = nullptr;
    JngOptionsDialog* jng = nullptr;
    MngOptionsDialog* mng = nullptr;
    AvifOptionsDialog* avif = nullptr;

    // Creates them all with `parent` as owner.
    static FormatDialogs create(const QString& settingsFile, QWidget* parent = nullptr);

    // The dialog the batch "Options" button opens for a format list caption; nullptr for the
    // formats without options.
    FormatOptionsDialog* forBatchCaption(const QString& caption) const;
};

} // namespace lumeno::view
