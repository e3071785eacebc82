#pragma once

#include "AlbumRun.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace lumeno::album {

class AlbumWorker;
class ColourSwatch;

// The web album wizard: Customize → Add files → log. Moving to the log page starts one run on
// its own worker, which takes the inputs as they stand then and reports to this frame only.
class AlbumWizard : public QWidget {
    Q_OBJECT
public:
    explicit AlbumWizard(QWidget* parent = nullptr);
    ~AlbumWizard() override;

    // The inputs as the controls hold them now.
    AlbumInputs inputs() const;
    // The run started from this frame, while it runs.
    AlbumWorker* worker() const { return worker_; }
    // Appends one line to the log list (the worker's hand-over lands here).
    void appendLog(const QString& line);

    // The metadata tool that removes location data from the copies when the user asks for it.
    void setExifToolPath(const QString& path) { exifToolPath_ = path; }

    // The default output folder: the Pictures folder and "LQ_WACreator".
    static QString defaultOutputFolder();

    // The wizard's buttons: the next page; adding pictures from disk; the two colour swatches.
    void nextPage();
    void addFiles();
    void chooseBackgroundColour();
    void chooseTextColour();

private:
    void chooseColour(ColourSwatch* swatch, QLineEdit* edit);

    QStackedWidget* pages_ = nullptr;
    QWidget* customizePage_ = nullptr;
    QWidget* filesPage_ = nullptr;
    QWidget* logPage_ = nullptr;
    QPushButton* nextButton_ = nullptr;
    QLineEdit* captionEdit_ = nullptr;
    QLineEdit* descriptionEdit_ = nullptr;
    QLineEdit* backgroundColourEdit_ = nullptr;
    ColourSwatch* backgroundSwatch_ = nullptr;
    QLineEdit* textColourEdit_ = nullptr;
    ColourSwatch* textSwatch_ = nullptr;
    QListWidget* fileList_ = nullptr;
    QPushButton* addFilesButton_ = nullptr;
    QLineEdit* outputFolderEdit_ = nullptr;
    QCheckBox* removeLocationBox_ = nullptr;
    QListWidget* logList_ = nullptr;
    QPointer<AlbumWorker> worker_;
    QString exifToolPath_;
};

} // namespace lumeno::album
