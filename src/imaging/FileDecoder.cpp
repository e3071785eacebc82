/*
 * Chooses the decoder from the file name's extension alone, without looking at the content: the
 * registry maps the key to a kind, and the kind selects the reader. Errors the reader throws pass
 * through to the caller.
 */
#include "FileDecoder.h"

#include "DecodeError.h"
#include "FileBytes.h"
#include "FreeImageLibrary.h"
#include "RasterLoader.h"
#include "SvgRenderer.h"

#include <QCoreApplication>

namespace lumeno::imaging {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::imaging::FileDecoder)
};

} // namespace

QImage decodeByRegistry(const QString& fileName, const FormatRegistry& registry) {
    const QString key = extensionKey(fileName);
    switch (registry.kindFor(key)) {
    case FormatKind::Raster:
        return decodeRasterFile(fileName).picture;
    case FormatKind::Fallback:
        return FreeImageLibrary::decode(fileName).picture;
    case FormatKind::Vector:
        return renderSvgFile(fileName, kPreviewWidth, kPreviewHeight);
    // Icon library, camera raw, media and document kinds end here along with unknown ones, even
    // though the registry can list them.
    default:
        throw DecodeError(Texts::tr("\"%1\" is not a picture format this program reads (%2).")
                              .arg(fileName, key.isEmpty() ? Texts::tr("no extension") : key));
    }
}

} // namespace lumeno::imaging
