// Opening a 6000 × 4000 JPEG in the image view against a bare libjpeg-turbo decode of the same
// file. Prints both times and their ratio (target: at most 1.15).
#include "BenchPhoto.h"
#include "RatioReporter.h"
#include "core/AppState.h"
#include "imaging/codecs/JpegCodec.h"
#include "shell/FileOpener.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <vector>

namespace {

QString photoPath;
// The same photo in another folder: opening the two in turn decodes every time, where opening
// one file again would find the picture still held for the view.
QString otherPhotoPath;
lumeno::shell::MainWindow* window = nullptr;

using lumeno::bench::makePhoto;

lumeno::core::AppState* appState = nullptr;

void BM_OpenFileView(benchmark::State& state) {
    bool other = false;
    for (auto _ : state) {
        // Until the full picture is there: a large JPEG shows a reduced decode first.
        window->openFile(other ? otherPhotoPath : photoPath, lumeno::controls::OpenMode::View);
        window->fileOpener().settle();
        benchmark::DoNotOptimize(appState->currentPicture.constBits());
        other = !other;
    }
}

// What a program that only wants the pixels does: read the file, decode to RGB rows.
void BM_BareLibjpegTurbo(benchmark::State& state) {
    for (auto _ : state) {
        const std::vector<unsigned char> pixels = lumeno::bench::decodeWithLibjpegTurbo(photoPath);
        benchmark::DoNotOptimize(pixels.data());
    }
}

BENCHMARK(BM_OpenFileView)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_BareLibjpegTurbo)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    lumeno::bench::writeJpegOnlyRegistry(dir.path());
    photoPath = dir.path() + "/photo.jpg";
    makePhoto(photoPath);
    QDir().mkpath(dir.path() + "/other");
    otherPhotoPath = dir.path() + "/other/photo.jpg";
    QFile::copy(photoPath, otherPhotoPath);
    lumeno::core::AppState state;
    appState = &state;
    state.cfgFile = dir.path() + "/Lumeno2.cfg";
    lumeno::shell::MainWindow frm(state);
    window = &frm;

    benchmark::Initialize(&argc, argv);
    lumeno::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double open = reporter.times["BM_OpenFileView/min_time:3.000/real_time"];
    const double bare = reporter.times["BM_BareLibjpegTurbo/min_time:3.000/real_time"];
    if (open > 0 && bare > 0) {
        std::printf("\nOpenFile (view) / bare libjpeg-turbo decode: %.3f  (target <= 1.15)\n", open / bare);
    }
    benchmark::Shutdown();
    return 0;
}
