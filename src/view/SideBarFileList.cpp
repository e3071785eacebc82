#include "SideBarFileList.h"

#include "SideBarRule.h"
#include "core/IniFile.h"
#include "imaging/FormatRegistry.h"

#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QListView>
#include <QVBoxLayout>

namespace lumeno::view {

SideBarFileList::SideBarFileList(QWidget* parent)
    : QWidget(parent), sideBarFiles_(new QListView), model_(new QFileSystemModel(this)),
      registryFileName_(QString::fromLatin1(imaging::kRegistryFileName)) {
    setObjectName(QStringLiteral("fileListPage"));
    sideBarFiles_->setObjectName(QStringLiteral("sideBarFiles"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sideBarFiles_);

    model_->setFilter(QDir::Files | QDir::NoDotAndDotDot);
    model_->setNameFilterDisables(false);
    model_->sort(0, Qt::AscendingOrder);
    connect(model_, &QFileSystemModel::directoryLoaded, this, &SideBarFileList::folderListed);
    sideBarFiles_->setModel(model_);
    sideBarFiles_->setViewMode(QListView::ListMode);
    sideBarFiles_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(sideBarFiles_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SideBarFileList::selectionChanged);
}

void SideBarFileList::setFolder(const QString& folder, const QStringList& extensionKeys) {
    setMask(fileListMask(extensionKeys));
    // Opening a file of the same folder keeps the list (and its selection) as it is.
    if (model_->rootPath() != folder) {
        sideBarFiles_->setRootIndex(model_->setRootPath(folder));
    }
}

QString SideBarFileList::folder() const {
    return model_->rootPath();
}

void SideBarFileList::filterByRegistry() {
    setMask(fileListMask(core::IniFile(registryFileName_).sectionKeys(QStringLiteral("Formats"))));
}

void SideBarFileList::setMask(const QString& mask) {
    if (mask != mask_) {
        mask_ = mask;
        model_->setNameFilters(maskPatterns(mask_));
    }
}

void SideBarFileList::highlight(const QString& path) {
    if (path.isEmpty() ||
        QFileInfo(path).absolutePath() != QFileInfo(model_->rootPath()).absoluteFilePath()) {
        return;
    }
    const QModelIndex index = model_->index(path);
    if (!index.isValid()) {
        return;
    }
    // Highlighting is not choosing: the file is open already.
    highlighting_ = true;
    sideBarFiles_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    sideBarFiles_->scrollTo(index);
    highlighting_ = false;
}

void SideBarFileList::selectionChanged(const QItemSelection& selected) {
    // Nothing newly selected: a deselection, or the model taking out the highlighted file, which
    // was deleted or renamed (the old selection is still reported while its row goes).
    if (highlighting_ || selected.isEmpty()) {
        return;
    }
    // Only a selection of exactly one file opens it.
    QModelIndexList chosen;
    for (const QModelIndex& index : sideBarFiles_->selectionModel()->selectedIndexes()) {
        if (index.column() == 0) {
            chosen << index;
        }
    }
    if (chosen.size() != 1) {
        return;
    }
    emit fileChosen(model_->filePath(chosen.front()));
}

} // namespace lumeno::view
