// The image view with 24-megapixel photographs, as a user steps through a folder of them:
// (a) key press to finished repaint for a neighbour decoded ahead (target: median <= 16 ms);
// (b) first open of a photo to its first paint against a bare full libjpeg-turbo decode of the
//     same file, in one run (target: <= 0.5);
// (c) peak resident memory while stepping through 16 of them (target: <= the preload budget +
//     200 MB).
// Runs on the screen it is given (DISPLAY or QT_QPA_PLATFORM), else offscreen.
#include "../BenchPhoto.h"
#include "../BenchWindow.h"
#include "core/AppState.h"
#include "imaging/codecs/JpegCodec.h"
#include "shell/FileOpener.h"
#include "shell/MainWindow.h"
#include "view/ImageViewPage.h"
#include "view/PictureView.h"
#include "view/Preloader.h"
#include "view/ViewerSettings.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using lumeno::bench::bareDecodeMs;
using lumeno::bench::makePhoto;
using lumeno::bench::median;
using lumeno::bench::peakResidentMb;
using lumeno::bench::resetPeakResident;

// Runs events until the viewer's decodes ahead are done (the shown picture's own first), then
// those left (a repaint asked for meanwhile), so the next measure starts from a quiet window.
void waitForNeighbours(lumeno::shell::FileOpener& opener) {
    while (opener.preloader().isBusy() || opener.isLoading()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    QCoreApplication::processEvents();
}

// Runs events until the view has painted since `paints` with `file` shown.
void waitForPaint(const lumeno::view::PictureView& view, int paints) {
    while (view.paintCount() == paints) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

} // namespace

int main(int argc, char** argv) {
    lumeno::bench::useOffscreenWithoutScreen();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    lumeno::bench::writeJpegOnlyRegistry(dir.path());
    const int photos = 16;
    QDir().mkpath(dir.path() + "/folder");
    QDir().mkpath(dir.path() + "/single");
    const QString master = dir.path() + "/master.jpg";
    std::printf("making a 6000 x 4000 photo...\n");
    makePhoto(master);
    QStringList folder;
    for (int i = 0; i < photos; ++i) {
        folder << dir.path() + QStringLiteral("/folder/photo%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
        QFile::copy(master, folder.back());
    }

    lumeno::core::AppState state;
    state.cfgDir = dir.path() + "/cfg/";
    state.cfgFile = state.cfgDir + "Lumeno2.cfg";
    lumeno::shell::MainWindow window(state);
    window.resize(1600, 1000);
    window.show();
    QCoreApplication::processEvents();
    auto* page = window.findChild<lumeno::view::ImageViewPage*>(QStringLiteral("imageViewPage"));
    lumeno::view::PictureView& view = *page->pictureView();
    lumeno::shell::FileOpener& opener = window.fileOpener();
    const lumeno::view::ViewerSettings settings = lumeno::view::ViewerSettings::load(state.cfgFile);
    std::printf("view %d x %d on a %d x %d screen, preload budget %d MB\n", view.width(), view.height(),
                view.screen()->size().width(), view.screen()->size().height(), settings.preloadMemoryMb);

    // (a) and (c): step through the folder forwards and back, each neighbour decoded ahead.
    window.openFile(folder.front(), lumeno::controls::OpenMode::View);
    window.fileOpener().settle();
    QCoreApplication::processEvents();
    const double before = peakResidentMb();
    resetPeakResident();
    std::vector<double> steps;
    std::vector<double> handled; // the key handled and the picture put in place, before the paint
    for (int round = 0; round < 2; ++round) {
        const int key = round == 0 ? Qt::Key_Right : Qt::Key_Left;
        for (int i = 1; i < photos; ++i) {
            waitForNeighbours(opener);
            const int paints = view.paintCount();
            QElapsedTimer timer;
            timer.start();
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(&view, &press);
            handled.push_back(timer.nsecsElapsed() / 1e6);
            waitForPaint(view, paints);
            steps.push_back(timer.nsecsElapsed() / 1e6);
            if (view.isFirstPaint()) {
                std::printf("step %d showed a first paint: not decoded ahead\n", i);
            }
        }
    }
    waitForNeighbours(opener);
    const double peak = peakResidentMb();
    std::printf(
        "\n(a) key press -> repaint, neighbour decoded ahead: median %.2f ms, worst %.2f ms over %zu steps"
        "  (target: median <= 16 ms)\n",
        median(steps), *std::max_element(steps.begin(), steps.end()), steps.size());
    std::printf("    of which handling the key (the open from what is held): median %.2f ms\n",
                median(handled));
    std::printf("(c) peak resident memory stepping through %d photos: %.0f MB (%.0f MB before)"
                "  (target <= %d MB = budget + 200 MB)\n",
                photos, peak, before, settings.preloadMemoryMb + 200);

    // (b): first open of photos that are nobody's neighbour, against the bare decode, alternately.
    std::vector<double> firstPaints;
    std::vector<double> bare;
    for (int i = 0; i < 7; ++i) {
        const QString path = dir.path() + QStringLiteral("/single/first%1.jpg").arg(i);
        QFile::copy(master, path);
        bareDecodeMs(path); // both read the file from the cache
        const int paints = view.paintCount();
        QElapsedTimer timer;
        timer.start();
        window.openFile(path, lumeno::controls::OpenMode::View);
        waitForPaint(view, paints);
        firstPaints.push_back(timer.nsecsElapsed() / 1e6);
        window.fileOpener().settle();
        waitForNeighbours(opener);
        bare.push_back(bareDecodeMs(path));
        QFile::remove(path);
    }
    std::printf(
        "(b) first open -> first paint: median %.1f ms; bare libjpeg-turbo full decode: median %.1f ms;"
        " ratio %.3f  (target <= 0.5)\n",
        median(firstPaints), median(bare), median(firstPaints) / median(bare));
    return 0;
}
