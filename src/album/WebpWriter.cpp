#include "WebpWriter.h"

#include "app/AtomicFile.h"
#include "app/UserError.h"

#include <webp/encode.h>

#include <algorithm>

namespace lumeno::album {

void writeLossyWebp(const QImage& picture, const QString& path, int quality) {
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    uint8_t* output = nullptr;
    // Format_ARGB32 is B, G, R, A in memory on the little-endian machines we build for.
    const size_t size = WebPEncodeBGRA(source.constBits(), source.width(), source.height(),
                                       int(source.bytesPerLine()), float(std::clamp(quality, 0, 100)), &output);
    if (size == 0) {
        WebPFree(output);
        throw app::UserError(QStringLiteral("Cannot encode \"%1\" as WebP.").arg(path));
    }
    const QByteArray bytes(reinterpret_cast<const char*>(output), qsizetype(size));
    WebPFree(output);
    app::writeFileAtomically(path, bytes);
}

} // namespace lumeno::album
