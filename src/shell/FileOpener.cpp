#include "FileOpener.h"

#include "core/Dialogs.h"
#include "explorer/ExplorerPage.h"
#include "imaging/AnimatedCursor.h"
#include "imaging/DecodeError.h"
#include "imaging/FileBytes.h"
#include "imaging/FormatRegistry.h"
#include "imaging/FreeImageLibrary.h"
#include "imaging/LibRawLibrary.h"
#include "imaging/RasterLoader.h"
#include "imaging/ScaledDecode.h"
#include "imaging/SvgRenderer.h"
#include "imaging/TilePyramid.h"
#include "imaging/codecs/JpegCodec.h"
#include "media/PdfReaderPage.h"
#include "media/PlayerPage.h"
#include "view/IconViewerPage.h"
#include "view/ImageViewPage.h"
#include "view/PictureView.h"
#include "view/Preloader.h"
#include "view/PreviewImage.h"
#include "view/SpriteAnimation.h"
#include "view/TiledPictureView.h"
#include "view/ViewerSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QStackedWidget>
#include <QWidget>

namespace lumeno::shell {

using namespace lumeno::imaging;

namespace {

// Whether a file opened in view mode brings the image view page forward with the file's folder in
// its side list: the picture families, and a file of no known kind too; media files, documents
// and icon libraries have pages of their own.
bool showsOnImageViewPage(FormatKind kind) {
    switch (kind) {
    case FormatKind::Raster:
    case FormatKind::Fallback:
    case FormatKind::Vector:
    case FormatKind::CameraRaw:
    case FormatKind::Unknown:
        return true;
    case FormatKind::IconLibrary:
    case FormatKind::Media:
    case FormatKind::Document:
        return false;
    }
    return false;
}

} // namespace

FileOpener::FileOpener(core::AppState& state, QStackedWidget& pages, explorer::ExplorerPage& explorerPage,
                       view::ImageViewPage& imageViewPage, view::IconViewerPage& iconViewerPage,
                       media::PdfReaderPage& pdfReaderPage, media::PlayerPage& playerPage,
                       QWidget* dialogParent)
    : QObject(dialogParent), state_(state), pages_(pages), explorerPage_(explorerPage),
      imageViewPage_(imageViewPage), iconViewerPage_(iconViewerPage), pdfReaderPage_(pdfReaderPage),
      playerPage_(playerPage), dialogParent_(dialogParent),
      animatedCursor_(std::make_unique<AnimatedCursorPlayer>()),
      preloader_(std::make_unique<view::Preloader>(&FileOpener::decodeAhead)) {
    animationTimer_.setObjectName(QStringLiteral("animationTimer"));
    animationTimer_.setInterval(100);
    connect(&animationTimer_, &QTimer::timeout, this, &FileOpener::stepAnimatedCursor);
    connect(preloader_.get(), &view::Preloader::ready, this, [this](const QString& path) {
        if (path == pendingViewFile_) {
            completeShown(path);
        }
    });
    connect(preloader_.get(), &view::Preloader::shownFailed, this, &FileOpener::shownFailed);
    imageViewPage_.setPreloader(preloader_.get());
    imageViewPage_.setPictureSettler([this] { settle(); });
}

FileOpener::~FileOpener() = default;

RasterResult FileOpener::decodeAhead(const QString& fileName) {
    const QString key = extensionKey(fileName);
    if (key == QLatin1String(".ANI") || key == QLatin1String(".EMF") || key == QLatin1String(".WMF") ||
        FormatRegistry().kindFor(key) != FormatKind::Raster) {
        return {};
    }
    // A picture too large to hold whole is drawn from tiles when shown, never decoded ahead.
    if (view::ViewerSettings().exceedsMemoryBudget(imaging::storedPictureSize(fileName))) {
        return {};
    }
    return decodeRasterFile(fileName);
}

void FileOpener::settle() {
    if (pendingViewFile_.isEmpty()) {
        return;
    }
    const QString pending = pendingViewFile_;
    preloader_->waitFor(pending);
    completeShown(pending);
    // A full decode that failed is reported when its message arrives; the reduced copy stays.
    pendingViewFile_.clear();
}

// A copy on purpose: the name may be pendingViewFile_ itself, which the work below changes.
void FileOpener::completeShown(QString fileName) { // NOLINT(performance-unnecessary-value-param)
    const std::optional<view::PreloadedPicture> held = preloader_->find(fileName);
    if (!held) {
        return;
    }
    pendingViewFile_.clear();
    // A preview opened meanwhile owns the current picture now.
    if (state_.currentPictureFile == fileName && state_.currentPicture.isNull()) {
        state_.currentPicture = held->result.picture;
    }
    imageViewPage_.pictureView()->completePicture(held->display);
}

void FileOpener::shownFailed(const QString& fileName, const QString& message) {
    if (fileName != pendingViewFile_ &&
        !(state_.currentPictureFile == fileName && state_.currentPicture.isNull())) {
        return;
    }
    pendingViewFile_.clear();
    core::Dialogs::current().showError(dialogParent_, message);
}

// A large JPEG not decoded yet shows a reduced decode at once, the size it takes on screen;
// the preloader decodes the full picture first thing. False when that does not apply.
bool FileOpener::showFirstPaint(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 4) {
        return false;
    }
    const uchar* mapped = file.map(0, file.size());
    if (!mapped) {
        return false;
    }
    const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), file.size());
    if (!codecs::looksLikeJpeg(data.left(3))) {
        return false;
    }
    QSize fullSize;
    try {
        const codecs::JpegHeader header = codecs::readJpegHeader(data);
        fullSize = QSize(header.width, header.height);
    } catch (const std::exception&) {
        return false; // the full decode reports it as it always does
    }
    const QSize target = imageViewPage_.firstPaintTarget(fullSize);
    if (fullSize.isEmpty() || jpegScaleFor(fullSize, target) == 1) {
        return false;
    }
    // The full decode starts beside the reduced one.
    preloader_->showing(fileName, {}, true);
    const ScaledPicture scaled = decodeScaledFor(fileName, target);
    // The reduced decode's shape says whether the picture is shown turned.
    QSize shownSize = scaled.fullSize;
    if ((scaled.picture.width() > scaled.picture.height()) != (shownSize.width() > shownSize.height())) {
        shownSize.transpose();
    }
    // Until the full picture is there, commands that use it wait for it (settle).
    state_.currentPicture = QImage();
    state_.currentPictureFile = fileName;
    imageViewPage_.pictureView()->setFirstPaint(scaled.picture, shownSize);
    pendingViewFile_ = fileName;
    return true;
}

// A picture whose full decode would exceed [ImageView] MemoryBudget_MB is drawn from tiles at
// the scale on screen instead (opened on a worker). False when it fits the budget.
bool FileOpener::showTiledIfOverBudget(const QString& fileName) {
    const QSize size = imaging::storedPictureSize(fileName);
    if (!size.isValid() || !view::ViewerSettings::load(state_.cfgFile).exceedsMemoryBudget(size)) {
        return false;
    }
    state_.currentPicture = QImage();
    state_.currentPictureFile = fileName;
    const QString scratch = state_.cfgDir.isEmpty() ? QDir::tempPath() + QStringLiteral("/Lumeno2") : state_.tempDir();
    view::PictureView* view = imageViewPage_.pictureView();
    view->showTiles(fileName, scratch, imaging::decodeFidelity().autoOrient);
    connect(view->tiles(), &view::TiledPictureView::openFailed, this, &FileOpener::tilesFailed, Qt::UniqueConnection);
    return true;
}

void FileOpener::tilesFailed(const QString& message) {
    core::Dialogs::current().showError(dialogParent_, message);
}

void FileOpener::stopAnimation() {
    animationTimer_.stop();
}

void FileOpener::openPdfFile(const QString& fileName) {
    pdfReaderPage_.openDocument(fileName);
    pages_.setCurrentWidget(&pdfReaderPage_);
}

void FileOpener::openMediaFile(const QString& fileName) {
    pages_.setCurrentWidget(&playerPage_);
    playerPage_.openMedia(fileName);
}

// Every timer tick: the next frame in the image view and in the explorer preview (whose
// stretching an animated cursor turns off).
void FileOpener::stepAnimatedCursor() {
    if (const std::optional<QImage> frame = animatedCursor_->step()) {
        imageViewPage_.pictureView()->setPicture(*frame);
        explorerPage_.previewImage()->setPicture(*frame);
        explorerPage_.previewImage()->setStretch(false);
    }
}

void FileOpener::loadAnimatedCursor(const QString& fileName) {
    animationTimer_.stop();
    animatedCursor_->load(fileName);
    animationTimer_.start();
}

void FileOpener::openFile(const QString& fileName, controls::OpenMode mode) {
    // A picture still on its reduced first paint is left as it is; its decode is dropped below.
    pendingViewFile_.clear();
    imageViewPage_.animation()->hide();
    const FormatRegistry registry;
    const QString key = extensionKey(fileName);
    animationTimer_.stop();
    explorerPage_.previewImage()->setStretch(true);
    const FormatKind kind = registry.kindFor(key);
    switch (kind) {
    case FormatKind::Raster:
        loadRasterFile(fileName, mode);
        break;
    case FormatKind::Fallback:
        loadWithFallbackDecoder(fileName, mode);
        break;
    case FormatKind::Vector:
        loadVectorFile(fileName, mode);
        break;
    case FormatKind::Document:
        // Not in the explorer preview.
        if (mode == controls::OpenMode::View) {
            openPdfFile(fileName);
        }
        break;
    case FormatKind::CameraRaw:
        loadRawPicture(fileName, mode);
        break;
    case FormatKind::Media:
        // Not in the explorer preview.
        if (mode == controls::OpenMode::View) {
            openMediaFile(fileName);
        }
        break;
    case FormatKind::IconLibrary:
        // In both modes: the icon viewer lists the file's icons and shows itself.
        iconViewerPage_.loadIconsFromFile(fileName);
        pages_.setCurrentWidget(&iconViewerPage_);
        break;
    case FormatKind::Unknown:
        break;
    }
    if (mode == controls::OpenMode::View && showsOnImageViewPage(kind)) {
        // Stepped on from a video: it does not play on behind the picture.
        if (pages_.currentWidget() == &playerPage_) {
            playerPage_.closePlayer();
        }
        imageViewPage_.setSideBarFolder(QFileInfo(fileName).absolutePath(), registry.extensions());
        pages_.setCurrentWidget(&imageViewPage_);
        imageViewPage_.fileShown(fileName, registry.extensions(), !pendingViewFile_.isEmpty());
    }
}

void FileOpener::showInView(const QImage& picture, const QString& fileName) {
    state_.currentPicture = picture;
    state_.currentPictureFile = fileName;
    imageViewPage_.pictureView()->setPicture(picture);
    pages_.setCurrentWidget(&imageViewPage_);
}

void FileOpener::loadRasterFile(const QString& fileName, controls::OpenMode mode) {
    if (extensionKey(fileName) == QLatin1String(".ANI")) {
        // The timer shows the frames in both views, whatever the mode.
        loadAnimatedCursor(fileName);
        return;
    }
    if (mode == controls::OpenMode::View) {
        if (showTiledIfOverBudget(fileName)) {
            return;
        }
        if (const std::optional<view::PreloadedPicture> held = preloader_->find(fileName)) {
            applyRasterResult(held->result, fileName, mode, &held->display);
            return;
        }
        if (showFirstPaint(fileName)) {
            return;
        }
    }
    RasterResult result = decodeRasterFile(fileName);
    if (result.picture.isNull()) {
        return; // a metafile page of zero size: no picture, nothing changes
    }
    if (mode == controls::OpenMode::View) {
        preloader_->holdShown(fileName, result);
    }
    applyRasterResult(result, fileName, mode, nullptr);
}

void FileOpener::applyRasterResult(const RasterResult& result, const QString& fileName,
                                   controls::OpenMode mode, const view::DisplayPicture* display) {
    state_.currentPicture = result.picture;
    state_.currentPictureFile = fileName;
    if (result.animation) {
        imageViewPage_.animation()->setAnimation(result.animation);
        imageViewPage_.animation()->show();
        imageViewPage_.animation()->raise();
    }
    if (mode == controls::OpenMode::Preview) {
        explorerPage_.previewImage()->setPicture(state_.currentPicture);
        explorerPage_.pictureKindLabel()->setText(QStringLiteral("RGB"));
    } else if (mode == controls::OpenMode::View) {
        if (display && display->full.constBits() == result.picture.constBits()) {
            imageViewPage_.pictureView()->setDisplayPicture(*display);
        } else {
            imageViewPage_.pictureView()->setPicture(state_.currentPicture);
        }
    }
}

void FileOpener::loadWithFallbackDecoder(const QString& fileName, controls::OpenMode mode) {
    if (!FreeImageLibrary::available()) {
        core::Dialogs::current().showMessage(dialogParent_, QStringLiteral("FreeImage library not found"));
        return;
    }
    const FallbackPicture decoded = FreeImageLibrary::decode(fileName);
    if (mode == controls::OpenMode::Preview) {
        explorerPage_.previewImage()->setPicture(decoded.picture);
        if (!decoded.wasTrueColourWithAlpha) {
            explorerPage_.pictureKindLabel()->setText(QStringLiteral("RGB"));
        }
    } else if (mode == controls::OpenMode::View) {
        showInView(decoded.picture, fileName);
    }
}

void FileOpener::loadVectorFile(const QString& fileName, controls::OpenMode mode) {
    // Rasterised at the preview's size in both modes.
    const QImage picture = renderSvgFile(fileName, explorerPage_.previewImage()->width(),
                                         explorerPage_.previewImage()->height());
    if (mode == controls::OpenMode::Preview) {
        explorerPage_.previewImage()->setPicture(picture);
        explorerPage_.pictureKindLabel()->setText(QStringLiteral("SVG"));
    } else if (mode == controls::OpenMode::View) {
        showInView(picture, fileName);
    }
}

// Camera RAW: the embedded JPEG preview when there is one, else LibRaw's full decode. Without
// LibRaw nothing is shown and nothing is said; a file LibRaw refuses raises its error.
void FileOpener::loadRawPicture(const QString& fileName, controls::OpenMode mode) {
    if (!imaging::LibRawLibrary::available()) {
        return;
    }
    const imaging::RawPicture decoded = imaging::LibRawLibrary::decode(fileName);
    if (mode == controls::OpenMode::Preview) {
        explorerPage_.previewImage()->setPicture(decoded.picture);
        explorerPage_.pictureKindLabel()->setText(QStringLiteral("RAW"));
    } else if (mode == controls::OpenMode::View) {
        showInView(decoded.picture, fileName);
    }
}

} // namespace lumeno::shell
