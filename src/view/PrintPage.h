#pragma once

#include "PrintJob.h"
#include "PrintPlacement.h"

#include <QImage>
#include <QPrinter>
#include <QWidget>
#include <functional>
#include <memory>

class QButtonGroup;
class QComboBox;
class QLabel;
class QRadioButton;

namespace lumeno::controls {
class FlatButton;
class TitledPanel;
} // namespace lumeno::controls

namespace lumeno::imaging {
class TileSource;
}

namespace lumeno::view {

class PrintPreview;

// The image view's print side-bar page: prints the shown picture on one page of the chosen
// printer, by the stored print size, with a small preview. Printer, paper and orientation are
// the printing system's own settings for the run; only the print size is stored. The picture is
// painted on the printer by a worker (PrintJob); one drawn from tiles is previewed from its
// overview and printed from a render at the printer's resolution made there. Meanwhile the print
// button says it is preparing, the controls that change the printer wait, and leaving the page
// cancels the print.
class PrintPage : public QWidget {
    Q_OBJECT
public:
    // `shownPicture` gives the picture the image view shows now (for a picture drawn from tiles,
    // what the preview shows); `shownTiles` the tiles it is drawn from, if it is.
    explicit PrintPage(std::function<QImage()> shownPicture,
                       std::function<std::shared_ptr<imaging::TileSource>()> shownTiles = {},
                       QWidget* parent = nullptr);
    ~PrintPage() override;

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
    // Whether a picture is being prepared or printed.
    bool isPrinting() const { return job_ != nullptr; }
    // How the render of a picture drawn from tiles is made on the worker (tests hold it).
    void setTileMaking(PrintJob::Making making) { tileMaking_ = std::move(making); }
    // What of a picture held whole goes to the printer, on the worker (tests hold it).
    void setPictureHanding(PrintJob::Handing handing) { pictureHanding_ = std::move(handing); }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void printerChanged();
    void fillPaperList();
    void checkOrientationOfPrinter();
    void orientationChosen(QRadioButton* option);
    void printSizeChosen(QRadioButton* option);
    void sizePreviewByOrientation();
    PrintSize storedPrintSize() const;
    void printTiles(const imaging::TileSource& tiles, QRect placed, QSize paper);
    void printEmptyPage();
    void startJob(std::unique_ptr<PrintJob> job);
    void printJobEnded(const QString& failure);
    void showPrinting(bool printing);

    std::function<QImage()> shownPicture_;
    std::function<std::shared_ptr<imaging::TileSource>()> shownTiles_;
    PrintJob::Making tileMaking_;
    PrintJob::Handing pictureHanding_;
    QString settingsFile_;
    QPrinter printer_;
    // After the printer: it paints on it, so it goes first.
    std::unique_ptr<PrintJob> job_;
    bool refillAfterJob_ = false;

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
