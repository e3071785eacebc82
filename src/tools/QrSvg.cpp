/*
 * Turns a symbol into SVG text in one pass over its rows and writes that text to a file.
 * Coordinates are whole modules, shifted by the quiet zone, and the view box scales them to
 * millimetres.
 */
#include "QrSvg.h"

#include "core/AtomicFile.h"

namespace lumeno::tools {

QByteArray qrSymbolToSvg(const QrSymbol& symbol) {
    const int side = symbol.size + 2 * kQrQuietZoneModules;
    const QByteArray sideText = QByteArray::number(side);
    // Half a millimetre per module makes one decimal exact: 21 modules plus 8 of quiet zone are
    // 29, written as 14.5.
    const QByteArray millimetres = QByteArray::number(side * kQrModuleMillimetres, 'f', 1);

    QByteArray svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n";
    svg += "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
           "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n";
    // Edges on whole modules: renderers draw neighbouring rectangles without seams.
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + millimetres +
           "mm\" height=\"" + millimetres + "mm\" viewBox=\"0 0 " + sideText + ' ' + sideText +
           "\" shape-rendering=\"crispEdges\">\n";
    svg += "<desc>QR Code, version " + QByteArray::number(symbol.version) + ", error correction level " +
           levelName(symbol.level).toLatin1() + "</desc>\n";
    svg += "<rect x=\"0\" y=\"0\" width=\"" + sideText + "\" height=\"" + sideText + "\" fill=\"" +
           kQrBackground + "\"/>\n";
    svg += QByteArray("<g id=\"barcode\" fill=\"") + kQrForeground + "\">\n";
    for (int y = 0; y < symbol.size; ++y) {
        int x = 0;
        while (x < symbol.size) {
            if (!symbol.dark(x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            // The bound is tested before the module, since dark() does not check x and would read
            // into the next row. Dark modules at 3, 4 and 5 leave start at 3 and x at 6, giving a
            // rectangle at 7 with width 3.
            while (x < symbol.size && symbol.dark(x, y)) {
                ++x;
            }
            svg += "<rect x=\"" + QByteArray::number(start + kQrQuietZoneModules) + "\" y=\"" +
                   QByteArray::number(y + kQrQuietZoneModules) + "\" width=\"" +
                   QByteArray::number(x - start) + "\" height=\"1\"/>\n";
        }
    }
    svg += "</g>\n</svg>\n";
    return svg;
}

void saveQrSvg(const QString& path, const QrSymbol& symbol) {
    core::writeFileAtomically(path, qrSymbolToSvg(symbol));
}

} // namespace lumeno::tools
