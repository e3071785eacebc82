/*
 * Lists the icons of a file in a grid, previews the one clicked and saves it as an icon file.
 * loadIconsFromFile() hands readIcons() to a worker, which draws each icon and builds its icon
 * file; showIcons() then puts the result into the widgets. List rows and icons_ run in parallel,
 * so a clicked row is the index into icons_. The click also copies that icon's bytes to
 * previewedIcon_, which is what saveIcon() writes, so saving works without reading the source file
 * again.
 */
#include "IconViewerPage.h"

#include "controls/BgrColor.h"
#include "controls/LoadingNote.h"
#include "core/AtomicFile.h"
#include "core/Dialogs.h"
#include "imaging/codecs/IconContainer.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumeno::view {

namespace {

// The label has no parent yet; it gets one when the layout it is added to is set on a widget.
QLabel* namedLabel(const char* name, const QString& text = QString()) {
    auto* label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

IconViewerPage::IconViewerPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("iconViewerPage"));

    iconList_ = new QListWidget;
    iconList_->setObjectName(QStringLiteral("iconList"));
    iconList_->setViewMode(QListView::IconMode);
    iconList_->setIconSize(QSize(32, 32));
    iconList_->setGridSize(QSize(48, 48));
    iconList_->setResizeMode(QListView::Adjust);
    // Static keeps the user from dragging icons about, so the rows stay in the order of icons_.
    iconList_->setMovement(QListView::Static);
    iconList_->setUniformItemSizes(true);
    iconList_->setSelectionMode(QAbstractItemView::SingleSelection);
    QPalette listColours = iconList_->palette();
    listColours.setColor(QPalette::Base, controls::fromBgr(0x646464));
    iconList_->setPalette(listColours);

    openIconFileButton_ = new QPushButton(tr("Open"));
    openIconFileButton_->setObjectName(QStringLiteral("openIconFileButton"));
    saveIconButton_ = new QPushButton(tr("Save"));
    saveIconButton_->setObjectName(QStringLiteral("saveIconButton"));
    iconCountCaption_ = namedLabel("iconCountCaption", tr("Icons in file:"));
    iconCountLabel_ = namedLabel("iconCountLabel");
    iconIndexCaption_ = namedLabel("iconIndexCaption", tr("Index:"));
    iconIndexLabel_ = namedLabel("iconIndexLabel");
    iconPreviewCaption_ = namedLabel("iconPreviewCaption", tr("Preview"));
    iconPreview_ = namedLabel("iconPreview");
    iconPreview_->setFixedSize(90, 90);
    iconPreview_->setAlignment(Qt::AlignLeft | Qt::AlignTop); // shown at its own size, not stretched
    iconFileCaption_ = namedLabel("iconFileCaption", tr("File:"));
    iconFileLabel_ = namedLabel("iconFileLabel");
    iconFileLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* side = new QGridLayout;
    side->addWidget(openIconFileButton_, 0, 0);
    side->addWidget(saveIconButton_, 0, 1);
    side->addWidget(iconCountCaption_, 1, 0);
    side->addWidget(iconCountLabel_, 1, 1);
    side->addWidget(iconIndexCaption_, 2, 0);
    side->addWidget(iconIndexLabel_, 2, 1);
    side->addWidget(iconPreviewCaption_, 3, 0, 1, 2);
    side->addWidget(iconPreview_, 4, 0, 1, 2);
    // The empty row 5 takes the spare height and keeps the rows above it together at the top.
    side->setRowStretch(5, 1);
    // The captions take what their text needs, the values the rest.
    side->setColumnStretch(1, 1);
    auto* sideHost = new QWidget;
    sideHost->setObjectName(QStringLiteral("iconSidePanel"));
    // 200 pixels wide, or what a longer language's captions need.
    sideHost->setMinimumWidth(200);
    sideHost->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    sideHost->setLayout(side);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(iconFileCaption_);
    fileRow->addWidget(iconFileLabel_, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(iconList_, 1);
    top->addWidget(sideHost);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(fileRow);

    loadingNote_ = new controls::LoadingNote(iconList_);

    connect(openIconFileButton_, &QPushButton::clicked, this, &IconViewerPage::openFile);
    connect(saveIconButton_, &QPushButton::clicked, this, &IconViewerPage::saveIcon);
    connect(iconList_, &QListWidget::itemClicked, this, &IconViewerPage::previewClickedIcon);
}

QString IconViewerPage::openDialogFilter() {
    return tr("Icon (*.ico);;DLL (*.dll);;Applications (*.exe);;Icons library (*.icl);;"
              "Control Panel Applet (*.cpl);;All files (*)");
}

QString IconViewerPage::saveDialogFilter() {
    return tr("Icons (*.ico)");
}

void IconViewerPage::loadIconsFromFile(const QString& path) {
    // The path and the read function are copied into the work, because it runs off this thread and
    // must not touch the page's members.
    reading_.start(
        [path, read = readIconFile_](const auto& superseded) { return readIcons(read, path, superseded); },
        [this](ReadIcons read) { showIcons(std::move(read)); });
    loadingNote_->arm();
}

// Runs on the worker, so it is static and makes QImages; pixmaps are left to showIcons().
// Superseded work stops before the next icon, as its result is no longer wanted.
IconViewerPage::ReadIcons
IconViewerPage::readIcons(const IconRead& readFile, const QString& path,
                          const core::NewestWork<ReadIcons>::Superseded& superseded) {
    ReadIcons read{path, {}};
    const imaging::codecs::IconContainer icons = readFile(path);
    // Icons are listed up to the first one that cannot be drawn, as the system lists them.
    for (int k = 0; k < icons.count() && !superseded(); ++k) {
        QImage drawn = icons.draw(k);
        if (drawn.isNull()) {
            break;
        }
        // Reading stops at a gap instead of skipping it, so the position in the vector is also the
        // icon's index in the file. If icon 2 of 5 cannot be drawn, only 0 and 1 are kept.
        read.icons.push_back({std::move(drawn), icons.iconFile(k)});
    }
    return read;
}

void IconViewerPage::showIcons(ReadIcons read) {
    loadingNote_->dismiss();
    iconList_->clear();
    // Replaced together with the list, since previewClickedIcon() looks a row up here.
    // previewedIcon_ is a copy of its own and stays valid.
    icons_ = std::move(read.icons);
    for (const ReadIcon& icon : icons_) {
        auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(icon.drawn)), QString());
        item->setSizeHint(QSize(48, 48));
        iconList_->addItem(item);
    }
    iconCountLabel_->setText(QString::number(iconList_->count()));
    iconFileLabel_->setText(read.path);
    emit showRequested();
}

void IconViewerPage::previewClickedIcon(QListWidgetItem* item) {
    // A click with Ctrl can deselect the item it hits; the preview then stays as it is.
    if (!item || !item->isSelected()) {
        return;
    }
    const int k = iconList_->row(item);
    iconIndexLabel_->setText(QString::number(k));
    // As read with the list, at the size the list shows.
    const ReadIcon* icon = k >= 0 && k < int(icons_.size()) ? &icons_[size_t(k)] : nullptr;
    // Preview and bytes to save change together, so Save writes the icon that is shown. With no
    // icon for the row both are emptied.
    iconPreview_->setPixmap(icon ? QPixmap::fromImage(icon->drawn) : QPixmap());
    previewedIcon_ = icon ? icon->file : QByteArray();
}

void IconViewerPage::openFile() {
    const QString path =
        core::Dialogs::current().openFileName(this, tr("Open existing File"), QString(), openDialogFilter());
    // An empty path means that the choice was cancelled; the current list then stays.
    if (!path.isEmpty()) {
        loadIconsFromFile(path);
    }
}

void IconViewerPage::saveIcon() {
    const QString path =
        core::Dialogs::current().saveFileName(this, tr("Save to File"), QString(), saveDialogFilter());
    if (path.isEmpty() || previewedIcon_.isEmpty()) {
        return;
    }
    // The bytes are already a complete icon file with all of its images, so they are written
    // without any conversion.
    core::writeFileAtomically(path, previewedIcon_);
}

} // namespace lumeno::view
