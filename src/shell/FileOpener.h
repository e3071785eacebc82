#pragma once

#include "controls/OpenMode.h"
#include "core/AppState.h"

#include <QObject>
#include <QTimer>
#include <memory>

class QImage;
class QStackedWidget;
class QWidget;

namespace lumeno::imaging {
class AnimatedCursorPlayer;
}

namespace lumeno::explorer {
class ExplorerPage;
}

namespace lumeno::imaging {
struct RasterResult;
}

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
// decoder, vector, camera RAW, animated cursor, icon library, PDF, media), the family decodes,
// and the result goes where the open mode says: the explorer's preview or the image view, or the
// icon viewer, the PDF reader or the media player.
class FileOpener : public QObject {
    Q_OBJECT
public:
    FileOpener(core::AppState& state, QStackedWidget& pages, explorer::ExplorerPage& explorerPage,
               view::ImageViewPage& imageViewPage, view::IconViewerPage& iconViewerPage,
               media::PdfReaderPage& pdfReaderPage, media::PlayerPage& playerPage, QWidget* dialogParent);
    ~FileOpener() override;

    // Opens a file through the format registry into the preview or the image view.
    void openFile(const QString& fileName, controls::OpenMode mode);
    // Opens a PDF document in the PDF reader and shows its page; a failed load throws UserError.
    void openPdfFile(const QString& fileName);
    // Plays a video or audio file in the player page and shows the page.
    void openMediaFile(const QString& fileName);
    // Stops the animated cursor.
    void stopAnimation();
    // Waits for the full picture of a file whose reduced decode is on screen and puts it in
    // place, so a command that uses the current picture finds it whole.
    void settle();
    // Whether the shown picture is still its reduced first paint.
    bool isSettling() const { return !pendingViewFile_.isEmpty(); }
    // Decodes the neighbours of the shown picture ahead.
    view::Preloader& preloader() { return *preloader_; }

    // How a neighbour is decoded ahead: the raster family's own reader, as an open would; other
    // kinds (and animated cursors and metafiles, drawn on this thread) are left to their open.
    static imaging::RasterResult decodeAhead(const QString& fileName);

private:
    // The loader's families, applying a decoded file to the targets of `mode`.
    void loadRasterFile(const QString& fileName, controls::OpenMode mode);
    void loadWithFallbackDecoder(const QString& fileName, controls::OpenMode mode);
    void loadVectorFile(const QString& fileName, controls::OpenMode mode);
    void loadRawPicture(const QString& fileName, controls::OpenMode mode);
    void loadAnimatedCursor(const QString& fileName);
    void stepAnimatedCursor();
    void showInView(const QImage& picture, const QString& fileName);
    void applyRasterResult(const imaging::RasterResult& result, const QString& fileName,
                           controls::OpenMode mode, const view::DisplayPicture* display);
    bool showFirstPaint(const QString& fileName);
    bool showTiledIfOverBudget(const QString& fileName);
    void tilesFailed(const QString& message);
    void completeShown(QString fileName); // a copy: it may be pendingViewFile_ itself
    void shownFailed(const QString& fileName, const QString& message);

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
    std::unique_ptr<view::Preloader> preloader_;
    // The file whose reduced decode is shown while its full picture is decoded.
    QString pendingViewFile_;
};

} // namespace lumeno::shell
