// Opening a 6000 × 4000 JPEG in the image view against a bare libjpeg-turbo decode of the same
// file. Prints both times and their ratio (target: at most 1.15).
#include "RatioReporter.h"
#include "core/AppState.h"
#include "imaging/codecs/JpegCodec.h"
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

extern "C" {
#include <jpeglib.h>
}

namespace {

QString photoPath;
lumeno::shell::MainWindow* window = nullptr;

// Something like a photograph for the entropy coder: gradients, edges and fine noise.
void makePhoto(const QString& path) {
    QImage image(6000, 4000, QImage::Format_ARGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 6000, 4000);
    g.setColorAt(0, QColor(30, 80, 160));
    g.setColorAt(0.5, QColor(220, 180, 90));
    g.setColorAt(1, QColor(40, 120, 60));
    p.fillRect(image.rect(), g);
    for (int i = 0; i < 400; ++i) {
        p.setBrush(QColor::fromHsv((i * 37) % 360, 180, 200));
        p.drawEllipse(QPoint((i * 7919) % 6000, (i * 104729) % 4000), 30 + i % 200, 20 + i % 150);
    }
    p.end();
    quint32 seed = 1;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int n = static_cast<int>(seed >> 29) - 4;
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255),
                           qBound(0, qBlue(c) + n, 255));
        }
    }
    lumeno::imaging::codecs::encodeJpeg(image, path, 90);
}

lumeno::core::AppState* appState = nullptr;

void BM_OpenFileView(benchmark::State& state) {
    for (auto _ : state) {
        window->openFile(photoPath, lumeno::shell::OpenMode::View);
        benchmark::DoNotOptimize(appState->currentPicture.constBits());
    }
}

// What a program that only wants the pixels does: read the file, decode to RGB rows.
void BM_BareLibjpegTurbo(benchmark::State& state) {
    for (auto _ : state) {
        std::FILE* f = std::fopen(QFile::encodeName(photoPath).constData(), "rb");
        jpeg_decompress_struct cinfo;
        jpeg_error_mgr err;
        cinfo.err = jpeg_std_error(&err);
        jpeg_create_decompress(&cinfo);
        jpeg_stdio_src(&cinfo, f);
        jpeg_read_header(&cinfo, TRUE);
        cinfo.out_color_space = JCS_EXT_BGRA;
        jpeg_start_decompress(&cinfo);
        std::vector<unsigned char> pixels(static_cast<size_t>(cinfo.output_width) * cinfo.output_height * 4);
        while (cinfo.output_scanline < cinfo.output_height) {
            JSAMPROW row =
                pixels.data() + static_cast<size_t>(cinfo.output_scanline) * cinfo.output_width * 4;
            jpeg_read_scanlines(&cinfo, &row, 1);
        }
        jpeg_finish_decompress(&cinfo);
        jpeg_destroy_decompress(&cinfo);
        std::fclose(f);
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
    QFile registry(dir.path() + "/lqformats.ini");
    registry.open(QIODevice::WriteOnly);
    registry.write("[Formats]\r\n.JPG=0\r\n");
    registry.close();
    photoPath = dir.path() + "/photo.jpg";
    makePhoto(photoPath);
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
