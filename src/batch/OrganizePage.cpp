/*
 * Edits the organise options and hands them over as one OrganizeSettings value. setSettings()
 * fills the controls and settings() reads them back; the page keeps no other copy, so unsaved
 * edits live only in the controls. Back and OK just emit signals, which leaves storing the values
 * and changing the page to the receiver.
 */
#include "OrganizePage.h"

#include "ControlMaking.h"
#include "SidePanel.h"
#include "core/Dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace lumeno::batch {

OrganizePage::OrganizePage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("organizePage"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("File Organize Options"), this));
    layout->addWidget(new QLabel(tr("Input Directory"), this));
    auto* row = new QHBoxLayout;
    inputFolderEdit_ = named(new QLineEdit(this), "inputFolderEdit");
    browseInputFolderButton_ = button(this, "browseInputFolderButton", QStringLiteral("..."), 1);
    row->addWidget(inputFolderEdit_);
    row->addWidget(browseInputFolderButton_);
    layout->addLayout(row);
    subfoldersSwitch_ = toggle(this, "subfoldersSwitch", tr("Include files from subfolders"));
    copyFilesSwitch_ = toggle(this, "copyFilesSwitch", tr("Copy to new Directory(default - move)"));
    layout->addWidget(subfoldersSwitch_);
    layout->addWidget(copyFilesSwitch_);
    layout->addStretch();
    auto* bottom = new QHBoxLayout;
    backButton_ = button(this, "organizeBackButton", tr("Back"), kFileListPageTag);
    okButton_ = button(this, "organizeOkButton", QStringLiteral("OK"));
    bottom->addWidget(backButton_);
    bottom->addStretch();
    bottom->addWidget(okButton_);
    layout->addLayout(bottom);

    connect(browseInputFolderButton_, &controls::FlatButton::clicked, this, [this] { browseInputFolder(); });
    connect(backButton_, &controls::FlatButton::clicked, this, &OrganizePage::backRequested);
    connect(okButton_, &controls::FlatButton::clicked, this, &OrganizePage::okPressed);
}

OrganizeSettings OrganizePage::settings() const {
    // The values go by position: input path, subfolders, copy. The last two are both bool, so
    // swapping them would still compile. The path is returned as typed, without a check that the
    // folder exists.
    return {inputFolderEdit_->text(), subfoldersSwitch_->isChecked(), copyFilesSwitch_->isChecked()};
}

void OrganizePage::setSettings(const OrganizeSettings& settings) {
    inputFolderEdit_->setText(settings.inputPath);
    subfoldersSwitch_->setChecked(settings.includeSubDirs);
    copyFilesSwitch_->setChecked(settings.copyFiles);
}

void OrganizePage::browseInputFolder() {
    const QString folder =
        core::Dialogs::current().folderName(window(), tr("Select Directory"), inputFolderEdit_->text());
    // An empty answer keeps the folder already in the box instead of blanking it.
    if (!folder.isEmpty()) {
        inputFolderEdit_->setText(folder);
    }
}

} // namespace lumeno::batch
