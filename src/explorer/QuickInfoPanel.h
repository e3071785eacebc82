#pragma once

#include "QuickInfo.h"

#include <QFrame>

class QLabel;
class QLineEdit;
class QTreeWidget;

namespace lumeno::explorer {

// The quick-info panel under the explorer's preview.
class QuickInfoPanel : public QFrame {
    Q_OBJECT
public:
    explicit QuickInfoPanel(QWidget* parent = nullptr);

    // Clears the fields and fills them from the built-in EXIF reader (JPEG and TIFF).
    void showQuickInfoFromFile(const QString& path);
    // Clears the fields and fills them from the rows of the EXIF table.
    void showQuickInfoFromTable(const QTreeWidget* table);
    // Clears the fields and shows `info`.
    void showQuickInfo(const QuickInfo& info);
    // Empties every field and the picture's kind: the panel describes no file.
    void clear();
    // What the fields show now.
    QuickInfo shown() const;

    // The label the loaders write the picture's kind into ("RGB", "RAW", "SVG").
    QLabel* pictureKindLabel() const { return pictureKindLabel_; }

private:
    QLabel* header_;
    QLabel* cameraLabel_;
    QLabel* resolutionLabel_;
    QLabel* dateLabel_;
    QLabel* isoLabel_;
    QLabel* apertureLabel_;
    QLabel* shutterLabel_;
    QLabel* compensationLabel_;
    QLabel* focalLengthLabel_;
    QLabel* flashLabel_;
    QLabel* exposureProgramLabel_;
    QLabel* meteringLabel_;
    QLabel* pictureKindLabel_; // written only by the loaders
    QLineEdit* authorEdit_;
    QLineEdit* copyrightEdit_;
};

} // namespace lumeno::explorer
