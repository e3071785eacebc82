#pragma once

#include "ScannerSession.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;

namespace lumeno::controls {
class FlatButton;
class ToggleSwitch;
} // namespace lumeno::controls

namespace lumeno::view {

// The image view's scan side-bar page: picks a scanner, offers its paper sizes, image types and
// resolutions, and acquires one page, which is only shown (the working picture stays).
class ScanPage : public QWidget {
    Q_OBJECT
public:
    // `showScan` puts the scanned page into the image view's display.
    explicit ScanPage(std::function<void(const QImage&)> showScan, QWidget* parent = nullptr);
    ~ScanPage() override;

    // Starts the scanner interface on first use, asks which scanner to use and fills the lists
    // from it. A missing scanner interface or a device that cannot be opened is thrown as a
    // user error.
    void selectSource();
    // Scans one page with the chosen paper size, image type and resolution and shows it.
    void acquire();

    // The session with the scanner interface, nullptr before the first "Select source".
    ScannerSession* session() const { return session_.get(); }

private:
    void clearLists();
    ScanRequest request() const;

    std::function<void(const QImage&)> showScan_;
    std::unique_ptr<ScannerSession> session_;
    ScanChoices choices_;

    QLabel* scanHeaderLabel_;
    controls::FlatButton* selectSourceButton_;
    controls::ToggleSwitch* showUiSwitch_;
    QLabel* paperSizeLabel_;
    QComboBox* paperSizeList_;
    QLabel* imageTypeLabel_;
    QComboBox* imageTypeList_;
    QLabel* resolutionLabel_;
    QComboBox* resolutionList_;
    controls::FlatButton* acquireButton_;
};

} // namespace lumeno::view
