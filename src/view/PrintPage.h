#pragma once

#include "PrintPlacement.h"

#include <QImage>
#include <QPrinter>
#include <QWidget>
#include <functional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QRadioButton;

namespace lumeno::controls {
class FlatButton;
class TitledPanel;
} // namespace lumeno::controls

namespace lumeno::view {

class PrintPreview;

// The image view's print side-bar page: prints the shown picture on one page of the chosen
// printer, by the stored print size, with a small preview. Printer, paper and orientation are
// the printing system's own settings for the run; only the print size is stored.
class PrintPage : public QWidget {
    Q_OBJECT
public:
    // `shownPicture` gives the picture the image view shows now.
    explicit PrintPage(std::function<QImage()> shownPicture, QWidget* parent = nullptr);

    // The settings file the print size is read from and written to.
    void setSettingsFile(const QString& fileName) { settingsFile_ = fileName; }

    // Fills the printer and paper lists, the orientation and print size from the printing
    // system and the settings, and draws the preview (on opening the page).
    void fillControls();
    void drawPreview();
    // Shows the print dialog and prints the shown picture on one page; errors of the printing
    // system are thrown as user errors.
    void printPicture();
    void showPrintSetup();

    QPrinter& printer() { return printer_; }

private:
    void printerChanged();
    void fillPaperList();
    void checkOrientationOfPrinter();
    void orientationChosen(QRadioButton* option);
    void printSizeChosen(QRadioButton* option);
    void sizePreviewByOrientation();
    PrintSize storedPrintSize() const;

    std::function<QImage()> shownPicture_;
    QString settingsFile_;
    QPrinter printer_;

    QLabel* printHeaderLabel_;
    controls::FlatButton* printSetupButton_;
    QLabel* printerLabel_;
    QComboBox* printerList_;
    QLabel* paperLabel_;
    QComboBox* paperList_;
    QLabel* noPrinterLabel_;
    controls::TitledPanel* printSizePanel_;
    QRadioButton* stretchToPageOption_;
    QRadioButton* originalOption_;
    QRadioButton* bestFitOption_;
    QButtonGroup* printSizeOptions_;
    controls::TitledPanel* orientationPanel_;
    QRadioButton* landscapeOption_;
    QRadioButton* portraitOption_;
    controls::TitledPanel* previewPanel_;
    PrintPreview* preview_;
    controls::FlatButton* redrawPreviewButton_;
    controls::FlatButton* printPictureButton_;
};

} // namespace lumeno::view
