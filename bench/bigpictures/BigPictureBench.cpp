// A picture too large to hold whole in the image view's tiled view, 1280 × 800, one file per run,
// as the image view shows it: time from asking for the file to the first paint of the whole
// picture reduced (the loader's reduced picture, or the tiles' overview where their open reads the
// whole file anyway), to the tiles' source being open, from "1" (actual pixels, at the centre,
// pressed once the tiles are open) to a paint with every visible pixel from the file's own pixels, the frame
// times while panning at actual pixels (those drawn once the visible tiles were there, and all of them), and
// the process's peak resident memory. Prints key=value lines for bench/bigpictures/run.sh, which sets them
// beside vipsthumbnail. Runs on the screen it is given (DISPLAY or QT_QPA_PLATFORM), else offscreen.
#include "../BenchWindow.h"
#include "imaging/DisplayRule.h"
#include "imaging/ScaledDecode.h"
#include "imaging/TilePyramid.h"
#include "imaging/TileSource.h"
#include "imaging/VipsImages.h"
#include "view/TiledPictureView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Paints until the view drew all it shows from the level it needs, as the event loop would on
// each tile's arrival; false after `limitMs`.
bool paintUntilSharp(lumeno::view::TiledPictureView& view, double limitMs) {
    QElapsedTimer timer;
    timer.start();
    while (timer.nsecsElapsed() / 1e6 < limitMs) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        view.repaint();
        if (view.lastPaintSharp()) {
            return true;
        }
        QThread::msleep(2);
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    lumeno::imaging::prepareVipsEnvironment(argv[0]);
    lumeno::bench::useOffscreenWithoutScreen();
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_big_pictures PICTURE SCRATCH-FOLDER\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    lumeno::view::TiledPictureView view;
    view.resize(1280, 800);
    view.show();
    QApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    QString failure;
    QObject::connect(&view, &lumeno::view::TiledPictureView::openFailed,
                     [&failure](const QString& message) { failure = message; });
    // As the image view does: the loader's reduced picture (DCT-scaled for a JPEG, libvips's
    // thumbnail for a TIFF with a small reduced page) stands in while the tiles open on their
    // worker; where the open reads the whole file for the overview (a file copied to scratch, a
    // TIFF without such a page), that overview is the first paint.
    const QSize fullSize = lumeno::imaging::storedPictureSize(path);
    const QSize place = lumeno::imaging::displayRect(1280, 800, fullSize.width(), fullSize.height()).size();
    const bool jpeg = path.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive);
    QImage reduced;
    if (jpeg) {
        reduced = lumeno::imaging::decodeScaledFor(path, place).picture;
    } else if (!lumeno::imaging::tilesMakeFirstPaint(path)) {
        reduced = lumeno::imaging::thumbnailPicture(path, place);
    }
    view.open(path, QString::fromLocal8Bit(argv[2]), true, reduced, fullSize);
    const auto waitForTiles = [&] {
        while (view.source() == nullptr && failure.isEmpty()) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        view.repaint();
        return timer.nsecsElapsed() / 1e6;
    };
    double firstPaintMs = 0;
    if (!reduced.isNull()) {
        view.repaint();
        firstPaintMs = timer.nsecsElapsed() / 1e6;
    } else {
        firstPaintMs = waitForTiles(); // the whole picture, reduced, from the tiles' overview
    }
    const double tilesMs = waitForTiles();
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", failure.toLocal8Bit().constData());
        return 1;
    }

    timer.restart();
    view.actualSize();
    const bool sharp = paintUntilSharp(view, 120000);
    const double actualMs = timer.nsecsElapsed() / 1e6;

    // Panning as a drag does: 40 × 25 view pixels a step.
    std::vector<double> readyFrames;
    std::vector<double> allFrames;
    for (int step = 0; step < 80; ++step) {
        view.panBy(QPointF(step < 40 ? -40 : 40, step < 40 ? -25 : 25));
        QElapsedTimer frame;
        frame.start();
        view.repaint();
        allFrames.push_back(frame.nsecsElapsed() / 1e6);
        if (view.lastPaintSharp()) {
            readyFrames.push_back(allFrames.back());
        }
        paintUntilSharp(view, 20000);
        // The same place again, its tiles there now: the frame a pan draws over ready tiles.
        view.panBy(QPointF(1, 1));
        frame.restart();
        view.repaint();
        allFrames.push_back(frame.nsecsElapsed() / 1e6);
        if (view.lastPaintSharp()) {
            readyFrames.push_back(allFrames.back());
        }
    }
    const QSize size = view.pictureSize();
    std::printf("size=%dx%d\nlevels=%d\nfirst_paint_ms=%.1f\ntiles_open_ms=%.1f\nactual_pixels_ms=%.1f\n"
                "actual_pixels_reached=%d\n"
                "pan_frame_ready_median_ms=%.2f\npan_frame_all_median_ms=%.2f\npan_frame_all_max_ms=%.2f\n"
                "peak_rss_mb=%.0f\n",
                size.width(), size.height(), view.source()->levelCount(), firstPaintMs, tilesMs, actualMs,
                sharp ? 1 : 0, lumeno::bench::median(readyFrames), lumeno::bench::median(allFrames),
                *std::max_element(allFrames.begin(), allFrames.end()), lumeno::bench::peakResidentMb());
    return 0;
}
