#include "QrSymbol.h"

#include "core/UserError.h"

#include <QCoreApplication>
#include <array>
#include <cerrno>
#include <memory>
#include <qrencode.h>

namespace lumeno::tools {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::tools::QrSymbol)
};

// Lets the smart pointer release the library's object with the library's own function on every
// path, exceptions included.
struct QrcodeFree {
    void operator()(QRcode* code) const { QRcode_free(code); }
};
using QrcodePtr = std::unique_ptr<QRcode, QrcodeFree>;

QRecLevel toLibraryLevel(QrLevel level) {
    switch (level) {
    case QrLevel::L:
        return QR_ECLEVEL_L;
    case QrLevel::M:
        return QR_ECLEVEL_M;
    case QrLevel::Q:
        return QR_ECLEVEL_Q;
    case QrLevel::H:
        return QR_ECLEVEL_H;
    }
    return QR_ECLEVEL_L;
}

// `version` 0 lets the encoder pick the smallest; otherwise it is the least version used.
QrcodePtr encodeAt(const QByteArray& bytes, int version, QrLevel level) {
    // The caller reads errno after a failure to tell a text that is too long from other errors, so
    // a value left by an earlier call must not remain.
    errno = 0;
    if (bytes.contains('\0')) {
        // The string entry stops at a NUL; byte data keeps every byte.
        return QrcodePtr(QRcode_encodeData(int(bytes.size()),
                                           reinterpret_cast<const unsigned char*>(bytes.constData()), version,
                                           toLibraryLevel(level)));
    }
    // Byte mode with digit and letter runs packed tighter where that makes the symbol smaller.
    return QrcodePtr(QRcode_encodeString(bytes.constData(), version, toLibraryLevel(level), QR_MODE_8, 1));
}

QrSymbol toSymbol(const QRcode& code, QrLevel level) {
    QrSymbol symbol;
    symbol.version = code.version;
    symbol.level = level;
    symbol.size = code.width;
    const std::size_t count = std::size_t(code.width) * std::size_t(code.width);
    symbol.modules.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The lowest bit of each library byte is the module's colour; the other bits describe its
        // role in the symbol and are dropped.
        symbol.modules[i] = code.data[i] & 1u;
    }
    return symbol;
}

} // namespace

QrSymbol encodeQrBytes(const QByteArray& bytes) {
    if (bytes.isEmpty()) {
        throw core::UserError(Texts::tr("Type the text for the QR Code first."));
    }
    QrcodePtr smallest = encodeAt(bytes, 0, QrLevel::L);
    if (!smallest) {
        if (errno == ERANGE) {
            throw core::UserError(
                Texts::tr("The text is too long for a QR Code: %1 bytes in UTF-8, more than "
                          "one QR Code holds (at most %2 bytes of ordinary text).")
                    .arg(bytes.size())
                    .arg(kQrMaxBytes));
        }
        throw core::UserError(Texts::tr("The QR Code could not be made from this text."));
    }
    const int version = smallest->version;
    // The strongest error correction that still fits the same symbol size.
    for (QrLevel level : std::array{QrLevel::H, QrLevel::Q, QrLevel::M}) {
        QrcodePtr code = encodeAt(bytes, version, level);
        if (code && code->version == version) {
            return toSymbol(*code, level);
        }
    }
    return toSymbol(*smallest, QrLevel::L);
}

QrSymbol encodeQrText(const QString& text) {
    return encodeQrBytes(text.toUtf8());
}

QString joinLinesWithCrLf(const QString& plainText) {
    QString text = plainText;
    // CR LF pairs must go first, or each would turn into two line breaks. "a\r\nb\rc" becomes
    // "a\nb\nc" and finally "a\r\nb\r\nc".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

QString levelName(QrLevel level) {
    // Indexed by the enum's value, so the order must match QrLevel.
    static const char* const names[] = {"L", "M", "Q", "H"};
    return QString::fromLatin1(names[int(level)]);
}

} // namespace lumeno::tools
