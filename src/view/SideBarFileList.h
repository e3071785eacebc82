#pragma once

#include <QWidget>

class QFileSystemModel;
class QItemSelection;
class QListView;

namespace lumeno::view {

// The side bar's file list page: the files of the shown picture's folder, filtered by the
// registry's extensions. Choosing exactly one opens it; the shown file is highlighted.
class SideBarFileList : public QWidget {
    Q_OBJECT
public:
    explicit SideBarFileList(QWidget* parent = nullptr);

    // Lists `folder`, filtered by the given extensions (upper-case keys such as ".JPG").
    void setFolder(const QString& folder, const QStringList& extensionKeys);
    QString folder() const;
    // The mask the list filters with ("*.JPG;*.PNG;"), empty for every file.
    QString mask() const { return mask_; }
    // Filters by the "Formats" section of the registry (the bare "lqformats.ini" by default).
    void filterByRegistry();
    void setRegistryFileName(const QString& fileName) { registryFileName_ = fileName; }
    // Selects and shows `path` without opening it, when it is in the listed folder.
    void highlight(const QString& path);

signals:
    void fileChosen(const QString& path);
    // The listed folder has been read (a file shown before can be highlighted now).
    void folderListed();

private:
    void setMask(const QString& mask);
    void selectionChanged(const QItemSelection& selected);

    QListView* sideBarFiles_;
    QFileSystemModel* model_;
    QString mask_;
    QString registryFileName_;
    bool highlighting_ = false;
};

} // namespace lumeno::view
