// Thumbnail timings for bench/thumbs/run.sh: makes the 256-pixel thumbnails of a folder of photos
// with a cold cache, shows them again with a warm one, and lists a folder of 20,000 files in the
// explorer's list, against the toolkit's QFileSystemModel listing the same folder in the same
// run (so a loaded machine shows in both). Prints one "name seconds" line per figure for the script to
// compare.
//
// usage: bench_thumbnails <photo folder> <cache root> <registry file> <folder of 20,000 files>
//        bench_thumbnails --list <folder> (the listings alone)
#include "explorer/EntryListModel.h"
#include "explorer/ShellListView.h"
#include "explorer/ThumbnailMaker.h"
#include "explorer/ThumbnailService.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QListView>
#include <atomic>
#include <cstdio>

using namespace lumeno::explorer;

namespace {

// Seconds until every photo's thumbnail has been delivered by a fresh service.
double deliverAll(const QStringList& photos, const QString& cacheRoot, const QString& registry) {
    ThumbnailService service(ThumbnailMaker(cacheRoot, registry));
    std::atomic<int> delivered{0};
    std::atomic<int> failed{0};
    QObject::connect(
        &service, &ThumbnailService::thumbnailReady, &service,
        [&delivered](const QString&, const QImage&) { ++delivered; }, Qt::DirectConnection);
    QObject::connect(
        &service, &ThumbnailService::thumbnailFailed, &service, [&failed](const QString&) { ++failed; },
        Qt::DirectConnection);
    QElapsedTimer timer;
    timer.start();
    service.want(photos, ThumbnailSize::Large);
    service.waitUntilIdle(600'000);
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (delivered != photos.size()) {
        std::fprintf(stderr, "only %d of %d thumbnails (%d failed)\n", int(delivered), int(photos.size()),
                     int(failed));
        std::exit(1);
    }
    return seconds;
}

// Seconds from choosing the folder until the list holds all its names.
double listFolder(const QString& folder) {
    const int expected = int(QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).size());
    ShellListView list;
    list.resize(900, 600);
    list.show();
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    list.setRoot(folder);
    const auto listed = [&list, &folder] { return list.model()->rowCount(list.model()->indexOf(folder)); };
    while (listed() < expected && timer.elapsed() < 60'000) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (listed() < expected) {
        std::fprintf(stderr, "listed %d of %d names\n", listed(), expected);
        std::exit(1);
    }
    return seconds;
}

// The same for the toolkit's file-system model alone, with the list's filter and icons, in a view.
double listFolderByFileSystemModel(const QString& folder) {
    const int expected = int(QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).size());
    QFileSystemModel model;
    model.setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    model.setReadOnly(true);
    model.setIconProvider(sharedIconProvider());
    QListView view;
    view.setModel(&model);
    view.resize(900, 600);
    view.show();
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    const QModelIndex root = model.setRootPath(folder);
    view.setRootIndex(root);
    while (model.rowCount(root) < expected && timer.elapsed() < 60'000) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (model.rowCount(root) < expected) {
        std::fprintf(stderr, "the file-system model listed %d of %d names\n", model.rowCount(root), expected);
        std::exit(1);
    }
    return seconds;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--list") {
        std::printf("list %.3f\n", listFolder(QString::fromLocal8Bit(argv[2])));
        std::printf("fslist %.3f\n", listFolderByFileSystemModel(QString::fromLocal8Bit(argv[2])));
        return 0;
    }
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <photo folder> <cache root> <registry file> <big folder>\n", argv[0]);
        return 2;
    }
    const QString photoFolder = QString::fromLocal8Bit(argv[1]);
    const QString cacheRoot = QString::fromLocal8Bit(argv[2]);
    const QString registry = QString::fromLocal8Bit(argv[3]);
    QStringList photos;
    for (const QString& name :
         QDir(photoFolder).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name)) {
        photos << QDir(photoFolder).absoluteFilePath(name);
    }
    QDir(cacheRoot).removeRecursively();
    std::printf("cold %.3f\n", deliverAll(photos, cacheRoot, registry));
    std::printf("warm %.3f\n", deliverAll(photos, cacheRoot, registry));
    std::printf("list %.3f\n", listFolder(QString::fromLocal8Bit(argv[4])));
    std::printf("fslist %.3f\n", listFolderByFileSystemModel(QString::fromLocal8Bit(argv[4])));
    std::printf("photos %d\n", int(photos.size()));
    return 0;
}
