// Opening a 6000 × 4000 JPEG with an Adobe RGB profile against the same JPEG without one, both
// through the viewer's decode path (imaging::decodeRasterFile), which converts the profiled one
// to sRGB. Prints both times and their ratio (target: at most 1.10).
#include "BenchPhoto.h"
#include "RatioReporter.h"
#include "imaging/ColourConversion.h"
#include "imaging/RasterLoader.h"
#include "imaging/codecs/JpegCodec.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

QString plainPath;
QString profiledPath;

using lumeno::bench::makePhoto;

// The same file with an Adobe RGB profile in an APP2 segment after the start marker.
void embedAdobeRgb(const QString& from, const QString& to) {
    const double adobe[8] = {0.3127, 0.329, 0.64, 0.33, 0.21, 0.71, 0.15, 0.06};
    const QByteArray profile = lumeno::imaging::profileFromChromaticities(adobe);
    QFile in(from);
    in.open(QIODevice::ReadOnly);
    const QByteArray jpeg = in.readAll();
    QByteArray segment("\xFF\xE2", 2);
    const int length = 2 + 14 + static_cast<int>(profile.size());
    segment += char(length >> 8);
    segment += char(length & 0xFF);
    segment += QByteArray("ICC_PROFILE\0\x01\x01", 14);
    segment += profile;
    QFile out(to);
    out.open(QIODevice::WriteOnly);
    out.write(jpeg.left(2) + segment + jpeg.mid(2));
}

void BM_OpenUntagged(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(lumeno::imaging::decodeRasterFile(plainPath).picture.constBits());
    }
}

void BM_OpenAdobeRgb(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(lumeno::imaging::decodeRasterFile(profiledPath).picture.constBits());
    }
}

BENCHMARK(BM_OpenUntagged)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_OpenAdobeRgb)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    plainPath = dir.path() + "/photo.jpg";
    profiledPath = dir.path() + "/adobe.jpg";
    makePhoto(plainPath);
    embedAdobeRgb(plainPath, profiledPath);

    benchmark::Initialize(&argc, argv);
    lumeno::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double plain = reporter.times["BM_OpenUntagged/min_time:3.000/real_time"];
    const double profiled = reporter.times["BM_OpenAdobeRgb/min_time:3.000/real_time"];
    if (plain > 0 && profiled > 0) {
        std::printf("\nOpen Adobe RGB JPEG / untagged JPEG: %.3f  (target <= 1.10)\n", profiled / plain);
    }
    benchmark::Shutdown();
    return 0;
}
