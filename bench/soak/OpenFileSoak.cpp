// Opens pictures one after another in the image view, as a user paging through a folder does,
// and prints how far resident memory moved from where it stood after the first round (target:
// within 50 MB after 500 opens). The pictures are one of every kind the readers take, made by
// ImageMagick, the codec fixtures of the tests, and files whose headers claim sizes they cannot
// hold (refused without allocating).
#include "core/AppState.h"
#include "shell/FileOpener.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <exception>
#include <unistd.h>

namespace {

double residentMegabytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(::sysconf(_SC_PAGE_SIZE)) / (1 << 20) : 0;
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
}

QByteArray littleEndian16(int value) {
    return QByteArray(1, char(value & 0xFF)) + QByteArray(1, char((value >> 8) & 0xFF));
}

// Headers that claim far more pixels than their few bytes hold.
void makeHiddenSizes(const QString& folder) {
    QByteArray tga(18, '\0');
    tga[2] = 10;
    tga.replace(12, 2, littleEndian16(30000));
    tga.replace(14, 2, littleEndian16(30000));
    tga[16] = 32;
    write(folder + QStringLiteral("/claims-huge.tga"), tga + QByteArray(100, '\x7f'));
    QByteArray pcx(128, '\0');
    pcx[0] = 10;
    pcx[1] = 5;
    pcx[2] = 1;
    pcx[3] = 8;
    pcx.replace(8, 2, littleEndian16(60000));
    pcx.replace(10, 2, littleEndian16(60000));
    pcx[65] = 3;
    pcx.replace(66, 2, littleEndian16(60000));
    write(folder + QStringLiteral("/claims-huge.pcx"), pcx + QByteArray(64, '\x01'));
    write(folder + QStringLiteral("/claims-huge.ppm"), "P6\n40000 40000\n255\n" + QByteArray(64, '\x10'));
    // A PNG whose IHDR says 100000 x 100000 (the CRC is wrong too).
    QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\x01\x86\xa0\0\x01\x86\xa0\x08\x06\0\0\0\0\0\0\0", 33);
    write(folder + QStringLiteral("/claims-huge.png"), png);
}

QStringList makePictures(const QString& folder, const QString& sourceDir) {
    const QString base = folder + QStringLiteral("/base.png");
    QProcess::execute(QStringLiteral("convert"),
                      {QStringLiteral("-size"), QStringLiteral("1200x800"), QStringLiteral("plasma:fractal"),
                       QStringLiteral("-seed"), QStringLiteral("4"), base});
    for (const char* ext :
         {"jpg", "gif", "bmp", "tif", "tga", "pcx", "psd", "webp", "ppm", "pgm", "dds", "ico"}) {
        QStringList args{base};
        if (QLatin1String(ext) == QLatin1String("ico")) {
            args << QStringLiteral("-resize") << QStringLiteral("256x256");
        }
        QProcess::execute(QStringLiteral("convert"),
                          args << folder + QStringLiteral("/picture.") + QLatin1String(ext));
    }
    makeHiddenSizes(folder);
    QStringList files;
    QDirIterator made(folder, QDir::Files);
    while (made.hasNext()) {
        files << made.next();
    }
    QDirIterator fixtures(sourceDir + QStringLiteral("/tests/codecs/fixtures"), QDir::Files,
                          QDirIterator::Subdirectories);
    while (fixtures.hasNext()) {
        const QString path = fixtures.next();
        if (!path.endsWith(QLatin1String(".sh"))) {
            files << path;
        }
    }
    files.sort();
    return files;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int opens = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 500;
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    QFile::copy(QStringLiteral(LUMENO_SOURCE_DIR "/assets/lqformats.ini"),
                dir.path() + QStringLiteral("/lqformats.ini"));
    const QStringList files = makePictures(dir.path(), QStringLiteral(LUMENO_SOURCE_DIR));

    lumeno::core::AppState state;
    state.cfgFile = dir.path() + QStringLiteral("/Lumeno2.cfg");
    lumeno::shell::MainWindow window(state);
    window.resize(1280, 800);
    window.show();

    int refused = 0;
    auto open = [&](int i) {
        // The application reports a refused file from its event handler; here we count it.
        try {
            window.openFile(files[i % files.size()], lumeno::controls::OpenMode::View);
        } catch (const std::exception&) {
            ++refused;
        }
        QApplication::processEvents();
    };
    // The first round fills caches (fonts, codecs, the view's buffers): the start line.
    for (int i = 0; i < files.size(); ++i) {
        open(i);
    }
    const double start = residentMegabytes();
    double highest = start;
    for (int i = 0; i < opens; ++i) {
        open(i);
        highest = std::max(highest, residentMegabytes());
    }
    const double end = residentMegabytes();
    std::printf(
        "%d opens of %lld files (%d refused): resident %.1f MB after the first round, %.1f MB at the end, "
        "highest %.1f MB\n",
        opens, static_cast<long long>(files.size()), refused, start, end, highest);
    std::printf("growth %.1f MB (target <= 50) %s\n", end - start, end - start <= 50 ? "met" : "NOT met");
    return 0;
}
