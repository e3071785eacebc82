/*
 * Cuts a name at its last point, so "a.tar.gz" with ".png" becomes "a.tar.png".
 */
#include "OutputNaming.h"

namespace lumeno::batch {

QString replaceExtension(const QString& fileName, const QString& extension) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot > 0) {
        return fileName.left(dot) + extension;
    }
    return fileName + extension;
}

} // namespace lumeno::batch
