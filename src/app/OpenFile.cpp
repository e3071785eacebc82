// TAppFrm's loader: the format registry decides the family, the family decodes, and the result
// goes where the open mode says.
#include "TAppFrm.h"

#include "Dialogs.h"

#include "explorer/ExplorerPage.h"
#include "imaging/AnimatedCursor.h"
#include "imaging/DecodeError.h"
#include "imaging/FileBytes.h"
#include "imaging/FormatRegistry.h"
#include "imaging/FreeImageLibrary.h"
#include "imaging/ImageViewPage.h"
#include "imaging/PictureView.h"
#include "imaging/PreviewImage.h"
#include "imaging/RasterLoader.h"
#include "imaging/SpriteAnimation.h"
#include "imaging/SvgRenderer.h"

#include <QFileInfo>
#include <QLabel>
#include <QStackedWidget>

namespace lumeno::app {

using namespace lumeno::imaging;

namespace {

// The animated cursor, its file name and the frame counter: one for the whole program.
AnimatedCursorPlayer& animatedCursor() {
    static AnimatedCursorPlayer player;
    return player;
}

// Every AniTimer tick: the next frame in the image view and in the explorer preview (whose
// stretching an animated cursor turns off).
void StepAnimatedCursor(TAppFrm& frm) {
    if (const std::optional<QImage> frame = animatedCursor().step()) {
        frm.Image8->setPicture(*frame);
        frm.Image3->setPicture(*frame);
        frm.Image3->setStretch(false);
    }
}

void LoadAnimatedCursor(TAppFrm& frm, const QString& fileName) {
    frm.AniTimer.stop();
    if (!frm.AniTimer.property("lumenoStepsCursor").toBool()) {
        QObject::connect(&frm.AniTimer, &QTimer::timeout, &frm, [&frm] { StepAnimatedCursor(frm); });
        frm.AniTimer.setProperty("lumenoStepsCursor", true);
    }
    animatedCursor().load(fileName);
    frm.AniTimer.start();
}

} // namespace

void TAppFrm::OpenFile(const QString& fileName, int mode) {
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
    case fkIconLibrary:
    case fkCameraRaw:
    case fkMedia:
    case fkDocument:
        // Icon libraries, camera RAW, media and PDF open in views of their own.
        break;
    default:
        break;
    }
    if (mode == omView && kind < fkMedia && kind != fkIconLibrary) {
        TS_ImgView->setSideBarFolder(QFileInfo(fileName).absolutePath(), registry.extensions());
        PageControl1->setCurrentWidget(TS_ImgView);
    }
}

void TAppFrm::showInView(const QImage& picture) {
    state_.CurrentPicture = picture;
    Image8->setPicture(picture);
    PageControl1->setCurrentWidget(TS_ImgView);
}

void TAppFrm::LoadRasterFile(const QString& fileName, int mode) {
    if (extensionKey(fileName) == QLatin1String(".ANI")) {
        // The timer shows the frames in both views, whatever the mode.
        LoadAnimatedCursor(*this, fileName);
        return;
    }
    RasterResult result = decodeRasterFile(fileName);
    if (result.picture.isNull()) {
        return; // a metafile page of zero size: no picture, nothing changes
    }
    state_.CurrentPicture = result.picture;
    if (result.animation) {
        BGRASpriteAnimation1->setAnimation(result.animation);
        BGRASpriteAnimation1->show();
        BGRASpriteAnimation1->raise();
    }
    if (mode == omPreview) {
        Image3->setPicture(state_.CurrentPicture);
        FastInfo_Lbl_RawRGB->setText(QStringLiteral("RGB"));
    } else if (mode == omView) {
        Image8->setPicture(state_.CurrentPicture);
    }
}

void TAppFrm::LoadWithFallbackDecoder(const QString& fileName, int mode) {
    if (!FreeImageLibrary::available()) {
        Dialogs::current().showMessage(this, QStringLiteral("FreeImage library not found"));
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

void TAppFrm::LoadVectorFile(const QString& fileName, int mode) {
    // Rasterised at the preview's size in both modes.
    const QImage picture = renderSvgFile(fileName, Image3->width(), Image3->height());
    if (mode == omPreview) {
        Image3->setPicture(picture);
        FastInfo_Lbl_RawRGB->setText(QStringLiteral("SVG"));
    } else if (mode == omView) {
        showInView(picture);
    }
}

} // namespace lumeno::app
