#include "ImageViewPage.h"

#include "PictureView.h"
#include "PreloadPlan.h"
#include "Preloader.h"
#include "PrintPage.h"
#include "ScanPage.h"
#include "SpriteAnimation.h"
#include "controls/Background.h"
#include "controls/BgrColor.h"
#include "controls/ProgramIcons.h"
#include "controls/Tag.h"
#include "core/IniFile.h"
#include "imaging/DisplayRule.h"
#include "imaging/FormatRegistry.h"
#include "imaging/PictureTransform.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

namespace lumeno::view {

namespace {

const QColor kBarColour = controls::fromBgr(0x353535);

} // namespace

ImageViewPage::ImageViewPage(QImage& currentPicture, QWidget* parent)
    : QWidget(parent), toolBar_(new QWidget(this)), sideBarHost_(new QWidget(this)),
      sideBar_(new QWidget(sideBarHost_)), sideBarPages_(new QStackedWidget(sideBar_)),
      sideBarFiles_(new QListView), scrollArea_(new QScrollArea(sideBarHost_)), statusLine_(new QLabel),
      picture_(&currentPicture), sideBarModel_(new QFileSystemModel(this)),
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
    auto* viewColumn = new QWidget;
    auto* column = new QVBoxLayout(viewColumn);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(scrollArea_, 1);
    statusLine_->setObjectName(QStringLiteral("statusLine"));
    statusLine_->setFixedHeight(20);
    statusLine_->setContentsMargins(8, 0, 8, 0);
    controls::fillBackground(statusLine_, kBarColour);
    column->addWidget(statusLine_);
    body->addWidget(viewColumn, 1);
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
    printPage_ = new PrintPage([this] {
        settle();
        return pictureView_->picture();
    });
    sideBarPages_->addWidget(printPage_);
    auto* fileListPage = new QWidget;
    fileListPage->setObjectName(QStringLiteral("fileListPage"));
    sideBarPages_->addWidget(fileListPage);
    auto* fileLayout = new QVBoxLayout(sideBarPages_->widget(2));
    fileLayout->setContentsMargins(0, 0, 0, 0);
    fileLayout->addWidget(sideBarFiles_);

    sideBarModel_->setFilter(QDir::Files | QDir::NoDotAndDotDot);
    sideBarModel_->setNameFilterDisables(false);
    sideBarModel_->sort(0, Qt::AscendingOrder);
    // A folder listed later than its file was shown highlights the file then.
    connect(sideBarModel_, &QFileSystemModel::directoryLoaded, this, &ImageViewPage::highlightShownFile);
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

    // The viewer: keys, wheel and double click on the picture, wherever it is shown.
    pictureView_->installEventFilter(this);
    pictureView_->setMouseTracking(true);
    connect(pictureView_, &PictureView::zoomChanged, this, &ImageViewPage::updateStatusLine);
    slideShowTimer_.setObjectName(QStringLiteral("slideShowTimer"));
    connect(&slideShowTimer_, &QTimer::timeout, this, [this] {
        // A slide show goes round.
        goTo(sequence_.stepTarget(Step::Next, true));
    });
    cursorTimer_.setObjectName(QStringLiteral("cursorTimer"));
    cursorTimer_.setSingleShot(true);
    cursorTimer_.setInterval(2000);
    connect(&cursorTimer_, &QTimer::timeout, this, [this] {
        if (isFullScreen()) {
            pictureView_->setCursor(Qt::BlankCursor);
        }
    });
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
    if (watched == pictureView_) {
        switch (event->type()) {
        case QEvent::KeyPress:
            return handleKey(static_cast<QKeyEvent*>(event));
        case QEvent::Wheel: {
            auto* wheel = static_cast<QWheelEvent*>(event);
            int notches = 0;
            const ViewerAction action =
                actionForWheel(wheel->angleDelta(), wheel->modifiers(), wheelPending_, notches);
            if (action != ViewerAction::None) {
                runAction(action, notches, wheel->position());
            }
            return true;
        }
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                setFullScreen(!isFullScreen());
                return true;
            }
            break;
        case QEvent::MouseMove:
            showCursorForAWhile();
            break;
        case QEvent::Resize:
            if (preloader_) {
                preloader_->setDisplaySizes(pictureView_->screen() ? pictureView_->screen()->size() : QSize(),
                                            pictureView_->size());
            }
            updateStatusLine();
            break;
        default:
            break;
        }
    }
    // Both the still picture and the animation fill the picture area; the still is scaled anew
    // for every size it gets.
    // The area may be in the full-screen window.
    if (watched == pictureView_->parentWidget() && event->type() == QEvent::Resize) {
        const QRect area = pictureView_->parentWidget()->rect();
        pictureView_->setGeometry(area);
        animation_->setGeometry(area);
    }
    return QWidget::eventFilter(watched, event);
}

void ImageViewPage::keyPressEvent(QKeyEvent* event) {
    if (!handleKey(event)) {
        QWidget::keyPressEvent(event);
    }
}

bool ImageViewPage::handleKey(QKeyEvent* event) {
    const ViewerAction action = actionForKey(event->key(), event->modifiers());
    if (action == ViewerAction::None) {
        return false;
    }
    runAction(action);
    event->accept();
    return true;
}

void ImageViewPage::runAction(ViewerAction action, int times, QPointF anchor) {
    const bool atCentre = anchor.x() < 0;
    switch (action) {
    case ViewerAction::None:
        break;
    case ViewerAction::Next:
    case ViewerAction::Previous:
        for (int i = 0; i < times; ++i) {
            step(action == ViewerAction::Next ? Step::Next : Step::Previous);
        }
        break;
    case ViewerAction::First:
        step(Step::First);
        break;
    case ViewerAction::Last:
        step(Step::Last);
        break;
    case ViewerAction::ZoomIn:
    case ViewerAction::ZoomOut: {
        const int steps = action == ViewerAction::ZoomIn ? times : -times;
        pictureView_->zoomSteps(
            steps, atCentre ? QPointF(pictureView_->width() / 2.0, pictureView_->height() / 2.0) : anchor);
        break;
    }
    case ViewerAction::ActualSize:
        pictureView_->actualSize();
        break;
    case ViewerAction::Fit:
        pictureView_->fit();
        break;
    case ViewerAction::ToggleFullScreen:
        setFullScreen(!isFullScreen());
        break;
    case ViewerAction::LeaveFullScreen:
        slideShowTimer_.stop();
        setFullScreen(false);
        break;
    case ViewerAction::ToggleSlideShow:
        toggleSlideShow();
        break;
    case ViewerAction::Delete:
        if (!sequence_.currentFile().isEmpty()) {
            emit deleteRequested(sequence_.currentFile());
        }
        break;
    case ViewerAction::Copy:
        copyPicture();
        break;
    }
}

void ImageViewPage::step(Step step) {
    goTo(sequence_.stepTarget(step, settings_.wrap));
}

void ImageViewPage::goTo(const QString& target) {
    if (target.isEmpty()) {
        return;
    }
    // The position moves even when the file then cannot be shown, so the next step goes on; its
    // neighbours are wanted from now on.
    sequence_.moveTo(target);
    updateStatusLine();
    preloadNeighbours(false);
    emit openRequested(target);
}

void ImageViewPage::fileDeleted(const QString& path) {
    const QString next = sequence_.remove(path);
    if (preloader_) {
        preloader_->showing(next, {}, false);
    }
    if (next.isEmpty()) {
        picture_->operator=(QImage());
        pictureView_->setPicture(QImage());
        animation_->hide();
        updateStatusLine();
        return;
    }
    emit openRequested(next);
}

void ImageViewPage::fileShown(const QString& path, const QStringList& extensionKeys, bool decodingShown) {
    settings_ = ViewerSettings::load(cfgFile_);
    sequence_.standOn(path, extensionKeys);
    highlightShownFile();
    updateStatusLine();
    preloadNeighbours(decodingShown);
    if (isFullScreen()) {
        pictureView_->setFocus();
    } else if (isVisible()) {
        pictureView_->setFocus();
    }
}

void ImageViewPage::preloadNeighbours(bool decodingShown) {
    if (!preloader_ || sequence_.currentFile().isEmpty()) {
        return;
    }
    preloader_->setBudget(settings_.preloadBudgetBytes());
    preloader_->setDisplaySizes(pictureView_->screen() ? pictureView_->screen()->size() : QSize(1920, 1080),
                                pictureView_->size());
    // A running slide show goes round, so the first picture follows the last.
    const bool wrap = settings_.wrap || slideShowTimer_.isActive();
    preloader_->showing(sequence_.currentFile(), view::preloadNeighbours(sequence_, wrap), decodingShown);
}

QSize ImageViewPage::firstPaintTarget(QSize fullSize) const {
    QSize area = pictureView_->size();
    if (isFullScreen() && pictureView_->screen()) {
        area = pictureView_->screen()->size();
    }
    const QRect placed =
        imaging::displayRect(area.width(), area.height(), fullSize.width(), fullSize.height());
    return placed.isEmpty() ? area : placed.size();
}

void ImageViewPage::highlightShownFile() {
    const QString shown = sequence_.currentFile();
    if (shown.isEmpty() ||
        QFileInfo(shown).absolutePath() != QFileInfo(sideBarModel_->rootPath()).absoluteFilePath()) {
        return;
    }
    const QModelIndex index = sideBarModel_->index(shown);
    if (!index.isValid()) {
        return;
    }
    // Highlighting is not choosing: the file is open already.
    highlighting_ = true;
    sideBarFiles_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    sideBarFiles_->scrollTo(index);
    highlighting_ = false;
}

QString ImageViewPage::statusText() const {
    const QString shown = sequence_.currentFile();
    if (shown.isEmpty()) {
        return {};
    }
    QStringList parts{QFileInfo(shown).fileName(),
                      QStringLiteral("%1 / %2").arg(sequence_.currentIndex() + 1).arg(sequence_.count())};
    const QSize size = pictureView_->pictureSize();
    if (!size.isEmpty()) {
        parts << QStringLiteral("%1 × %2").arg(size.width()).arg(size.height());
        parts << QStringLiteral("%1 %").arg(std::lrint(pictureView_->zoom() * 1000) / 10.0);
    }
    if (slideShowTimer_.isActive()) {
        parts << QStringLiteral("slide show");
    }
    return parts.join(QStringLiteral("   "));
}

void ImageViewPage::updateStatusLine() {
    statusLine_->setText(statusText());
}

void ImageViewPage::settle() {
    if (settle_) {
        settle_();
    }
}

void ImageViewPage::setFullScreen(bool on) {
    if (on == isFullScreen()) {
        return;
    }
    QWidget* area = nullptr;
    if (on) {
        // The picture area moves into a window of its own over the screen the page is on.
        QScreen* current = screen();
        area = scrollArea_->takeWidget();
        fullScreenWindow_ = new QWidget(this, Qt::Window | Qt::FramelessWindowHint);
        fullScreenWindow_->setObjectName(QStringLiteral("fullScreenWindow"));
        controls::fillBackground(fullScreenWindow_, Qt::black);
        auto* layout = new QVBoxLayout(fullScreenWindow_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(area);
        controls::fillBackground(area, Qt::black);
        area->show();
        if (current) {
            fullScreenWindow_->setGeometry(current->geometry());
        }
        fullScreenWindow_->showFullScreen();
        fullScreenWindow_->activateWindow();
        pictureView_->setFocus();
        showCursorForAWhile();
    } else {
        cursorTimer_.stop();
        pictureView_->unsetCursor();
        area = fullScreenWindow_->layout()->itemAt(0)->widget();
        fullScreenWindow_->layout()->removeWidget(area);
        controls::fillBackground(area, kBarColour);
        scrollArea_->setWidget(area);
        area->show();
        fullScreenWindow_->hide();
        fullScreenWindow_->deleteLater();
        fullScreenWindow_ = nullptr;
        pictureView_->setFocus();
    }
}

void ImageViewPage::showCursorForAWhile() {
    if (!isFullScreen()) {
        return;
    }
    pictureView_->unsetCursor();
    cursorTimer_.start();
}

void ImageViewPage::toggleSlideShow() {
    if (slideShowTimer_.isActive()) {
        slideShowTimer_.stop();
    } else {
        settings_ = ViewerSettings::load(cfgFile_);
        slideShowTimer_.start(settings_.slideShowIntervalMs);
        // Its next picture is the first one after the last.
        preloadNeighbours(false);
    }
    updateStatusLine();
}

void ImageViewPage::transformPicture(int tag) {
    settle();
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
    settle();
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
    settle();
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
    if (highlighting_) {
        return;
    }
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
