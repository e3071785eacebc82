#include "ImageViewPage.h"

#include "PictureView.h"
#include "PrintPage.h"
#include "ScanPage.h"
#include "SpriteAnimation.h"
#include "controls/Background.h"
#include "controls/BgrColor.h"
#include "controls/ProgramIcons.h"
#include "controls/Tag.h"
#include "core/IniFile.h"
#include "imaging/FormatRegistry.h"
#include "imaging/PictureTransform.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QListView>
#include <QMimeData>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumeno::view {

namespace {

const QColor kBarColour = controls::fromBgr(0x353535);

} // namespace

ImageViewPage::ImageViewPage(QImage& currentPicture, QWidget* parent)
    : QWidget(parent), toolBar_(new QWidget(this)), sideBarHost_(new QWidget(this)),
      sideBar_(new QWidget(sideBarHost_)), sideBarPages_(new QStackedWidget(sideBar_)),
      sideBarFiles_(new QListView), scrollArea_(new QScrollArea(sideBarHost_)), picture_(&currentPicture),
      sideBarModel_(new QFileSystemModel(this)),
      registryFileName_(QString::fromLatin1(imaging::kRegistryFileName)) {
    setObjectName(QStringLiteral("imageViewPage"));
    toolBar_->setObjectName(QStringLiteral("toolBar"));
    sideBarHost_->setObjectName(QStringLiteral("sideBarHost"));
    sideBar_->setObjectName(QStringLiteral("sideBar"));
    sideBarPages_->setObjectName(QStringLiteral("sideBarPages"));
    sideBarFiles_->setObjectName(QStringLiteral("sideBarFiles"));
    scrollArea_->setObjectName(QStringLiteral("scrollArea"));

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    toolBar_->setFixedHeight(32);
    controls::fillBackground(toolBar_, kBarColour);
    page->addWidget(toolBar_);
    controls::fillBackground(sideBarHost_, Qt::black);
    page->addWidget(sideBarHost_, 1);

    // Tool bar, left to right.
    auto* bar = new QHBoxLayout(toolBar_);
    bar->setContentsMargins(2, 0, 2, 0);
    bar->setSpacing(1);
    const controls::ImageList images = controls::appImageList();
    const controls::ImageList vectors = controls::appVectorIcons();
    openButton_ = addToolButton("openButton", 312);
    openButton_->setIcon(images.icon(controls::imageIndex::Open));
    openButton_->setToolTip(QStringLiteral("Open"));
    saveAsButton_ = addToolButton("saveAsButton", 0);
    saveAsButton_->setIcon(images.icon(controls::imageIndex::Save));
    saveAsButton_->setToolTip(QStringLiteral("Save as"));
    showImageViewButton_ = addToolButton("showImageViewButton", 1);
    showImageViewButton_->setIcon(vectors.icon(2));
    relayoutButton_ = addToolButton("relayoutButton", 2);
    relayoutButton_->setIcon(vectors.icon(3));
    // They would only show the page again.
    for (QToolButton* hidden : {showImageViewButton_, relayoutButton_}) {
        hidden->setVisible(false);
        hidden->setEnabled(false);
    }
    scrollBarsButton_ = addToolButton("scrollBarsButton", 3);
    scrollBarsButton_->setIcon(images.icon(controls::imageIndex::ScrollBars));
    scrollBarsButton_->setToolTip(QStringLiteral("Scroll Bars"));
    rotateLeftButton_ = addToolButton("rotateLeftButton", imaging::vtRotateLeft);
    rotateLeftButton_->setIcon(vectors.icon(6));
    rotateLeftButton_->setToolTip(QStringLiteral("Rotate Left"));
    rotateRightButton_ = addToolButton("rotateRightButton", imaging::vtRotateRight);
    rotateRightButton_->setIcon(vectors.icon(7));
    rotateRightButton_->setToolTip(QStringLiteral("Rotate Right"));
    flipButton_ = addToolButton("flipButton", imaging::vtFlip);
    flipButton_->setIcon(vectors.icon(4));
    flipButton_->setToolTip(QStringLiteral("Flip"));
    mirrorButton_ = addToolButton("mirrorButton", imaging::vtMirror);
    mirrorButton_->setIcon(vectors.icon(5));
    mirrorButton_->setToolTip(QStringLiteral("Mirror"));
    scanButton_ = addToolButton("scanButton", imaging::sbScan);
    scanButton_->setIcon(images.icon(controls::imageIndex::Scan));
    scanButton_->setToolTip(QStringLiteral("Scan"));
    printButton_ = addToolButton("printButton", imaging::sbPrint);
    printButton_->setIcon(images.icon(controls::imageIndex::Print));
    printButton_->setToolTip(QStringLiteral("Print"));
    fileListButton_ = addToolButton("fileListButton", imaging::sbFileList);
    fileListButton_->setIcon(images.icon(controls::imageIndex::FileList));
    fileListButton_->setToolTip(QStringLiteral("File List"));
    pasteButton_ = addToolButton("pasteButton", 7);
    pasteButton_->setIcon(images.icon(controls::imageIndex::Paste));
    pasteButton_->setToolTip(QStringLiteral("Paste"));
    copyButton_ = addToolButton("copyButton", 7);
    copyButton_->setIcon(images.icon(controls::imageIndex::Copy));
    copyButton_->setToolTip(QStringLiteral("Copy"));
    bar->addStretch(1);

    connect(openButton_, &QToolButton::clicked, this, [this] { emit commandClicked(openButton_); });
    connect(saveAsButton_, &QToolButton::clicked, this, &ImageViewPage::saveAsClicked);
    for (QToolButton* b : {relayoutButton_, showImageViewButton_, scrollBarsButton_}) {
        connect(b, &QToolButton::clicked, this, [this, b] { scrollBarCommand(controls::tagOf(b)); });
    }
    for (QToolButton* b : {rotateLeftButton_, rotateRightButton_, flipButton_, mirrorButton_}) {
        connect(b, &QToolButton::clicked, this, [this, b] { transformPicture(controls::tagOf(b)); });
    }
    for (QToolButton* b : {scanButton_, printButton_, fileListButton_}) {
        connect(b, &QToolButton::clicked, this, [this, b] { switchSideBar(controls::tagOf(b)); });
    }
    connect(pasteButton_, &QToolButton::clicked, this, &ImageViewPage::pastePicture);
    connect(copyButton_, &QToolButton::clicked, this, &ImageViewPage::copyPicture);

    // Body: side bar at the left, picture area filling the rest.
    auto* body = new QHBoxLayout(sideBarHost_);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(sideBar_);
    body->addWidget(scrollArea_, 1);
    sideBar_->hide();
    sideBar_->setFixedWidth(226);
    auto* side = new QVBoxLayout(sideBar_);
    side->setContentsMargins(0, 0, 0, 0);
    side->addWidget(sideBarPages_);
    // A scan is only shown: the working picture stays as it is.
    scanPage_ = new ScanPage([this](const QImage& scanned) {
        animation_->hide();
        pictureView_->setPicture(scanned);
    });
    sideBarPages_->addWidget(scanPage_);
    printPage_ = new PrintPage([this] { return pictureView_->picture(); });
    sideBarPages_->addWidget(printPage_);
    auto* fileListPage = new QWidget;
    fileListPage->setObjectName(QStringLiteral("fileListPage"));
    sideBarPages_->addWidget(fileListPage);
    auto* fileLayout = new QVBoxLayout(sideBarPages_->widget(2));
    fileLayout->setContentsMargins(0, 0, 0, 0);
    fileLayout->addWidget(sideBarFiles_);

    sideBarModel_->setFilter(QDir::Files | QDir::NoDotAndDotDot);
    sideBarModel_->setNameFilterDisables(false);
    sideBarFiles_->setModel(sideBarModel_);
    sideBarFiles_->setViewMode(QListView::ListMode);
    sideBarFiles_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(sideBarFiles_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ImageViewPage::sideBarSelectionChanged);

    // The picture area: the still picture and the animation both fill it; the scroll area's own
    // bars stay off, and since its content always fits the view they would have nothing to do.
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* area = new QWidget;
    area->setObjectName(QStringLiteral("pictureArea"));
    controls::fillBackground(area, kBarColour);
    scrollArea_->setWidget(area);
    pictureView_ = new PictureView(area);
    pictureView_->setObjectName(QStringLiteral("pictureView"));
    animation_ = new SpriteAnimation(area);
    animation_->setObjectName(QStringLiteral("animation"));
    controls::fillBackground(animation_, kBarColour);
    animation_->hide();
    area->installEventFilter(this);
}

QToolButton* ImageViewPage::addToolButton(const char* name, int tag) {
    auto* button = new QToolButton(toolBar_);
    button->setObjectName(QLatin1String(name));
    controls::setTag(button, tag);
    button->setAutoRaise(true);
    button->setFixedSize(32, 32);
    button->setIconSize(QSize(22, 22));
    toolBar_->layout()->addWidget(button);
    return button;
}

bool ImageViewPage::eventFilter(QObject* watched, QEvent* event) {
    // Both the still picture and the animation fill the picture area; the still is scaled anew
    // for every size it gets.
    if (watched == scrollArea_->widget() && event->type() == QEvent::Resize) {
        const QRect area = scrollArea_->widget()->rect();
        pictureView_->setGeometry(area);
        animation_->setGeometry(area);
    }
    return QWidget::eventFilter(watched, event);
}

void ImageViewPage::transformPicture(int tag) {
    if (!imaging::applyViewTransform(*picture_, tag)) {
        return;
    }
    // The animation control is left alone: a playing animation stays in front.
    pictureView_->setPicture(picture_->copy());
}

void ImageViewPage::scrollBarCommand(int tag) {
    if (tag == 3) {
        const bool off = scrollArea_->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
        const Qt::ScrollBarPolicy policy = off ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
        scrollArea_->setHorizontalScrollBarPolicy(policy);
        scrollArea_->setVerticalScrollBarPolicy(policy);
    }
    emit relayoutRequested();
}

imaging::SideBarState ImageViewPage::sideBarState() const {
    return {!sideBar_->isHidden(), sideBar_->width(), sideBarPages_->currentIndex()};
}

void ImageViewPage::switchSideBar(int tag) {
    const imaging::SideBarState before = sideBarState();
    const imaging::SideBarState after = pressSideBarButton(before, tag);
    if (after == before) {
        return;
    }
    sideBar_->setFixedWidth(after.width);
    sideBar_->setVisible(after.visible);
    sideBarPages_->setCurrentIndex(after.page);
    if (tag == imaging::sbPrint) {
        emit printPageOpened();
    } else if (tag == imaging::sbFileList) {
        const QString mask =
            imaging::fileListMask(core::IniFile(registryFileName_).sectionKeys(QStringLiteral("Formats")));
        if (mask != mask_) {
            mask_ = mask;
            sideBarModel_->setNameFilters(imaging::maskPatterns(mask_));
        }
    }
    emit printPreviewRedrawRequested();
}

void ImageViewPage::pastePicture() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasImage()) {
        return;
    }
    const QImage pasted = QApplication::clipboard()->image().convertToFormat(QImage::Format_ARGB32);
    if (pasted.isNull()) {
        return;
    }
    pictureView_->setPicture(pasted);
    *picture_ = pasted.copy();
    animation_->hide();
}

void ImageViewPage::copyPicture() {
    // The shown picture, which after a paste or transform equals the current one.
    if (!pictureView_->picture().isNull()) {
        QApplication::clipboard()->setImage(pictureView_->picture());
    }
}

void ImageViewPage::setSideBarFolder(const QString& folder, const QStringList& extensionKeys) {
    const QString mask = imaging::fileListMask(extensionKeys);
    if (mask != mask_) {
        mask_ = mask;
        sideBarModel_->setNameFilters(imaging::maskPatterns(mask_));
    }
    // Opening a file of the same folder keeps the list (and its selection) as it is.
    if (sideBarModel_->rootPath() != folder) {
        sideBarFiles_->setRootIndex(sideBarModel_->setRootPath(folder));
    }
}

QString ImageViewPage::sideBarFolder() const {
    return sideBarModel_->rootPath();
}

void ImageViewPage::sideBarSelectionChanged() {
    // Only a selection of exactly one file opens it; deselections are ignored.
    QModelIndexList selected;
    for (const QModelIndex& index : sideBarFiles_->selectionModel()->selectedIndexes()) {
        if (index.column() == 0) {
            selected << index;
        }
    }
    if (selected.size() != 1) {
        return;
    }
    emit sideBarFileChosen(sideBarModel_->filePath(selected.front()));
}

} // namespace lumeno::view
