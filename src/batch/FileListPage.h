#pragma once

#include <QWidget>
#include <functional>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QTreeView;

namespace lumeno::controls {
class FlatButton;
} // namespace lumeno::controls

namespace lumeno::batch {

// The file list page: a drive list, a folder tree and the folder's files on top, the list of
// files (or folders) to work on below, with the commands between them.
class FileListPage : public QWidget {
    Q_OBJECT
public:
    explicit FileListPage(QWidget* parent);

    // The patterns the browser shows, asked on every refresh.
    void setMask(std::function<QStringList()> mask) { mask_ = std::move(mask); }
    // Whether Add puts the browser's folder itself into the list, asked on every Add.
    void setAddsFolder(std::function<bool()> addsFolder) { addsFolder_ = std::move(addsFolder); }

    QString folder() const { return folder_; }
    // Shows `folder` in the browser; the tree follows.
    void setFolder(const QString& folder);
    // Refills the browser with the current mask.
    void refresh();
    // Selects the root in the drive list.
    void selectRootDrive();

    void addFiles(const QStringList& paths);
    QStringList entries() const;
    // Shows the list's length beside "Files:" (a dash until the list is first changed or a page
    // button is pressed).
    void updateFileCount();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addSelected();
    void addAll();
    void removeSelected();
    void removeAll();

    std::function<QStringList()> mask_;
    std::function<bool()> addsFolder_;
    QString folder_;
    QFileSystemModel* folderModel_;
    QComboBox* driveBox_;
    QLineEdit* folderPathEdit_;
    QTreeView* folderTree_;
    QListWidget* folderFiles_;
    QLabel* fileCountLabel_;
    QLabel* fileCount_;
    controls::FlatButton* addButton_;
    controls::FlatButton* addAllButton_;
    controls::FlatButton* removeButton_;
    controls::FlatButton* removeAllButton_;
    QListWidget* batchFiles_;
};

} // namespace lumeno::batch
