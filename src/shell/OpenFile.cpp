// MainWindow's loader: the format registry decides the family, the family decodes, and the result
// goes where the open mode says.
#include "MainWindow.h"

#include "core/Dialogs.h"

#include "explorer/ExplorerPage.h"
#include "imaging/LibRawLibrary.h"
#include "imaging/AnimatedCursor.h"
#include "imaging/DecodeError.h"
#include "imaging/FileBytes.h"
#include "imaging/FormatRegistry.h"
#include "imaging/FreeImageLibrary.h"
#include "view/ImageViewPage.h"
#include "view/PictureView.h"
#include "view/PreviewImage.h"
#include "imaging/RasterLoader.h"
#include "view/SpriteAnimation.h"
#include "imaging/SvgRenderer.h"

#include <QFileInfo>
#include <QLabel>
#include <QStackedWidget>

namespace lumeno::shell {

using namespace lumeno::imaging;

// Every AniTimer tick: the next frame in the image view and in the explorer preview (whose
// stretching an animated cursor turns off).
void MainWindow::StepAnimatedCursor() {
    if (const std::optional<QImage> frame = animatedCursor_->step()) {
        Image8->setPicture(*frame);
        Image3->setPicture(*frame);
        Image3->setStretch(false);
    }
}

void MainWindow::LoadAnimatedCursor(const QString& fileName) {
    AniTimer.stop();
    animatedCursor_->load(fileName);
    AniTimer.start();
}

void MainWindow::OpenFile(const QString& fileName, int mode) {
    BGRASpriteAnimation1->hide();
    const FormatRegistry registry;
    const QString key = extensionKey(fileName);
    AniTimer.stop();
    Image3->setStretch(true);
    const int kind = registry.kindFor(key);
    switch (kind) {
    case fkRaster:
        LoadRasterFile(fileName, mode);
        break;
    case fkFallback:
        LoadWithFallbackDecoder(fileName, mode);
        break;
    case fkVector:
        LoadVectorFile(fileName, mode);
        break;
    case fkDocument:
        // Not in the explorer preview.
        if (mode == omView) {
            openPdfFile(fileName);
        }
        break;
    case fkCameraRaw:
        LoadRawPicture(fileName, mode);
        break;
    case fkIconLibrary:
    case fkMedia:
        // Icon libraries and media open in views of their own.
        break;
    default:
        break;
    }
    if (mode == omView && kind < fkMedia && kind != fkIconLibrary) {
        TS_ImgView->setSideBarFolder(QFileInfo(fileName).absolutePath(), registry.extensions());
        PageControl1->setCurrentWidget(TS_ImgView);
    }
}

void MainWindow::showInView(const QImage& picture) {
    state_.currentPicture = picture;
    Image8->setPicture(picture);
    PageControl1->setCurrentWidget(TS_ImgView);
}

void MainWindow::LoadRasterFile(const QString& fileName, int mode) {
    if (extensionKey(fileName) == QLatin1String(".ANI")) {
        // The timer shows the frames in both views, whatever the mode.
        LoadAnimatedCursor(fileName);
        return;
    }
    RasterResult result = decodeRasterFile(fileName);
    if (result.picture.isNull()) {
        return; // a metafile page of zero size: no picture, nothing changes
    }
    state_.currentPicture = result.picture;
    if (result.animation) {
        BGRASpriteAnimation1->setAnimation(result.animation);
        BGRASpriteAnimation1->show();
        BGRASpriteAnimation1->raise();
    }
    if (mode == omPreview) {
        Image3->setPicture(state_.currentPicture);
        FastInfo_Lbl_RawRGB->setText(QStringLiteral("RGB"));
    } else if (mode == omView) {
        Image8->setPicture(state_.currentPicture);
    }
}

void MainWindow::LoadWithFallbackDecoder(const QString& fileName, int mode) {
    if (!FreeImageLibrary::available()) {
        core::Dialogs::current().showMessage(this, QStringLiteral("FreeImage library not found"));
        return;
    }
    const FallbackPicture decoded = FreeImageLibrary::decode(fileName);
    if (mode == omPreview) {
        Image3->setPicture(decoded.picture);
        if (!decoded.wasTrueColourWithAlpha) {
            FastInfo_Lbl_RawRGB->setText(QStringLiteral("RGB"));
        }
    } else if (mode == omView) {
        showInView(decoded.picture);
    }
}

void MainWindow::LoadVectorFile(const QString& fileName, int mode) {
    // Rasterised at the preview's size in both modes.
    const QImage picture = renderSvgFile(fileName, Image3->width(), Image3->height());
    if (mode == omPreview) {
        Image3->setPicture(picture);
        FastInfo_Lbl_RawRGB->setText(QStringLiteral("SVG"));
    } else if (mode == omView) {
        showInView(picture);
    }
}

// Camera RAW: the embedded JPEG preview when there is one, else LibRaw's full decode. Without
// LibRaw nothing is shown and nothing is said; a file LibRaw refuses raises its error.
void MainWindow::LoadRawPicture(const QString& fileName, int mode) {
    if (!imaging::LibRawLibrary::available()) {
        return;
    }
    const imaging::RawPicture decoded = imaging::LibRawLibrary::decode(fileName);
    if (mode == omPreview) {
        Image3->setPicture(decoded.picture);
        FastInfo_Lbl_RawRGB->setText(QStringLiteral("RAW"));
    } else if (mode == omView) {
        showInView(decoded.picture);
    }
}

} // namespace lumeno::shell
