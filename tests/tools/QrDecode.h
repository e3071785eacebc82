#pragma once

#include <QByteArray>
#include <QString>

namespace lumeno::test {

// Reads a saved QR Code drawing back with tools that share nothing with the program: librsvg's
// rsvg-convert renders the SVG to PNG at whole pixels per module, zbarimg decodes the PNG.
// Returns the symbol's bytes exactly; on failure an empty array and the reason in `error`.
QByteArray decodeQrSvg(const QString& svgPath, QString* error);

// Decodes a picture (PNG) holding one QR Code with zbarimg.
QByteArray decodeQrPicture(const QString& picturePath, QString* error);

} // namespace lumeno::test
