#pragma once

#include <QDialog>

namespace lumeno::view {

// The viewer's keys and what they do, from the table the keys are handled by (viewerKeyList).
// Not modal: it may stay open beside the picture.
class ViewerKeysDialog : public QDialog {
    Q_OBJECT
public:
    explicit ViewerKeysDialog(QWidget* parent = nullptr);
};

} // namespace lumeno::view
