// The readers' speed: each file given is decoded whole as the viewer decodes it (the raster
// family's decodeRasterFile: reader, colour profile, orientation), best of three, and the
// milliseconds printed as "name=ms" lines for bench/bigpictures/run.sh, which sets them beside
// `vips copy` of the same files.
#include "imaging/RasterLoader.h"
#include "imaging/VipsImages.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>

int main(int argc, char** argv) {
    lumeno::imaging::prepareVipsEnvironment(argv[0]);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    for (int index = 1; index < argc; ++index) {
        const QString path = QString::fromLocal8Bit(argv[index]);
        double best = 1e12;
        for (int run = 0; run < 3; ++run) {
            QElapsedTimer timer;
            timer.start();
            const lumeno::imaging::RasterResult result = lumeno::imaging::decodeRasterFile(path);
            const double ms = timer.nsecsElapsed() / 1e6;
            if (result.picture.isNull()) {
                std::fprintf(stderr, "%s: no picture\n", argv[index]);
                return 1;
            }
            best = std::min(best, ms);
        }
        std::printf("%s=%.1f\n", QFileInfo(path).fileName().toLocal8Bit().constData(), best);
    }
    return 0;
}
