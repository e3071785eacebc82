#pragma once

#include "QuickInfo.h"

#include <QFrame>

class QLabel;
class QLineEdit;
class QTreeWidget;

namespace lumeno::explorer {

// The quick-info panel `Panel9` under the explorer's preview.
class QuickInfoPanel : public QFrame {
    Q_OBJECT
public:
    explicit QuickInfoPanel(QWidget* parent = nullptr);

    // Clears the fields and fills them from the built-in EXIF reader (JPEG and TIFF).
    void ShowQuickInfoFromFile(const QString& path);
    // Clears the fields and fills them from the rows of the EXIF table.
    void ShowQuickInfoFromTable(const QTreeWidget* table);
    // Clears the fields and shows `info`.
    void showQuickInfo(const QuickInfo& info);
    // What the fields show now.
    QuickInfo shown() const;

    QLabel* Label11;
    QLabel* Exif_Lbl_Camera;
    QLabel* Exif_LBL_Res;
    QLabel* Exif_Lbl_Date;
    QLabel* Exif_Lbl_Iso;
    QLabel* Exif_Lbl_FNumber;
    QLabel* Exif_Lbl_Shutter;
    QLabel* Exif_Lbl_Ev;
    QLabel* Exif_Lbl_Length;
    QLabel* Exif_Lbl_Flash;
    QLabel* Exif_Lbl_ExposureProg;
    QLabel* Exif_Lbl_Metering;
    QLabel* FastInfo_Lbl_RawRGB; // written only by the loaders
    QLineEdit* Exif_Edt_Author;
    QLineEdit* Exif_Edt_Copy;
};

} // namespace lumeno::explorer
