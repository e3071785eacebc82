#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>

class QMimeData;

namespace lumeno::view {

// What the clipboard offers as a picture, taken on the user-interface thread without decoding
// it: the encoded bytes another program put there (PNG when offered, else another picture type
// Qt reads), or the picture this program put there itself.
struct ClipboardPicture {
    QByteArray bytes;
    QImage image;

    bool isEmpty() const { return bytes.isEmpty() && image.isNull(); }
    static ClipboardPicture take(const QMimeData* data);
};

// A pasted picture in 32 bits, the one shown and its own copy for the current picture (which the
// transforms change in place); or the decoder's text when the offered bytes do not decode.
struct PastedPicture {
    QImage shown;
    QImage current;
    QString error;
};

// How a picture's encoded bytes are decoded: by the program's own readers, which check the sizes
// against the picture limits (Qt's reader for a type they do not know); throws DecodeError when
// neither can. Tests put in one they hold.
using PasteDecode = std::function<QImage(const QByteArray&)>;
QImage decodePastedBytes(const QByteArray& bytes);

// The work on a worker: decodes what was offered and brings it to 32 bits.
PastedPicture preparePasted(const ClipboardPicture& offered, const PasteDecode& decode);

} // namespace lumeno::view
