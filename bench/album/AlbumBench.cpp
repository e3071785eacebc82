// Makes one web album of the given photos and prints the wall time, for run.sh to set beside
// vipsthumbnail's. Usage: bench_album OUTPUT_FOLDER WAC.zip PHOTO...
#include "album/AlbumRun.h"

#include <QStringList>
#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    // Four arguments are the program name, the output folder, the archive and at least one photo.
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench_album OUTPUT_FOLDER WAC.zip PHOTO...\n");
        return 2;
    }
    lumeno::album::AlbumInputs inputs;
    inputs.page = {QStringLiteral("Benchmark"), QString(), QStringLiteral("#2A2627"), QStringLiteral("#fff")};
    inputs.outputFolder = QString::fromLocal8Bit(argv[1]);
    inputs.assetArchive = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        inputs.sourceFiles << QString::fromLocal8Bit(argv[i]);
    }
    QStringList log;
    const auto start = std::chrono::steady_clock::now();
    // When each step began, for the breakdown on standard error.
    double copyAt = 0, thumbnailsAt = 0, assetsAt = 0;
    // The steps are recognised by the exact text of their log lines; a reworded line would leave
    // its mark at 0 and skew the breakdown. Marks at 0.1, 0.6 and 4.1 s in a 4.5 s run give 0.5,
    // 3.5 and 0.4 s.
    const bool ok = lumeno::album::runAlbum(inputs, [&](const QString& line) {
        const double at = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (line == QLatin1String("Copy files..."))
            copyAt = at;
        if (line == QLatin1String("Create Thumbnails..."))
            thumbnailsAt = at;
        if (line == QLatin1String("Thumbnails created..."))
            assetsAt = at;
        log << line;
    });
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::fprintf(stderr, "copies %.3f s, thumbnails %.3f s, assets and page %.3f s\n", thumbnailsAt - copyAt,
                 assetsAt - thumbnailsAt, took.count() - assetsAt);
    if (!ok) {
        // value() returns an empty string for index -1, so an empty log is harmless here.
        std::fprintf(stderr, "the album was not completed; log ends: %s\n",
                     qPrintable(log.value(log.size() - 1)));
        return 1;
    }
    // Standard output carries just the total in seconds, and only on success; the breakdown and
    // errors go to standard error.
    std::printf("%.4f\n", took.count());
    return 0;
}
