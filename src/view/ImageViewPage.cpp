#include "ImageViewPage.h"

#include "imaging/FormatRegistry.h"
#include "imaging/PictureTransform.h"
#include "PictureView.h"
#include "SpriteAnimation.h"

#include "core/IniFile.h"
#include "controls/ProgramIcons.h"
#include "controls/Tag.h"
#include "controls/Background.h"
#include "controls/BgrColor.h"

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
    : QWidget(parent), Panel17(new QWidget(this)), Panel29(new QWidget(this)), ImgViewSideBar(new QWidget(Panel29)),
      Notebook1(new QStackedWidget(ImgViewSideBar)), ShellListView2(new QListView), ScrollBox1(new QScrollArea(Panel29)),
      Image8(nullptr), BGRASpriteAnimation1(nullptr),
      picture_(&currentPicture),
      sideBarModel_(new QFileSystemModel(this)), registryFileName_(QString::fromLatin1(imaging::kRegistryFileName)) {
    setObjectName(QStringLiteral("TS_ImgView"));
    Panel17->setObjectName(QStringLiteral("Panel17"));
    Panel29->setObjectName(QStringLiteral("Panel29"));
    ImgViewSideBar->setObjectName(QStringLiteral("ImgViewSideBar"));
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    ShellListView2->setObjectName(QStringLiteral("ShellListView2"));
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    Panel17->setFixedHeight(32);
    controls::fillBackground(Panel17, kBarColour);
    page->addWidget(Panel17);
    controls::fillBackground(Panel29, Qt::black);
    page->addWidget(Panel29, 1);

    // Tool bar, left to right.
    auto* bar = new QHBoxLayout(Panel17);
    bar->setContentsMargins(2, 0, 2, 0);
    bar->setSpacing(1);
    const controls::ImageList images = controls::appImageList();
    const controls::ImageList vectors = controls::appVectorIcons();
    SpeedButton17 = addToolButton("SpeedButton17", 312);
    SpeedButton17->setIcon(images.icon(controls::imageIndex::Open));
    SpeedButton17->setToolTip(QStringLiteral("Open"));
    SpeedButton18 = addToolButton("SpeedButton18", 0);
    SpeedButton18->setIcon(images.icon(controls::imageIndex::Save));
    SpeedButton18->setToolTip(QStringLiteral("Save as"));
    SpeedButton20 = addToolButton("SpeedButton20", 1);
    SpeedButton20->setIcon(vectors.icon(2));
    SpeedButton19 = addToolButton("SpeedButton19", 2);
    SpeedButton19->setIcon(vectors.icon(3));
    // They would only show the page again.
    for (QToolButton* hidden : {SpeedButton20, SpeedButton19}) {
        hidden->setVisible(false);
        hidden->setEnabled(false);
    }
    SpeedButton25 = addToolButton("SpeedButton25", 3);
    SpeedButton25->setIcon(images.icon(controls::imageIndex::ScrollBars));
    SpeedButton21 = addToolButton("SpeedButton21", imaging::vtRotateLeft);
    SpeedButton21->setIcon(vectors.icon(6));
    SpeedButton22 = addToolButton("SpeedButton22", imaging::vtRotateRight);
    SpeedButton22->setIcon(vectors.icon(7));
    SpeedButton23 = addToolButton("SpeedButton23", imaging::vtFlip);
    SpeedButton23->setIcon(vectors.icon(4));
    SpeedButton24 = addToolButton("SpeedButton24", imaging::vtMirror);
    SpeedButton24->setIcon(vectors.icon(5));
    SpeedButton26 = addToolButton("SpeedButton26", imaging::sbScan);
    SpeedButton26->setIcon(images.icon(controls::imageIndex::Scan));
    SpeedButton26->setToolTip(QStringLiteral("Scan"));
    ImageView_sb_Printing = addToolButton("ImageView_sb_Printing", imaging::sbPrint);
    ImageView_sb_Printing->setIcon(images.icon(controls::imageIndex::Print));
    SpeedButton28 = addToolButton("SpeedButton28", imaging::sbFileList);
    SpeedButton28->setIcon(images.icon(controls::imageIndex::FileList));
    SpeedButton30 = addToolButton("SpeedButton30", 7);
    SpeedButton30->setIcon(images.icon(controls::imageIndex::Paste));
    SpeedButton30->setToolTip(QStringLiteral("Paste"));
    SpeedButton31 = addToolButton("SpeedButton31", 7);
    SpeedButton31->setIcon(images.icon(controls::imageIndex::Copy));
    SpeedButton31->setToolTip(QStringLiteral("Copy"));
    bar->addStretch(1);

    connect(SpeedButton17, &QToolButton::clicked, this, [this] { emit commandClicked(SpeedButton17); });
    connect(SpeedButton18, &QToolButton::clicked, this, &ImageViewPage::saveAsClicked);
    for (QToolButton* b : {SpeedButton19, SpeedButton20, SpeedButton25}) {
        connect(b, &QToolButton::clicked, this, [this, b] { scrollBarClick(controls::tagOf(b)); });
    }
    for (QToolButton* b : {SpeedButton21, SpeedButton22, SpeedButton23, SpeedButton24}) {
        connect(b, &QToolButton::clicked, this, [this, b] { transformClick(controls::tagOf(b)); });
    }
    for (QToolButton* b : {SpeedButton26, ImageView_sb_Printing, SpeedButton28}) {
        connect(b, &QToolButton::clicked, this, [this, b] { sideBarClick(controls::tagOf(b)); });
    }
    connect(SpeedButton30, &QToolButton::clicked, this, &ImageViewPage::pasteClick);
    connect(SpeedButton31, &QToolButton::clicked, this, &ImageViewPage::copyClick);

    // Body: side bar at the left, picture area filling the rest.
    auto* body = new QHBoxLayout(Panel29);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(ImgViewSideBar);
    body->addWidget(ScrollBox1, 1);
    ImgViewSideBar->hide();
    ImgViewSideBar->setFixedWidth(226);
    auto* side = new QVBoxLayout(ImgViewSideBar);
    side->setContentsMargins(0, 0, 0, 0);
    side->addWidget(Notebook1);
    for (const char* name : {"Page1", "Page2", "Page3"}) {
        auto* p = new QWidget;
        p->setObjectName(QLatin1String(name));
        Notebook1->addWidget(p);
    }
    auto* fileLayout = new QVBoxLayout(Notebook1->widget(2));
    fileLayout->setContentsMargins(0, 0, 0, 0);
    fileLayout->addWidget(ShellListView2);

    sideBarModel_->setFilter(QDir::Files | QDir::NoDotAndDotDot);
    sideBarModel_->setNameFilterDisables(false);
    ShellListView2->setModel(sideBarModel_);
    ShellListView2->setViewMode(QListView::ListMode);
    ShellListView2->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(ShellListView2->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ImageViewPage::sideBarSelectionChanged);

    // The picture area: the still picture and the animation both fill it; the scroll area's own
    // bars stay off, and since its content always fits the view they would have nothing to do.
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* area = new QWidget;
    area->setObjectName(QStringLiteral("ScrollBox1Area"));
    controls::fillBackground(area, kBarColour);
    ScrollBox1->setWidget(area);
    Image8 = new PictureView(area);
    Image8->setObjectName(QStringLiteral("Image8"));
    BGRASpriteAnimation1 = new SpriteAnimation(area);
    BGRASpriteAnimation1->setObjectName(QStringLiteral("BGRASpriteAnimation1"));
    controls::fillBackground(BGRASpriteAnimation1, kBarColour);
    BGRASpriteAnimation1->hide();
    area->installEventFilter(this);
}

QToolButton* ImageViewPage::addToolButton(const char* name, int tag) {
    auto* button = new QToolButton(Panel17);
    button->setObjectName(QLatin1String(name));
    controls::setTag(button, tag);
    button->setAutoRaise(true);
    button->setFixedSize(32, 32);
    button->setIconSize(QSize(22, 22));
    Panel17->layout()->addWidget(button);
    return button;
}

bool ImageViewPage::eventFilter(QObject* watched, QEvent* event) {
    // Both the still picture and the animation fill the picture area; the still is scaled anew
    // for every size it gets.
    if (watched == ScrollBox1->widget() && event->type() == QEvent::Resize) {
        const QRect area = ScrollBox1->widget()->rect();
        Image8->setGeometry(area);
        BGRASpriteAnimation1->setGeometry(area);
    }
    return QWidget::eventFilter(watched, event);
}

void ImageViewPage::transformClick(int tag) {
    if (!imaging::applyViewTransform(*picture_, tag)) {
        return;
    }
    // The animation control is left alone: a playing animation stays in front.
    Image8->setPicture(picture_->copy());
}

void ImageViewPage::scrollBarClick(int tag) {
    if (tag == 3) {
        const bool off = ScrollBox1->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
        const Qt::ScrollBarPolicy policy = off ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
        ScrollBox1->setHorizontalScrollBarPolicy(policy);
        ScrollBox1->setVerticalScrollBarPolicy(policy);
    }
    emit relayoutRequested();
}

imaging::SideBarState ImageViewPage::sideBarState() const {
    return {!ImgViewSideBar->isHidden(), ImgViewSideBar->width(), Notebook1->currentIndex()};
}

void ImageViewPage::sideBarClick(int tag) {
    const imaging::SideBarState before = sideBarState();
    const imaging::SideBarState after = pressSideBarButton(before, tag);
    if (after == before) {
        return;
    }
    ImgViewSideBar->setFixedWidth(after.width);
    ImgViewSideBar->setVisible(after.visible);
    Notebook1->setCurrentIndex(after.page);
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

void ImageViewPage::pasteClick() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasImage()) {
        return;
    }
    const QImage pasted = QApplication::clipboard()->image().convertToFormat(QImage::Format_ARGB32);
    if (pasted.isNull()) {
        return;
    }
    Image8->setPicture(pasted);
    *picture_ = pasted.copy();
    BGRASpriteAnimation1->hide();
}

void ImageViewPage::copyClick() {
    // The shown picture, which after a paste or transform equals the current one.
    if (!Image8->picture().isNull()) {
        QApplication::clipboard()->setImage(Image8->picture());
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
        ShellListView2->setRootIndex(sideBarModel_->setRootPath(folder));
    }
}

QString ImageViewPage::sideBarFolder() const {
    return sideBarModel_->rootPath();
}

void ImageViewPage::sideBarSelectionChanged() {
    // Only a selection of exactly one file opens it; deselections are ignored.
    QModelIndexList selected;
    for (const QModelIndex& index : ShellListView2->selectionModel()->selectedIndexes()) {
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
