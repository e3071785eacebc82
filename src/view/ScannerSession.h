#pragma once

#include "ScanPaperSizes.h"
#include "core/ScannerOption.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace lumeno::view {

struct SaneLibrary;

// One entry of the image type list: the scanner's own mode value and the name shown.
struct ImageTypeEntry {
    QString mode;
    QString text;
};

// What the chosen scanner offers, read when it is selected; each index is the current value's
// entry (else 0), -1 for an empty list.
struct ScanChoices {
    std::vector<PaperEntry> papers;
    int paperIndex = -1;
    std::vector<ImageTypeEntry> imageTypes;
    int imageTypeIndex = -1;
    std::vector<double> resolutions;
    int resolutionIndex = -1;
};

// A resolution as the list shows it: a plain decimal ("300", "75.5").
QString resolutionText(double dotsPerInch);

// What one acquisition asks for; empty mode and zero resolution leave the scanner's values.
struct ScanRequest {
    int paperCode = 0; // 0: the full scanner area
    QString mode;
    double resolution = 0;
};

// The program's connection to the scanner interface (SANE): the device list, the chosen device
// kept open, its capabilities read into lists, and the scan of one page. Lives from the first
// "Select source" until the window closes.
class ScannerSession {
public:
    // nullptr when the scanner interface cannot be loaded or started.
    static std::unique_ptr<ScannerSession> create();
    ScannerSession(const ScannerSession&) = delete;
    ScannerSession& operator=(const ScannerSession&) = delete;
    ~ScannerSession();

    // The names of the scanners present now ("test:0").
    QStringList deviceNames() const;
    // Closes the device open before; throws a user error when `name` cannot be opened.
    void open(const QString& name);
    bool isOpen() const { return handle_ != nullptr; }
    QString deviceName() const { return deviceName_; }

    // The paper sizes that fit, the image types and resolutions of the open device.
    ScanChoices readChoices() const;
    // Sets the mode, resolution and scan area (options the device rejects keep its own values)
    // and reads one page. May run on a worker thread while the window waits. Throws a user error
    // when the device fails.
    QImage acquire(const ScanRequest& request);
    // The two halves of acquire: the settings, then the page.
    void applyRequest(const ScanRequest& request);
    QImage scan();

    // The device's settings that can be changed now, with their current values, for the option
    // dialog; `apply` sets those whose value differs (what the device rejects keeps its value).
    std::vector<core::ScannerOption> options() const;
    void applyOptions(const std::vector<core::ScannerOption>& options);

    // The option `name` of the open device set to `value` (a number for numeric options, text
    // for string ones); false when the device rejects it.
    bool setOption(const QString& name, double value);
    bool setOption(const QString& name, const QString& value);
    // The option's current value, as a number (NaN when missing or not numeric).
    double numberOption(const QString& name) const;
    QString textOption(const QString& name) const;

private:
    explicit ScannerSession(SaneLibrary* sane);
    int optionIndex(const QString& name) const;
    void closeDevice();

    SaneLibrary* sane_;
    void* handle_ = nullptr;
    QString deviceName_;
};

} // namespace lumeno::view
