#pragma once

#include <QWidget>

class QLabel;

namespace lumeno::imaging {
class PreviewImage;
}

namespace lumeno::explorer {

// The explorer page `TS_Explorer`: the preview of the selected file and its quick information.
class ExplorerPage : public QWidget {
    Q_OBJECT
public:
    explicit ExplorerPage(QWidget* parent = nullptr);

    imaging::PreviewImage* Image3;
    QLabel* FastInfo_Lbl_RawRGB;
};

} // namespace lumeno::explorer
