#include "FileOpener.h"

#include "core/Dialogs.h"
#include "core/ErrorReport.h"
#include "explorer/ExplorerPage.h"
#include "imaging/AnimatedCursor.h"
#include "imaging/DecodeError.h"
#include "imaging/DecodeFidelity.h"
#include "imaging/FileBytes.h"
#include "imaging/FormatRegistry.h"
#include "imaging/FreeImageLibrary.h"
#include "imaging/LibRawLibrary.h"
#include "imaging/RasterLoader.h"
#include "imaging/ScaledDecode.h"
#include "imaging/ScreenDecode.h"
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

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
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
    connect(preloader_.get(), &view::Preloader::ready, this,
            [this](const QString& path) { core::reportFailures([&] { neighbourReady(path); }); });
    preloader_->setShownLoader(&viewLoader_);
    imageViewPage_.setPreloader(preloader_.get());
    imageViewPage_.setPictureSettler([this] { settle(); });

    viewLoader_.setObjectName(QStringLiteral("viewLoader"));
    previewLoader_.setObjectName(QStringLiteral("previewLoader"));
    connect(&viewLoader_, &PictureLoader::loaded, this,
            [this](const LoadedPicture& answer) { core::reportFailures([&] { viewLoaded(answer); }); });
    connect(&previewLoader_, &PictureLoader::loaded, this,
            [this](const LoadedPicture& answer) { core::reportFailures([&] { previewLoaded(answer); }); });
    const auto makeNote = [](QWidget* over, const char* name) {
        auto* note = new QLabel(QCoreApplication::translate("lumeno::shell::FileOpener", "Loading…"), over);
        note->setObjectName(QLatin1String(name));
        note->setStyleSheet(
            QStringLiteral("color: white; background: rgba(0, 0, 0, 160); padding: 4px 8px;"));
        note->move(8, 8);
        note->hide();
        return note;
    };
    viewLoadingNote_ = makeNote(imageViewPage_.pictureView(), "viewLoadingNote");
    previewLoadingNote_ = makeNote(explorerPage_.previewImage(), "previewLoadingNote");
    loadingTimer_.setSingleShot(true);
    loadingTimer_.setInterval(150);
    connect(&loadingTimer_, &QTimer::timeout, this, &FileOpener::showLoadingNotes);
    refreshRegistry();
}

FileOpener::~FileOpener() = default;

void FileOpener::decodeAhead(const PictureRequest& request, qint64 budget, const DeliverPicture& deliver) {
    // The loader's own decode of the whole picture, so a neighbour is decoded as it would be when
    // shown; it looks the family up in the same registry.
    PictureRequest whole{request.path, {}, true, {}, request.registry};
    if (!whole.registry) {
        whole.registry = std::make_shared<const FormatRegistry>();
    }
    const QString key = extensionKey(request.path);
    if (key == QLatin1String(".ANI") || key == QLatin1String(".EMF") || key == QLatin1String(".WMF") ||
        whole.registry->kindFor(key) != FormatKind::Raster) {
        return;
    }
    // A picture too large to hold whole is drawn from tiles when shown, never decoded ahead.
    const QSize stored = imaging::storedPictureSize(request.path);
    if (budget > 0 && qint64(stored.width()) * stored.height() * 4 > budget) {
        return;
    }
    decodeForScreen(whole, 0, deliver);
}

void FileOpener::refreshRegistry() {
    // The program never writes the registry, but it may be replaced while the program runs.
    const QFileInfo file(QString::fromLatin1(kRegistryFileName));
    RegistryStamp stamp{file.absoluteFilePath(), -1, -1};
    if (file.exists()) {
        stamp.size = file.size();
        stamp.modified = file.lastModified().toMSecsSinceEpoch();
    }
    if (registry_ && stamp == registryStamp_) {
        return;
    }
    registry_ = std::make_shared<const FormatRegistry>();
    registryStamp_ = stamp;
    preloader_->setRegistry(registry_);
}

void FileOpener::settle() {
    // A picture still on its way is waited for: the command needs it whole.
    if (viewLoader_.isBusy()) {
        viewLoader_.waitForAnswers();
        QCoreApplication::sendPostedEvents(&viewLoader_, QEvent::MetaCall);
    }
    if (pendingViewFile_.isEmpty()) {
        return;
    }
    // Its own request ended without the whole picture: a decode ahead may hold it; a decode ahead
    // still on its way is never waited for.
    completeShown(pendingViewFile_);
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

void FileOpener::neighbourReady(const QString& fileName) {
    if (!viewLoader_.isBusy() || viewLoader_.path() != fileName) {
        if (fileName == pendingViewFile_) {
            completeShown(fileName);
        }
        return;
    }
    const std::optional<view::PreloadedPicture> held = preloader_->find(fileName);
    if (!held) {
        return;
    }
    // The file the view asked for came in decoded ahead before its own decode ended: the view's
    // request is superseded and the picture shown at once.
    viewLoader_.cancel();
    viewLoadingNote_->hide();
    if (fileName == pendingViewFile_) {
        completeShown(fileName);
        return;
    }
    applyRasterResult(held->result, fileName, controls::OpenMode::View, &held->display);
    if (!askedViewFile_.isEmpty()) { // else forward already, saying it was loading
        bringViewForward(fileName);
        askedViewFile_.clear();
    }
    emit pictureShown(fileName);
}

void FileOpener::stopAnimation() {
    animationTimer_.stop();
    cursorReading_.cancel();
    cursorOpening_ = false;
}

void FileOpener::openPdfFile(const QString& fileName) {
    // The reader comes forward when the document is loaded, or earlier to say it is loading.
    connect(&pdfReaderPage_, &media::PdfReaderPage::showRequested, this, &FileOpener::showPdfReader,
            Qt::UniqueConnection);
    pdfReaderPage_.openDocument(fileName);
}

void FileOpener::showPdfReader() {
    pages_.setCurrentWidget(&pdfReaderPage_);
}

void FileOpener::openMediaFile(const QString& fileName) {
    pages_.setCurrentWidget(&playerPage_);
    playerPage_.openMedia(fileName);
}

// Every timer tick: the next frame in the image view and in the explorer preview (whose
// stretching an animated cursor turns off). A tick while the file is read again shows nothing.
void FileOpener::stepAnimatedCursor() {
    if (cursorReading_.isBusy()) {
        return;
    }
    if (const std::optional<QImage> frame = animatedCursor_->step()) {
        imageViewPage_.pictureView()->setPicture(*frame);
        explorerPage_.previewImage()->setPicture(*frame);
        explorerPage_.previewImage()->setStretch(false);
    } else if (animatedCursor_->rereadDue()) {
        const QString fileName = animatedCursor_->fileName();
        cursorReading_.start(
            [fileName, read = readCursor_](const auto&) {
                try {
                    return ReadCursor{read(fileName), {}};
                } catch (const DecodeError&) {
                    return ReadCursor{}; // gone or changed under us: the next cycle tries again
                }
            },
            [this](ReadCursor read) { animatedCursor_->reread(std::move(read.cursor)); });
    }
}

void FileOpener::loadAnimatedCursor(const QString& fileName) {
    animationTimer_.stop();
    cursorOpening_ = true;
    cursorReading_.start(
        [fileName, read = readCursor_](const auto&) {
            try {
                return ReadCursor{read(fileName), {}};
            } catch (const DecodeError& error) {
                return ReadCursor{{}, core::errorText(error)};
            }
        },
        [this, fileName](ReadCursor read) { animatedCursorRead(fileName, std::move(read)); });
    loadingTimer_.start();
}

void FileOpener::animatedCursorRead(const QString& fileName, ReadCursor read) {
    cursorOpening_ = false;
    viewLoadingNote_->hide();
    previewLoadingNote_->hide();
    if (!read.cursor) {
        // A file that cannot be read: the reader's text, as any picture's.
        core::Dialogs::current().showError(dialogParent_, read.error);
        return;
    }
    animatedCursor_->show(fileName, std::move(*read.cursor));
    animationTimer_.start();
}

void FileOpener::openFile(const QString& fileName, controls::OpenMode mode) {
    // A picture still on its reduced first paint is left as it is; its decode is superseded below.
    pendingViewFile_.clear();
    // A paste still decoding would land over the file: the file asked for later wins.
    imageViewPage_.dropPaste();
    imageViewPage_.animation()->hide();
    // Read once for the open: its look-ups, its requests and the page it brings forward use these.
    refreshRegistry();
    const QString key = extensionKey(fileName);
    stopAnimation();
    explorerPage_.previewImage()->setStretch(true);
    const FormatKind kind = registry_->kindFor(key);
    if (mode == controls::OpenMode::View) {
        if (showsOnImageViewPage(kind)) {
            viewSettings_ = view::ViewerSettings::load(state_.cfgFile);
        }
        viewLoader_.cancel();
        askedViewFile_.clear();
    } else {
        previewLoader_.cancel();
    }
    switch (kind) {
    case FormatKind::Raster:
    case FormatKind::Fallback:
    case FormatKind::Vector:
    case FormatKind::CameraRaw:
        if (askForPicture(fileName, mode, kind)) {
            return; // the view comes forward with the first answer
        }
        break;
    case FormatKind::Document:
        // Not in the explorer preview.
        if (mode == controls::OpenMode::View) {
            openPdfFile(fileName);
        }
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
        bringViewForward(fileName);
    }
}

void FileOpener::bringViewForward(const QString& fileName) {
    const QStringList& extensions = registry_->extensions();
    // Stepped on from a video: it does not play on behind the picture.
    if (pages_.currentWidget() == &playerPage_) {
        playerPage_.closePlayer();
    }
    imageViewPage_.setSideBarFolder(QFileInfo(fileName).absolutePath(), extensions);
    pages_.setCurrentWidget(&imageViewPage_);
    if (viewSettings_) {
        imageViewPage_.fileShown(fileName, extensions, *viewSettings_);
    } else {
        imageViewPage_.fileShown(fileName, extensions);
    }
}

bool FileOpener::askForPicture(const QString& fileName, controls::OpenMode mode, FormatKind kind) {
    const bool view = mode == controls::OpenMode::View;
    if (kind == FormatKind::Raster && extensionKey(fileName) == QLatin1String(".ANI")) {
        // The timer shows the frames in both views, whatever the mode.
        loadAnimatedCursor(fileName);
        return false;
    }
    if (kind == FormatKind::Fallback && !FreeImageLibrary::available()) {
        core::Dialogs::current().showMessage(
            dialogParent_,
            QCoreApplication::translate("lumeno::shell::FileOpener", "FreeImage library not found"));
        return false;
    }
    if (kind == FormatKind::CameraRaw && !LibRawLibrary::available()) {
        return false; // without LibRaw nothing is shown and nothing is said
    }
    if (view && kind == FormatKind::Raster) {
        if (const std::optional<view::PreloadedPicture> held = preloader_->find(fileName)) {
            applyRasterResult(held->result, fileName, mode, &held->display);
            bringViewForward(fileName);
            emit pictureShown(fileName);
            return true;
        }
    }
    PictureRequest request;
    request.path = fileName;
    request.registry = registry_;
    // Vectors are drawn at the preview's size in both modes.
    request.vectorSize = explorerPage_.previewImage()->size();
    if (view) {
        view::PictureView* shown = imageViewPage_.pictureView();
        request.area =
            imageViewPage_.isFullScreen() && shown->screen() ? shown->screen()->size() : shown->size();
        viewLoader_.setMemoryBudget(viewSettings_->memoryBudgetBytes());
        askedViewFile_ = fileName;
        viewLoader_.load(request);
    } else {
        request.area = explorerPage_.previewImage()->size();
        request.full = false;
        previewLoader_.load(request);
    }
    loadingTimer_.start();
    return true;
}

void FileOpener::showLoadingNotes() {
    const view::TiledPictureView* tiles = imageViewPage_.pictureView()->tiles();
    const bool tilesAwaited = imageViewPage_.pictureView()->showsTiles() && tiles->awaitsFirstPaint();
    if ((viewLoader_.isBusy() && viewLoader_.state() == PictureState::Loading) || tilesAwaited) {
        // A picture that takes a while: the view comes forward and says so.
        if (!askedViewFile_.isEmpty()) {
            bringViewForward(askedViewFile_);
            askedViewFile_.clear();
        }
        viewLoadingNote_->show();
        viewLoadingNote_->raise();
    }
    if (previewLoader_.isBusy() && previewLoader_.state() == PictureState::Loading) {
        previewLoadingNote_->show();
        previewLoadingNote_->raise();
    }
    // An animated cursor plays in both views.
    if (cursorOpening_ && cursorReading_.isBusy()) {
        for (QLabel* note : {viewLoadingNote_, previewLoadingNote_}) {
            note->show();
            note->raise();
        }
    }
}

void FileOpener::viewLoaded(const LoadedPicture& answer) {
    viewLoadingNote_->hide();
    if (answer.state == PictureState::Failed) {
        askedViewFile_.clear();
        pendingViewFile_.clear();
        core::Dialogs::current().showError(dialogParent_, answer.error);
        return;
    }
    if (!askedViewFile_.isEmpty()) {
        bringViewForward(askedViewFile_);
        askedViewFile_.clear();
    }
    switch (answer.state) {
    case PictureState::FirstPaint:
        // Until the full picture is there, commands that use it wait for it (settle).
        state_.currentPicture = QImage();
        state_.currentPictureFile = answer.path;
        imageViewPage_.pictureView()->setFirstPaint(answer.result.picture, answer.fullSize);
        pendingViewFile_ = answer.path;
        break;
    case PictureState::Full:
        if (pendingViewFile_ == answer.path) {
            pendingViewFile_.clear();
            state_.currentPicture = answer.result.picture;
            imageViewPage_.pictureView()->completePicture(
                view::DisplayPicture{answer.result.picture, {}, {}, {}});
        } else {
            applyRasterResult(answer.result, answer.path, controls::OpenMode::View, nullptr);
        }
        if (registry_->kindFor(extensionKey(answer.path)) == FormatKind::Raster) {
            preloader_->holdShown(answer.path, answer.result);
        }
        break;
    case PictureState::OverBudget:
        showOverBudgetPicture(answer);
        break;
    case PictureState::Idle:
    case PictureState::Loading:
    case PictureState::Failed:
        return;
    }
    emit pictureShown(answer.path);
}

void FileOpener::showOverBudgetPicture(const LoadedPicture& answer) {
    pendingViewFile_.clear();
    state_.currentPicture = QImage();
    state_.currentPictureFile = answer.path;
    // Drawn from tiles at the scale on screen, the file opened on a worker; the scratch pyramid
    // of a file that holds no levels of its own goes into the scratch folder.
    view::PictureView* shown = imageViewPage_.pictureView();
    shown->showTiles(answer.path, state_.scratchDir(), imaging::decodeFidelity().autoOrient,
                     answer.result.picture, answer.fullSize);
    connect(shown->tiles(), &view::TiledPictureView::openFailed, this, &FileOpener::tilesFailed,
            Qt::UniqueConnection);
    connect(shown->tiles(), &view::TiledPictureView::sourceOpened, viewLoadingNote_, &QWidget::hide,
            Qt::UniqueConnection);
    if (answer.result.picture.isNull()) {
        // The tiles' pass makes the first paint: the view says it is loading meanwhile.
        loadingTimer_.start();
    }
}

void FileOpener::tilesFailed(const QString& message) {
    viewLoadingNote_->hide();
    core::Dialogs::current().showError(dialogParent_, message);
}

void FileOpener::previewLoaded(const LoadedPicture& answer) {
    previewLoadingNote_->hide();
    if (answer.state == PictureState::Failed) {
        // The preview stays as it was. A file deleted or renamed since it was selected is no
        // error: the list follows the folder.
        if (QFileInfo::exists(answer.path)) {
            core::Dialogs::current().showError(dialogParent_, answer.error);
        }
        return;
    }
    const FormatKind kind = registry_->kindFor(extensionKey(answer.path));
    if (kind == FormatKind::Raster && answer.state == PictureState::Full) {
        applyRasterResult(answer.result, answer.path, controls::OpenMode::Preview, nullptr);
    } else {
        // Other families' pictures and a reduced decode are the preview's alone: the current
        // picture stays the whole one it was (a command never takes a reduced copy for the file).
        explorerPage_.previewImage()->setPicture(answer.result.picture);
    }
    if (!answer.kindLabel.isEmpty()) {
        explorerPage_.pictureKindLabel()->setText(answer.kindLabel);
    }
    explorerPage_.previewShown(answer.path);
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

} // namespace lumeno::shell
