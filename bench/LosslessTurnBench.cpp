// Turning a 24-megapixel photo a quarter in its file: the DCT-domain transform in memory, the whole
// save in place (the original into the trash, the new file flushed and renamed), and jpegtran
// turning the same file, the tool users would otherwise run. Prints the times and their ratios.
#include "BenchPhoto.h"
#include "RatioReporter.h"
#include "imaging/InPlaceSave.h"
#include "imaging/LosslessJpeg.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

QString photo;
QString saved;
QByteArray photoBytes;

void BM_TransformInMemory(benchmark::State& state) {
    const lumeno::imaging::LosslessPlan plan{lumeno::imaging::LosslessTransform::Rotate90, std::nullopt};
    for (auto _ : state) {
        benchmark::DoNotOptimize(lumeno::imaging::transformJpegLosslessly(photoBytes, plan).size());
    }
}

void BM_SaveInPlace(benchmark::State& state) {
    lumeno::imaging::InPlaceRequest request;
    request.path = saved;
    request.edits = {lumeno::imaging::PictureEdit::rotateRight()};
    for (auto _ : state) {
        lumeno::imaging::saveInPlace(request);
    }
}

void BM_JpegtranProcess(benchmark::State& state) {
    const QString out = saved + QStringLiteral(".jpegtran.jpg");
    for (auto _ : state) {
        QProcess::execute(QStringLiteral("jpegtran"),
                          {QStringLiteral("-copy"), QStringLiteral("all"), QStringLiteral("-rotate"),
                           QStringLiteral("90"), QStringLiteral("-outfile"), out, photo});
    }
}

BENCHMARK(BM_TransformInMemory)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_SaveInPlace)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_JpegtranProcess)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QTemporaryDir dir;
    // The trash of the saves stays in the scratch folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path() + QStringLiteral("/data")));
    photo = dir.path() + QStringLiteral("/photo.jpg");
    saved = dir.path() + QStringLiteral("/saved.jpg");
    lumeno::bench::makePhoto(photo);
    QFile::copy(photo, saved);
    QFile file(photo);
    file.open(QIODevice::ReadOnly);
    photoBytes = file.readAll();

    benchmark::Initialize(&argc, argv);
    lumeno::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double memory = reporter.times["BM_TransformInMemory/min_time:2.000/real_time"];
    const double inPlace = reporter.times["BM_SaveInPlace/min_time:2.000/real_time"];
    const double jpegtran = reporter.times["BM_JpegtranProcess/min_time:2.000/real_time"];
    if (memory > 0 && inPlace > 0 && jpegtran > 0) {
        std::printf("\ntransform in memory / jpegtran: %.3f\nsave in place (trash, flush) / jpegtran: %.3f\n",
                    memory / jpegtran, inPlace / jpegtran);
    }
    benchmark::Shutdown();
    return 0;
}
