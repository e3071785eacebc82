/*
 * Draws a synthetic photo, roughens it pixel by pixel and encodes it as JPEG, then measures what
 * reading such a file back through libjpeg-turbo's C API costs. The timed call covers opening the
 * file, allocating the buffer and decoding. A separate helper writes the format registry.
 */
#include "BenchPhoto.h"

#include "imaging/codecs/JpegCodec.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <cstdio>

extern "C" {
#include <jpeglib.h>
}

namespace lumeno::bench {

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
    // Painting ends before the loop below writes to the image's memory directly.
    p.end();
    quint32 seed = 1;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The top three bits give 0 to 7, so n runs from -4 to 3. One n shifts all three
            // channels, and qBound holds, say, 254 + 3 at 255.
            const int n = static_cast<int>(seed >> 29) - 4;
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255),
                           qBound(0, qBlue(c) + n, 255));
        }
    }
    lumeno::imaging::codecs::encodeJpeg(image, path, 90);
}

std::vector<unsigned char> decodeWithLibjpegTurbo(const QString& path) {
    std::FILE* f = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (f == nullptr) {
        return {};
    }
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, f);
    jpeg_read_header(&cinfo, TRUE);
    // Set after the header is read, which picks a default output format, and before decompression
    // starts, which fixes it.
    cinfo.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&cinfo);
    // jpeg_start_decompress has set the output size. Rows are packed at four bytes a pixel, so
    // 6000 × 4000 takes 96,000,000 bytes.
    std::vector<unsigned char> pixels(static_cast<size_t>(cinfo.output_width) * cinfo.output_height * 4);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = pixels.data() + static_cast<size_t>(cinfo.output_scanline) * cinfo.output_width * 4;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(f);
    return pixels;
}

double bareDecodeMs(const QString& path) {
    QElapsedTimer timer;
    timer.start();
    static_cast<void>(decodeWithLibjpegTurbo(path)); // its pixels come from the library: not elided
    return timer.nsecsElapsed() / 1e6;
}

void writeJpegOnlyRegistry(const QString& folder) {
    QFile registry(folder + QStringLiteral("/lqformats.ini"));
    if (registry.open(QIODevice::WriteOnly)) {
        registry.write("[Formats]\r\n.JPG=0\r\n");
    }
}

} // namespace lumeno::bench
