#pragma once

#include "controls/OpenMode.h"
#include "core/AppState.h"
#include "core/NewestWork.h"
#include "imaging/AnimatedCursor.h"
#include "imaging/PictureLoader.h"
#include "view/ViewerSettings.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

class QImage;
class QLabel;
class QStackedWidget;
class QWidget;

namespace lumeno::explorer {
class ExplorerPage;
}

namespace lumeno::imaging {
struct RasterResult;
enum class FormatKind : int;
class FormatRegistry;
} // namespace lumeno::imaging

namespace lumeno::view {
class IconViewerPage;
class ImageViewPage;
class Preloader;
struct DisplayPicture;
} // namespace lumeno::view

namespace lumeno::media {
class PdfReaderPage;
class PlayerPage;
} // namespace lumeno::media

namespace lumeno::shell {

// The one entry that opens any file: the format registry decides the family (raster, fallback
// decoder, vector, camera RAW, animated cursor, icon library, PDF, media). Pictures are decoded
// by the picture loader on its worker, one loader for the image view and one for the explorer's
// preview, and each answer goes where its mode says; the icon viewer, the PDF reader and the
// media player take their files themselves.
class FileOpener : public QObject {
    Q_OBJECT
public:
    FileOpener(core::AppState& state, QStackedWidget& pages, explorer::ExplorerPage& explorerPage,
               view::ImageViewPage& imageViewPage, view::IconViewerPage& iconViewerPage,
               media::PdfReaderPage& pdfReaderPage, media::PlayerPage& playerPage, QWidget* dialogParent);
    ~FileOpener() override;

    // Opens a file through the format registry into the preview or the image view. A picture is
    // asked of its loader and arrives later; a failure to decode it shows the error box then.
    void openFile(const QString& fileName, controls::OpenMode mode);
    // Opens a PDF document in the PDF reader, which loads it on a worker and comes forward when it
    // is loaded; a failed load shows the engine's message then and leaves the page as it was.
    void openPdfFile(const QString& fileName);
    // Plays a video or audio file in the player page and shows the page.
    void openMediaFile(const QString& fileName);
    // Stops the animated cursor.
    void stopAnimation();
    // How an animated cursor's file is read on the worker (AnimatedCursor::fromFile; tests put
    // in one they hold until they release it).
    using CursorRead = std::function<imaging::AnimatedCursor(const QString&)>;
    void setCursorRead(CursorRead read) { readCursor_ = std::move(read); }
    // Waits for the full picture of a file whose reduced decode is on screen and puts it in
    // place, so a command that uses the current picture finds it whole.
    void settle();
    // Whether the shown picture is still its reduced first paint.
    bool isSettling() const { return !pendingViewFile_.isEmpty(); }
    // The loaders of the image view (with full screen and the slide show) and of the explorer's
    // preview.
    imaging::PictureLoader& viewLoader() { return viewLoader_; }
    imaging::PictureLoader& previewLoader() { return previewLoader_; }
    // Whether a picture asked for is still on its way to either, or an animated cursor is read.
    bool isLoading() const {
        return viewLoader_.isBusy() || previewLoader_.isBusy() || cursorReading_.isBusy();
    }
    // Decodes the neighbours of the shown picture ahead.
    view::Preloader& preloader() { return *preloader_; }

    // How a neighbour is decoded ahead (the preloader's loader's decode): the raster family's own
    // reader, as an open would; other kinds (and animated cursors and metafiles) and pictures
    // whose full decode would take more than `budget` bytes are left to their open. The family is
    // the request's registry's (the registry file's when it carries none).
    static void decodeAhead(const imaging::PictureRequest& request, qint64 budget,
                            const imaging::DeliverPicture& deliver);

signals:
    // The image view shows a picture of `fileName` (its first paint or the whole).
    void pictureShown(const QString& fileName);

private:
    // Reads the format registry again when its file is not the one read last (changed, replaced,
    // gone, or another current folder): one stat per open instead of a parse per look-up.
    void refreshRegistry();
    // Asks the loader of `mode` for a picture; false when the family has no decoder here.
    bool askForPicture(const QString& fileName, controls::OpenMode mode, imaging::FormatKind kind);
    // Reads the cursor on a worker; the timer starts with its frames.
    void loadAnimatedCursor(const QString& fileName);
    void showPdfReader();
    void stepAnimatedCursor();
    // The cursor read at an open, or the reader's text.
    struct ReadCursor {
        std::optional<imaging::AnimatedCursor> cursor;
        QString error;
    };
    void animatedCursorRead(const QString& fileName, ReadCursor read);
    void applyRasterResult(const imaging::RasterResult& result, const QString& fileName,
                           controls::OpenMode mode, const view::DisplayPicture* display);
    // The answers of the loaders.
    void viewLoaded(const imaging::LoadedPicture& answer);
    void previewLoaded(const imaging::LoadedPicture& answer);
    // The image view comes forward with the file's folder in its side list.
    void bringViewForward(const QString& fileName);
    // A picture whose full decode would take more than the memory budget: drawn from tiles
    // (view::TiledPictureView); the current picture stays empty.
    void showOverBudgetPicture(const imaging::LoadedPicture& answer);
    void tilesFailed(const QString& message);
    void showLoadingNotes();
    void completeShown(QString fileName); // a copy: it may be pendingViewFile_ itself
    // A neighbour's decode ahead came in; when the user has stepped to it meanwhile, it stands in
    // for the view loader's decode of the file.
    void neighbourReady(const QString& fileName);

    core::AppState& state_;
    QStackedWidget& pages_;
    explorer::ExplorerPage& explorerPage_;
    view::ImageViewPage& imageViewPage_;
    view::IconViewerPage& iconViewerPage_;
    media::PdfReaderPage& pdfReaderPage_;
    media::PlayerPage& playerPage_;
    QWidget* dialogParent_;
    // The animated cursor, its file name and frame counter; stepped by the timer.
    std::unique_ptr<imaging::AnimatedCursorPlayer> animatedCursor_;
    QTimer animationTimer_;
    // The cursor's file read on a worker: at its open (which shows the loading notes if it takes
    // a while) and once per cycle.
    core::NewestWork<ReadCursor> cursorReading_{this};
    CursorRead readCursor_ = &imaging::AnimatedCursor::fromFile;
    bool cursorOpening_ = false;
    std::unique_ptr<view::Preloader> preloader_;
    imaging::PictureLoader viewLoader_;
    imaging::PictureLoader previewLoader_;
    // "Loading…" over the image view and the preview, shown when a picture asked for has not
    // painted within a moment.
    QTimer loadingTimer_;
    QLabel* viewLoadingNote_ = nullptr;
    QLabel* previewLoadingNote_ = nullptr;
    // The registry as read last, shared with the workers of the requests made with it (never
    // changed once read: a newer file gives a new one), and what its file was then.
    struct RegistryStamp {
        QString path;
        qint64 size = -1;
        qint64 modified = -1;
        bool operator==(const RegistryStamp&) const = default;
    };
    std::shared_ptr<const imaging::FormatRegistry> registry_;
    RegistryStamp registryStamp_;
    // The image view's settings as the view open in hand read them, for the page once it shows
    // the file; empty before any.
    std::optional<view::ViewerSettings> viewSettings_;
    // The file the image view was asked for, brought forward when its first answer comes.
    QString askedViewFile_;
    // The file whose reduced decode is shown while its full picture is decoded.
    QString pendingViewFile_;
};

} // namespace lumeno::shell
