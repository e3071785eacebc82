#pragma once

#include "QrSymbol.h"

#include <QByteArray>
#include <QString>

namespace lumeno::tools {

// The drawing of a symbol: every module a square of this side, the symbol surrounded by the
// quiet zone the standard asks for, dark modules black on white.
inline constexpr double kQrModuleMillimetres = 0.5;
inline constexpr int kQrQuietZoneModules = 4;
inline constexpr const char* kQrForeground = "#000000";
inline constexpr const char* kQrBackground = "#FFFFFF";

// The symbol as an SVG 1.1 document: XML declaration, document type, an `svg` element sized in
// millimetres whose view box counts modules (quiet zone included), a `desc`, a background
// rectangle over the whole drawing and the group "barcode" of dark rectangles, one per run of
// dark modules in a row.
QByteArray qrSymbolToSvg(const QrSymbol& symbol);

// Writes the drawing to `path` atomically (the file is whole or untouched); throws
// core::UserError when it cannot be written.
void saveQrSvg(const QString& path, const QrSymbol& symbol);

} // namespace lumeno::tools
