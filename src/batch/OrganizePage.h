#pragma once

#include "BatchSettings.h"

#include <QWidget>

class QLineEdit;

namespace lumeno::controls {
class FlatButton;
class ToggleSwitch;
} // namespace lumeno::controls

namespace lumeno::batch {

// The organise options page: the input folder, whether subfolders count and whether the
// pictures are copied instead of moved; stored when OK is pressed.
class OrganizePage : public QWidget {
    Q_OBJECT
public:
    explicit OrganizePage(QWidget* parent);

    OrganizeSettings settings() const;
    void setSettings(const OrganizeSettings& settings);

signals:
    void okPressed();
    void backRequested();

private:
    void browseInputFolder();

    QLineEdit* inputFolderEdit_;
    controls::FlatButton* browseInputFolderButton_;
    controls::ToggleSwitch* subfoldersSwitch_;
    controls::ToggleSwitch* copyFilesSwitch_;
    controls::FlatButton* backButton_;
    controls::FlatButton* okButton_;
};

} // namespace lumeno::batch
