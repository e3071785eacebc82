#include "ClipboardPicture.h"

#include "core/ErrorReport.h"
#include "imaging/DecodeError.h"
#include "imaging/codecs/GeneralReader.h"

#include <QImageReader>
#include <QMimeData>
#include <QVariant>

namespace lumeno::view {

namespace {

// The picture type to take: PNG (lossless, what most programs offer), else the first other one
// Qt can read.
QString chosenType(const QMimeData& data) {
    const QStringList offered = data.formats();
    if (offered.contains(QLatin1String("image/png"))) {
        return QStringLiteral("image/png");
    }
    const QList<QByteArray> readable = QImageReader::supportedMimeTypes();
    for (const QString& type : offered) {
        if (type.startsWith(QLatin1String("image/")) && readable.contains(type.toLatin1())) {
            return type;
        }
    }
    return {};
}

} // namespace

ClipboardPicture ClipboardPicture::take(const QMimeData* data) {
    ClipboardPicture offered;
    if (!data) {
        return offered;
    }
    // Fetching another program's bytes happens here (the toolkit reads the selection on this
    // thread); decoding them does not.
    if (const QString type = chosenType(*data); !type.isEmpty()) {
        offered.bytes = data->data(type);
    } else if (data->hasImage()) {
        // No encoded type: the clipboard holds a picture object this program put there, which
        // needs no decode.
        offered.image = data->imageData().value<QImage>();
    }
    return offered;
}

QImage decodePastedBytes(const QByteArray& bytes) {
    try {
        return imaging::codecs::decodeStill(bytes, QString());
    } catch (const imaging::DecodeError&) {
        if (QImage read = QImage::fromData(bytes); !read.isNull()) {
            return read;
        }
        throw;
    }
}

PastedPicture preparePasted(const ClipboardPicture& offered, const PasteDecode& decode) {
    PastedPicture pasted;
    try {
        const QImage decoded = offered.bytes.isEmpty() ? offered.image : decode(offered.bytes);
        pasted.shown = decoded.convertToFormat(QImage::Format_ARGB32);
        pasted.current = pasted.shown.copy();
    } catch (const std::exception& error) {
        // Handed over as a value, so the window takes its loading note down before it says so.
        pasted = PastedPicture{{}, {}, core::errorText(error)};
    }
    return pasted;
}

} // namespace lumeno::view
