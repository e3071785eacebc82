/*
 * Chooses a decoder by the file's extension key, not its content, and returns just the picture
 * from what that decoder delivers.
 */
#include "FileDecoder.h"

#include "DecodeError.h"
#include "FileBytes.h"
#include "FreeImageLibrary.h"
#include "RasterLoader.h"
#include "SvgRenderer.h"

namespace lumeno::imaging {

QImage decodeByRegistry(const QString& fileName, const FormatRegistry& registry) {
    const QString key = extensionKey(fileName);
    switch (registry.kindFor(key)) {
    case FormatKind::Raster:
        return decodeRasterFile(fileName).picture;
    case FormatKind::Fallback:
        return FreeImageLibrary::decode(fileName).picture;
    case FormatKind::Vector:
        return renderSvgFile(fileName, kPreviewWidth, kPreviewHeight);
    // Icon libraries, camera raw, media and documents are registered families too, but they end
    // here together with Unknown.
    default:
        throw DecodeError(QStringLiteral("\"%1\" is not a picture format this program reads (%2).")
                              .arg(fileName, key.isEmpty() ? QStringLiteral("no extension") : key));
    }
}

} // namespace lumeno::imaging
