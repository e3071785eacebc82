// Showing a camera RAW file: the embedded JPEG preview path against the full decode of the same
// sensor data, and against LibRaw's own dcraw_emu converting the file (what a user would run
// otherwise). Prints the times and their ratios; the preview path should be far cheaper.
#include "RatioReporter.h"
#include "imaging/LibRawLibrary.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

// Both paths are set in main before any benchmark runs; the two files are generated with the same
// dimensions and differ in whether a JPEG preview is embedded.
QString withPreview;
QString sensorOnly;

void BM_RawPreviewPath(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(lumeno::imaging::LibRawLibrary::decode(withPreview).picture.constBits());
    }
}

void BM_RawFullDecode(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(lumeno::imaging::LibRawLibrary::decode(sensorOnly).picture.constBits());
    }
}

// Each iteration waits for a whole child process, so its start-up and file handling count in the
// time as well as the decode.
void BM_DcrawEmuProcess(benchmark::State& state) {
    for (auto _ : state) {
        QProcess::execute(QStringLiteral("dcraw_emu"), {sensorOnly});
    }
}

// Wall time matters here because the child's work does not show in this process's own CPU time.
// MinTime and UseRealTime also become part of the reported names, so changing either means
// changing the lookup keys in main.
BENCHMARK(BM_RawPreviewPath)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_RawFullDecode)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_DcrawEmuProcess)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString script = QStringLiteral(LUMENO_SOURCE_DIR "/tests/explorer/make-hand-written-dng");
    const QString jpeg = dir.path() + "/preview.jpg";
    QImage preview(1500, 1000, QImage::Format_RGB32);
    preview.fill(QColor(200, 120, 40));
    preview.save(jpeg, "JPEG", 90);
    withPreview = dir.path() + "/with-preview.dng";
    sensorOnly = dir.path() + "/sensor.dng";
    // execute blocks until the script ends, so both files are finished before the first benchmark
    // opens them.
    QProcess::execute(QStringLiteral("python3"),
                      {script, withPreview, "1500", "1000", "--jpeg-preview", jpeg});
    QProcess::execute(QStringLiteral("python3"), {script, sensorOnly, "1500", "1000"});

    benchmark::Initialize(&argc, argv);
    lumeno::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double previewPath = reporter.times["BM_RawPreviewPath/min_time:2.000/real_time"];
    const double full = reporter.times["BM_RawFullDecode/min_time:2.000/real_time"];
    const double dcraw = reporter.times["BM_DcrawEmuProcess/min_time:2.000/real_time"];
    // Looking up a name that did not run yields 0, so a filtered run skips the ratios instead of
    // dividing by zero. All three times are in milliseconds and the unit cancels: 20 ms against
    // 400 ms prints 0.050.
    if (previewPath > 0 && full > 0 && dcraw > 0) {
        std::printf("\nembedded preview / full decode: %.3f\nembedded preview / dcraw_emu: %.3f\n"
                    "full decode / dcraw_emu: %.3f\n",
                    previewPath / full, previewPath / dcraw, full / dcraw);
    }
    benchmark::Shutdown();
    return 0;
}
