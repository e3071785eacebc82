#pragma once

#include "app/IniFile.h"

#include <QDialog>
#include <QString>

class QLabel;
class QSpinBox;

namespace lumeno::controls {
class TOKRButton;
class TOKRToogleButton;
} // namespace lumeno::controls

namespace lumeno::batch {

// The option dialogs of the output formats: each fills its controls from the settings file
// when shown (the dialog's own defaults where a key is missing), writes them on OK and closes,
// and closes without writing on Cancel. Created once and reused.
class TFormatOptionsDialog : public QDialog {
    Q_OBJECT
public:
    // `section` is the settings section this dialog edits.
    TFormatOptionsDialog(const QString& caption, const QString& panelTitle, const QString& section,
                         QWidget* parent = nullptr);

    controls::TOKRButton* OKRButton1 = nullptr; // "OK"
    controls::TOKRButton* OKRButton2 = nullptr; // "Cancel"

    // The settings file the dialog reads and writes; empty: AppState's CFGFile.
    void setSettingsFile(const QString& file) { settingsFile_ = file; }
    QString settingsFile() const;
    const QString& section() const { return section_; }

    void FormShow();
    void OKRButton1Click();
    void OKRButton2Click();

protected:
    void showEvent(QShowEvent* event) override;
    // The controls between the title and the buttons.
    QWidget* body() const { return body_; }
    QSpinBox* addLevel(const QString& label, const char* name);
    controls::TOKRToogleButton* addToggle(const QString& caption, const char* name);

    virtual void load(const app::IniFile& cfg) = 0;
    virtual void store(app::IniFile& cfg) const = 0;

private:
    QString section_;
    QString settingsFile_;
    QWidget* body_ = nullptr;
};

class TFrm_JPEG : public TFormatOptionsDialog {
    Q_OBJECT
public:
    explicit TFrm_JPEG(QWidget* parent = nullptr);
    QSpinBox* SpinEdit_CompressionLevel;
    controls::TOKRToogleButton* TB_GrayScale;
    controls::TOKRToogleButton* TB_Progressive;

protected:
    void load(const app::IniFile& cfg) override;
    void store(app::IniFile& cfg) const override;
};

class TFrm_WEBP : public TFormatOptionsDialog {
    Q_OBJECT
public:
    explicit TFrm_WEBP(QWidget* parent = nullptr);
    QSpinBox* SpinEdit_CompressionLevel;
    controls::TOKRToogleButton* TB_GrayScale; // "Lossless"

protected:
    void load(const app::IniFile& cfg) override;
    void store(app::IniFile& cfg) const override;
};

class TFrm_PNM : public TFormatOptionsDialog {
    Q_OBJECT
public:
    explicit TFrm_PNM(QWidget* parent = nullptr);
    controls::TOKRToogleButton* TB_Binary; // on: binary

protected:
    void load(const app::IniFile& cfg) override;
    void store(app::IniFile& cfg) const override;
};

// JNG and MNG share their controls: the JPEG data's level and progression.
class TJpegDataOptionsDialog : public TFormatOptionsDialog {
    Q_OBJECT
public:
    TJpegDataOptionsDialog(const QString& caption, const QString& panelTitle, const QString& section,
                           QWidget* parent);
    QSpinBox* SpinEdit_CompressionLevel;
    controls::TOKRToogleButton* TB_Progressive;

protected:
    void load(const app::IniFile& cfg) override;
    void store(app::IniFile& cfg) const override;
};

class TFRM_JNG : public TJpegDataOptionsDialog {
    Q_OBJECT
public:
    explicit TFRM_JNG(QWidget* parent = nullptr);
};

class TFRM_MNG : public TJpegDataOptionsDialog {
    Q_OBJECT
public:
    explicit TFRM_MNG(QWidget* parent = nullptr);
};

// AVIF has no options; its dialog only says so, and nothing opens it from the option buttons.
class TFrm_Avif : public TFormatOptionsDialog {
    Q_OBJECT
public:
    explicit TFrm_Avif(QWidget* parent = nullptr);

protected:
    void load(const app::IniFile&) override {}
    void store(app::IniFile&) const override {}
};

// The six dialogs, created once (at start-up) and reused by the batch window and save-as.
struct FormatDialogs {
    TFrm_JPEG* jpeg = nullptr;
    TFrm_WEBP* webp = nullptr;
    TFrm_PNM* pnm = nullptr;
    TFRM_JNG* jng = nullptr;
    TFRM_MNG* mng = nullptr;
    TFrm_Avif* avif = nullptr;

    // Creates them all with `parent` as owner.
    static FormatDialogs create(QWidget* parent = nullptr);

    // The dialog the batch "Options" button opens for a format list caption; nullptr for the
    // formats without options.
    TFormatOptionsDialog* forBatchCaption(const QString& caption) const;
};

} // namespace lumeno::batch
