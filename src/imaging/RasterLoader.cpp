#include "RasterLoader.h"

#include "DecodeError.h"
#include "FileBytes.h"

#include "codecs/GeneralReader.h"
#include "codecs/GifCodec.h"
#include "codecs/PngCodec.h"
#include "codecs/TiffCodec.h"

namespace lumeno::imaging {

namespace {

RasterResult animated(Animation animation) {
    RasterResult result;
    result.picture = animation.frames.front();
    result.animation = std::make_shared<const Animation>(std::move(animation));
    return result;
}

} // namespace

RasterResult decodeRasterFile(const QString& fileName) {
    const QString ext = extensionKey(fileName);
    const QByteArray data = readFileBytes(fileName);
    if (ext == QLatin1String(".GIF")) {
        return animated(codecs::decodeGif(data));
    }
    if (ext == QLatin1String(".TIF") || ext == QLatin1String(".TIFF")) {
        return {codecs::decodeTiff(data), nullptr};
    }
    return {codecs::decodeStill(data, ext), nullptr};
}

QImage decodeStillFile(const QString& fileName) {
    return codecs::decodeStill(readFileBytes(fileName), extensionKey(fileName));
}

} // namespace lumeno::imaging
