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
#include "imaging/SvgRenderer.h"
#include "media/PdfReaderPage.h"
#include "media/PlayerPage.h"
#include "view/IconViewerPage.h"
#include "view/ImageViewPage.h"
#include "view/PictureView.h"
#include "view/PreviewImage.h"
#include "view/SpriteAnimation.h"

#include <QFileInfo>
#include <QLabel>
#include <QStackedWidget>
#include <QWidget>

namespace lumeno::shell {

using namespace lumeno::imaging;

FileOpener::FileOpener(core::AppState& state, QStackedWidget& pages, explorer::ExplorerPage& explorerPage,
                       view::ImageViewPage& imageViewPage, view::IconViewerPage& iconViewerPage,
                       media::PdfReaderPage& pdfReaderPage, media::PlayerPage& playerPage,
                       QWidget* dialogParent)
    : QObject(dialogParent), state_(state), pages_(pages), explorerPage_(explorerPage),
      imageViewPage_(imageViewPage), iconViewerPage_(iconViewerPage), pdfReaderPage_(pdfReaderPage),
      playerPage_(playerPage), dialogParent_(dialogParent),
      animatedCursor_(std::make_unique<AnimatedCursorPlayer>()) {
    animationTimer_.setObjectName(QStringLiteral("animationTimer"));
    animationTimer_.setInterval(100);
    connect(&animationTimer_, &QTimer::timeout, this, &FileOpener::stepAnimatedCursor);
}

FileOpener::~FileOpener() = default;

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

void FileOpener::openFile(const QString& fileName, OpenMode mode) {
    imageViewPage_.animation()->hide();
    const FormatRegistry registry;
    const QString key = extensionKey(fileName);
    animationTimer_.stop();
    explorerPage_.previewImage()->setStretch(true);
    const int kind = registry.kindFor(key);
    switch (kind) {
    case fkRaster:
        loadRasterFile(fileName, mode);
        break;
    case fkFallback:
        loadWithFallbackDecoder(fileName, mode);
        break;
    case fkVector:
        loadVectorFile(fileName, mode);
        break;
    case fkDocument:
        // Not in the explorer preview.
        if (mode == OpenMode::View) {
            openPdfFile(fileName);
        }
        break;
    case fkCameraRaw:
        loadRawPicture(fileName, mode);
        break;
    case fkMedia:
        // Not in the explorer preview.
        if (mode == OpenMode::View) {
            openMediaFile(fileName);
        }
        break;
    case fkIconLibrary:
        // In both modes: the icon viewer lists the file's icons and shows itself.
        iconViewerPage_.loadIconsFromFile(fileName);
        pages_.setCurrentWidget(&iconViewerPage_);
        break;
    default:
        break;
    }
    if (mode == OpenMode::View && kind < fkMedia && kind != fkIconLibrary) {
        imageViewPage_.setSideBarFolder(QFileInfo(fileName).absolutePath(), registry.extensions());
        pages_.setCurrentWidget(&imageViewPage_);
    }
}

void FileOpener::showInView(const QImage& picture, const QString& fileName) {
    state_.currentPicture = picture;
    state_.currentPictureFile = fileName;
    imageViewPage_.pictureView()->setPicture(picture);
    pages_.setCurrentWidget(&imageViewPage_);
}

void FileOpener::loadRasterFile(const QString& fileName, OpenMode mode) {
    if (extensionKey(fileName) == QLatin1String(".ANI")) {
        // The timer shows the frames in both views, whatever the mode.
        loadAnimatedCursor(fileName);
        return;
    }
    RasterResult result = decodeRasterFile(fileName);
    if (result.picture.isNull()) {
        return; // a metafile page of zero size: no picture, nothing changes
    }
    state_.currentPicture = result.picture;
    state_.currentPictureFile = fileName;
    if (result.animation) {
        imageViewPage_.animation()->setAnimation(result.animation);
        imageViewPage_.animation()->show();
        imageViewPage_.animation()->raise();
    }
    if (mode == OpenMode::Preview) {
        explorerPage_.previewImage()->setPicture(state_.currentPicture);
        explorerPage_.pictureKindLabel()->setText(QStringLiteral("RGB"));
    } else if (mode == OpenMode::View) {
        imageViewPage_.pictureView()->setPicture(state_.currentPicture);
    }
}

void FileOpener::loadWithFallbackDecoder(const QString& fileName, OpenMode mode) {
    if (!FreeImageLibrary::available()) {
        core::Dialogs::current().showMessage(dialogParent_, QStringLiteral("FreeImage library not found"));
        return;
    }
    const FallbackPicture decoded = FreeImageLibrary::decode(fileName);
    if (mode == OpenMode::Preview) {
        explorerPage_.previewImage()->setPicture(decoded.picture);
        if (!decoded.wasTrueColourWithAlpha) {
            explorerPage_.pictureKindLabel()->setText(QStringLiteral("RGB"));
        }
    } else if (mode == OpenMode::View) {
        showInView(decoded.picture, fileName);
    }
}

void FileOpener::loadVectorFile(const QString& fileName, OpenMode mode) {
    // Rasterised at the preview's size in both modes.
    const QImage picture = renderSvgFile(fileName, explorerPage_.previewImage()->width(),
                                         explorerPage_.previewImage()->height());
    if (mode == OpenMode::Preview) {
        explorerPage_.previewImage()->setPicture(picture);
        explorerPage_.pictureKindLabel()->setText(QStringLiteral("SVG"));
    } else if (mode == OpenMode::View) {
        showInView(picture, fileName);
    }
}

// Camera RAW: the embedded JPEG preview when there is one, else LibRaw's full decode. Without
// LibRaw nothing is shown and nothing is said; a file LibRaw refuses raises its error.
void FileOpener::loadRawPicture(const QString& fileName, OpenMode mode) {
    if (!imaging::LibRawLibrary::available()) {
        return;
    }
    const imaging::RawPicture decoded = imaging::LibRawLibrary::decode(fileName);
    if (mode == OpenMode::Preview) {
        explorerPage_.previewImage()->setPicture(decoded.picture);
        explorerPage_.pictureKindLabel()->setText(QStringLiteral("RAW"));
    } else if (mode == OpenMode::View) {
        showInView(decoded.picture, fileName);
    }
}

} // namespace lumeno::shell
