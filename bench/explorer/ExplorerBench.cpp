// The explorer with 24-megapixel photographs, as a user arrows through a folder of them in the
// Details view: ten Down keys 100 ms apart. Prints
// (a) the longest time the user-interface thread spent on one event from the first key until
//     the preview shows the last photo (target <= 30 ms), and
// (b) the time from the last key to the preview showing the last photo's picture painted
//     (target <= 0.25 s),
// beside a bare full libjpeg-turbo decode of one photo in the same run (what each key cost the
// window when the preview decoded on the user-interface thread), with the ratios.
// Runs on the screen it is given (DISPLAY or QT_QPA_PLATFORM), else offscreen.
#include "../BenchPhoto.h"
#include "../BenchWindow.h"
#include "core/AppState.h"
#include "explorer/ExplorerPage.h"
#include "explorer/ShellListView.h"
#include "imaging/PictureLoader.h"
#include "shell/FileOpener.h"
#include "shell/MainWindow.h"
#include "view/PreviewImage.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {

// The application that times every event it dispatches from the event loop (nested sends are
// part of the event that made them).
class TimingApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        if (depth_ > 0 || !timing) {
            ++depth_;
            const bool handled = QApplication::notify(receiver, event);
            --depth_;
            return handled;
        }
        ++depth_;
        QElapsedTimer timer;
        timer.start();
        const bool handled = QApplication::notify(receiver, event);
        const double ms = timer.nsecsElapsed() / 1e6;
        --depth_;
        if (ms > longestMs) {
            longestMs = ms;
            longestType = event->type();
        }
        return handled;
    }
    bool timing = false;
    double longestMs = 0;
    int longestType = 0;

private:
    int depth_ = 0;
};

class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    bool armed = false;
    qint64 paintedAtNs = -1;
    const QElapsedTimer* clock = nullptr;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (armed && event->type() == QEvent::Paint && paintedAtNs < 0) {
            paintedAtNs = clock->nsecsElapsed();
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    lumeno::bench::useOffscreenWithoutScreen();
    TimingApplication app(argc, argv);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    lumeno::bench::writeJpegOnlyRegistry(dir.path());
    const QString folder = dir.path() + QStringLiteral("/photos");
    QDir().mkpath(folder);
    const QString master = dir.path() + QStringLiteral("/master.jpg");
    std::printf("making a 6000 x 4000 photo...\n");
    lumeno::bench::makePhoto(master);
    const int keys = 10;
    QStringList photos;
    for (int i = 0; i <= keys; ++i) {
        photos << folder + QStringLiteral("/photo%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
        QFile::copy(master, photos.back());
    }
    std::vector<double> bare;
    for (int i = 0; i < 3; ++i) {
        bare.push_back(lumeno::bench::bareDecodeMs(photos[i]));
    }
    const double bareMs = lumeno::bench::median(bare);

    lumeno::core::AppState state;
    state.cfgDir = dir.path() + QStringLiteral("/cfg/");
    state.cfgFile = state.cfgDir + QStringLiteral("Lumeno2.cfg");
    lumeno::shell::MainWindow window(state);
    window.resize(1280, 800);
    window.show();
    auto* page = window.findChild<lumeno::explorer::ExplorerPage*>(QStringLiteral("explorerPage"));
    auto* list = page->findChild<lumeno::explorer::ShellListView*>(QStringLiteral("fileList"));
    page->showViewStyle(lumeno::explorer::ShellListView::Details);
    page->setTreePath(folder);
    while (list->captions().size() != photos.size()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    lumeno::imaging::PictureLoader& loader = window.fileOpener().previewLoader();
    list->selectPath(photos.front());
    while (loader.isBusy()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    QAbstractItemView* view = list->currentView();
    view->setFocus();

    QElapsedTimer clock;
    clock.start();
    PaintWatch watch(page->previewImage());
    watch.clock = &clock;
    qint64 answeredNs = -1;
    QObject::connect(&loader, &lumeno::imaging::PictureLoader::loaded,
                     [&](const lumeno::imaging::LoadedPicture& answer) {
                         if (answer.path == photos.back() && answeredNs < 0) {
                             answeredNs = clock.nsecsElapsed();
                             watch.armed = true;
                         }
                     });
    int sent = 0;
    qint64 lastKeyNs = 0;
    QTimer keyTimer;
    keyTimer.setInterval(100);
    QObject::connect(&keyTimer, &QTimer::timeout, [&] {
        QCoreApplication::postEvent(view, new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
        QCoreApplication::postEvent(view, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier));
        lastKeyNs = clock.nsecsElapsed();
        if (++sent == keys) {
            keyTimer.stop();
        }
    });
    app.timing = true;
    keyTimer.start();
    while (watch.paintedAtNs < 0 && clock.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
    app.timing = false;

    const bool reached = list->singleSelection() == photos.back() && watch.paintedAtNs >= 0;
    const double toPreview = (watch.paintedAtNs - lastKeyNs) / 1e9;
    std::printf("%d Down keys 100 ms apart through %lld photos of 6000 x 4000 (Details view)%s\n", keys,
                static_cast<long long>(photos.size()), reached ? "" : ": THE LAST PHOTO WAS NOT REACHED");
    std::printf("  bare libjpeg-turbo full decode of one photo: median %.1f ms\n", bareMs);
    std::printf("(a) longest user-interface event: %.1f ms (event type %d); / target 30 ms = %.2f;"
                " / bare decode = %.3f\n",
                app.longestMs, app.longestType, app.longestMs / 30.0, app.longestMs / bareMs);
    std::printf(
        "(b) last key -> last photo's preview painted: %.3f s (answer at %.3f s); / target 0.25 s = %.2f\n",
        toPreview, (answeredNs - lastKeyNs) / 1e9, toPreview / 0.25);
    return reached ? 0 : 1;
}
