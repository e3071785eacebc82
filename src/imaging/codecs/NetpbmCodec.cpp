/*
 * Reads the Netpbm formats and PFM into a QImage and writes PBM, PGM or PPM. decodeNetpbm picks
 * the reader by the character after 'P': PAM and PFM have header parsers of their own, the six
 * classic kinds are parsed in place. PAM and the classic kinds then meet in decodeSamples, which
 * brings samples with a maximum value of up to 65535 down to 8 bits, while decodePfm converts its
 * floats itself. Header parsing must end on the exact offset of the first data byte, since nothing
 * in the file marks it.
 */
#include "NetpbmCodec.h"

#include "ByteCursor.h"
#include "core/AtomicFile.h"
#include "core/UserError.h"
#include "imaging/PictureLimits.h"

#include <QCoreApplication>
#include <cmath>
#include <cstring>

namespace lumeno::imaging::codecs {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::imaging::NetpbmCodec)
};

constexpr const char* kFormat = "Netpbm";

// Being noreturn, it can end a branch that has no value to give, such as the default case in
// decodePam that leaves the layout unset.
[[noreturn]] void damaged(const QString& why) {
    throw DecodeError(Texts::tr("Netpbm: %1").arg(why));
}

bool isSpace(uchar c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Header and plain-data tokens: whitespace and comments from '#' to the end of the line.
class TokenReader {
public:
    // Keeps a reference, not a copy, so the bytes must outlive the reader.
    explicit TokenReader(const QByteArray& data) : data_(data) {}
    // Starts behind the two magic characters. Callers also move it themselves, to step over the
    // whitespace before binary data or to start at the samples.
    qsizetype pos = 2;

    void skipSpaceAndComments() {
        while (pos < data_.size()) {
            const uchar c = static_cast<uchar>(data_[pos]);
            if (c == '#') {
                // Stops on the line end without taking it; the next round of the outer loop skips
                // it as whitespace.
                while (pos < data_.size() && data_[pos] != '\n' && data_[pos] != '\r') {
                    ++pos;
                }
            } else if (isSpace(c)) {
                ++pos;
            } else {
                return;
            }
        }
    }
    // Leaves pos on the first character after the digits. Readers of binary data rely on this,
    // because they step over exactly one whitespace character from there.
    quint32 number() {
        skipSpaceAndComments();
        if (pos >= data_.size() || data_[pos] < '0' || data_[pos] > '9') {
            damaged(Texts::tr("a number is missing or the file is truncated."));
        }
        quint64 v = 0;
        while (pos < data_.size() && data_[pos] >= '0' && data_[pos] <= '9') {
            v = v * 10 + static_cast<quint64>(data_[pos] - '0');
            // Tested after each digit, so v is at most 0xFFFFFFFF before the next multiplication
            // and the 64-bit sum cannot overflow.
            if (v > 0xFFFFFFFFu) {
                damaged(Texts::tr("a number is too large."));
            }
            ++pos;
        }
        return static_cast<quint32>(v);
    }
    // Takes a single digit, unlike number(): plain PBM may write its pixels without gaps, so "101"
    // is three pixels and not one number.
    int bit() {
        skipSpaceAndComments();
        if (pos >= data_.size() || (data_[pos] != '0' && data_[pos] != '1')) {
            damaged(Texts::tr("a pixel is missing or the file is truncated."));
        }
        return data_[pos++] - '0';
    }
    // Gives an empty array at the end of the data, which decodePam uses to notice a header without
    // ENDHDR. A '#' inside a word does not end it.
    QByteArray word() {
        skipSpaceAndComments();
        const qsizetype start = pos;
        while (pos < data_.size() && !isSpace(static_cast<uchar>(data_[pos]))) {
            ++pos;
        }
        return data_.mid(start, pos - start);
    }
    // Does not skip comments or line ends first, so a keyword without a value gives an empty
    // result instead of swallowing the next line.
    QByteArray restOfLine() {
        while (pos < data_.size() && (data_[pos] == ' ' || data_[pos] == '\t')) {
            ++pos;
        }
        const qsizetype start = pos;
        while (pos < data_.size() && data_[pos] != '\n' && data_[pos] != '\r') {
            ++pos;
        }
        return data_.mid(start, pos - start).trimmed();
    }

private:
    const QByteArray& data_;
};

// Maps 0..maxval to 0..255, rounding to nearest by adding half the divisor. With maxval 1023, 512
// becomes (130560 + 511) / 1023 = 128. Samples above maxval, which a damaged file can hold, become
// 255 instead of wrapping.
uchar scaled(quint32 v, quint32 maxval) {
    if (v >= maxval) {
        return 255;
    }
    return static_cast<uchar>((static_cast<quint64>(v) * 255 + maxval / 2) / maxval);
}

enum class Layout { Bits, Grey, GreyAlpha, Rgb, Rgba };

// Reads samples from offset start, either as text through the token reader or as bytes through the
// cursor. pamBits separates the two meanings of a one-bit sample: in PBM 1 is black, in PAM 1 is
// white and the value goes through the ordinary scaling.
QImage decodeSamples(const QByteArray& data, qsizetype start, bool plain, int width, int height,
                     Layout layout, quint32 maxval, bool pamBits) {
    // This also catches a PAM header without MAXVAL, which arrives here as 0, and keeps zero from
    // becoming a divisor in scaled().
    if (maxval == 0 || maxval > 65535) {
        damaged(Texts::tr("the maximum value %1 is out of range.").arg(maxval));
    }
    const int channels = layout == Layout::Rgba        ? 4
                         : layout == Layout::Rgb       ? 3
                         : layout == Layout::GreyAlpha ? 2
                                                       : 1;
    // One byte holds a sample up to maxval 255; from 256 on each sample takes two bytes, high byte
    // first.
    const int sampleBytes = maxval > 255 ? 2 : 1;
    // The size and the amount of data are tested before the picture is allocated, so a short file
    // that claims huge dimensions is turned down early.
    checkPictureSize(width, height, kFormat);
    const qint64 available = data.size() - start;
    if (layout == Layout::Bits && !pamBits && !plain) {
        // Binary PBM rows are padded to whole bytes: a width of 10 takes 2 bytes per row, and the
        // 6 spare bits are ignored.
        requireBytes(available, static_cast<qint64>((width + 7) / 8) * height, kFormat);
    } else if (plain) {
        // Every plain sample takes at least one character (bits may touch each other).
        requireBytes(available * (layout == Layout::Bits ? 1 : 2) + 1,
                     static_cast<qint64>(width) * height * channels, kFormat);
    } else {
        requireBytes(available, static_cast<qint64>(width) * height * channels * sampleBytes, kFormat);
    }
    QImage picture = allocatePicture(width, height, kFormat);
    TokenReader tokens(data);
    tokens.pos = start;
    ByteCursor raw(data, kFormat);
    raw.seek(start);
    auto sample = [&]() -> quint32 {
        if (plain) {
            return tokens.number();
        }
        return sampleBytes == 2 ? raw.be16() : raw.u8();
    };
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
        if (layout == Layout::Bits && !pamBits) {
            // PBM: 1 is black.
            if (plain) {
                for (int x = 0; x < width; ++x) {
                    out[x] = tokens.bit() ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
                }
            } else {
                const unsigned char* row = raw.take((width + 7) / 8);
                for (int x = 0; x < width; ++x) {
                    // The leftmost pixel is the highest bit. Pixel 9 is in byte 1, shifted right
                    // by 7 - 1 = 6.
                    out[x] = (row[x / 8] >> (7 - x % 8)) & 1 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
                }
            }
            continue;
        }
        for (int x = 0; x < width; ++x) {
            quint32 s[4] = {0, 0, 0, maxval};
            for (int c = 0; c < channels; ++c) {
                s[c] = sample();
            }
            switch (layout) {
            case Layout::Bits:
            case Layout::Grey: {
                const uchar g = scaled(s[0], maxval);
                out[x] = qRgb(g, g, g);
                break;
            }
            case Layout::GreyAlpha: {
                const uchar g = scaled(s[0], maxval);
                out[x] = qRgba(g, g, g, scaled(s[1], maxval));
                break;
            }
            case Layout::Rgb:
                out[x] = qRgb(scaled(s[0], maxval), scaled(s[1], maxval), scaled(s[2], maxval));
                break;
            case Layout::Rgba:
                out[x] = qRgba(scaled(s[0], maxval), scaled(s[1], maxval), scaled(s[2], maxval),
                               scaled(s[3], maxval));
                break;
            }
        }
    }
    return picture;
}

// Reads the keyword lines up to ENDHDR, in whatever order they come, then leaves the pixels to
// decodeSamples. The layout follows from DEPTH alone; the tuple type only decides whether the
// maximum value must be 1.
QImage decodePam(const QByteArray& data) {
    TokenReader tokens(data);
    quint32 width = 0, height = 0, depth = 0, maxval = 0;
    QByteArray tupleType;
    for (;;) {
        tokens.skipSpaceAndComments();
        const QByteArray key = tokens.word();
        if (key.isEmpty()) {
            damaged(Texts::tr("the PAM header has no ENDHDR."));
        }
        if (key == "ENDHDR") {
            break;
        }
        if (key == "WIDTH") {
            width = tokens.number();
        } else if (key == "HEIGHT") {
            height = tokens.number();
        } else if (key == "DEPTH") {
            depth = tokens.number();
        } else if (key == "MAXVAL") {
            maxval = tokens.number();
        } else if (key == "TUPLTYPE") {
            const QByteArray more = tokens.restOfLine();
            // TUPLTYPE may appear on several lines; their texts are joined with a space.
            tupleType = tupleType.isEmpty() ? more : tupleType + ' ' + more;
        } else {
            // The value of an unknown keyword is dropped with its line, otherwise it would be read
            // as the next keyword.
            tokens.restOfLine();
        }
    }
    // The data starts after the newline that ends the ENDHDR line.
    while (tokens.pos < data.size() && data[tokens.pos] != '\n') {
        ++tokens.pos;
    }
    // Without a newline after ENDHDR this goes one past the end, which is why the call below
    // limits the offset to the data size.
    ++tokens.pos;
    // Missing WIDTH or HEIGHT lines leave 0 and end here too. The upper limit keeps the casts to
    // int below from turning negative.
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) {
        damaged(Texts::tr("the picture has no size."));
    }
    Layout layout;
    bool bits = false;
    // A prefix test, so types that add a suffix for alpha match as well.
    if (tupleType.startsWith("BLACKANDWHITE")) {
        bits = true;
    }
    switch (depth) {
    case 1:
        layout = Layout::Grey;
        break;
    case 2:
        layout = Layout::GreyAlpha;
        break;
    case 3:
        layout = Layout::Rgb;
        break;
    case 4:
        layout = Layout::Rgba;
        break;
    default:
        damaged(Texts::tr("a depth of %1 is not a tuple type this reader knows.").arg(depth));
    }
    if (bits && maxval != 1) {
        damaged(Texts::tr("a black-and-white PAM must have the maximum value 1."));
    }
    // PAM samples are binary only; BLACKANDWHITE uses whole bytes with 1 = white.
    return decodeSamples(data, std::min<qsizetype>(tokens.pos, data.size()), false, static_cast<int>(width),
                         static_cast<int>(height), layout, maxval, true);
}

// Colour files have three floats per pixel, grey ones a single float. The header ends with the
// scale, of which the sign alone is used: negative means little-endian floats.
QImage decodePfm(const QByteArray& data, bool colour) {
    TokenReader tokens(data);
    const quint32 width = tokens.number();
    const quint32 height = tokens.number();
    tokens.skipSpaceAndComments();
    const QByteArray scaleWord = tokens.word();
    bool ok = false;
    const double scale = scaleWord.toDouble(&ok);
    if (!ok || scale == 0.0 || !std::isfinite(scale)) {
        damaged(Texts::tr("the PFM scale is missing."));
    }
    ++tokens.pos; // the single whitespace before the data
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) {
        damaged(Texts::tr("the picture has no size."));
    }
    const bool littleEndian = scale < 0;
    const int channels = colour ? 3 : 1;
    checkPictureSize(width, height, kFormat);
    const qint64 available = data.size() - std::min<qsizetype>(tokens.pos, data.size());
    requireBytes(available, static_cast<qint64>(width) * height * channels * 4, kFormat);
    QImage picture = allocatePicture(width, height, kFormat);
    ByteCursor raw(data, kFormat);
    raw.seek(tokens.pos);
    auto value = [&]() {
        const quint32 bitsValue = littleEndian ? raw.le32() : raw.be32();
        float f;
        std::memcpy(&f, &bitsValue, 4);
        // Written as a negated comparison because a NaN fails every comparison; `f <= 0` would let
        // it through to lrint.
        if (!(f > 0.0f)) { // also NaN
            return uchar(0);
        }
        if (f >= 1.0f) {
            return uchar(255);
        }
        // Only values strictly between 0 and 1 get here, so the result fits a byte: 0.5 gives
        // 127.5, rounded to 128.
        return static_cast<uchar>(std::lrint(f * 255.0f));
    };
    // Rows run from the bottom up.
    for (int y = static_cast<int>(height) - 1; y >= 0; --y) {
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (quint32 x = 0; x < width; ++x) {
            if (colour) {
                // Three separate statements fix the reading order. As arguments of qRgb the calls
                // could run in any order and swap the channels.
                const uchar r = value();
                const uchar g = value();
                const uchar b = value();
                out[x] = qRgb(r, g, b);
            } else {
                const uchar g = value();
                out[x] = qRgb(g, g, g);
            }
        }
    }
    return picture;
}

} // namespace

// Needs three bytes: 'P', the kind and a whitespace character. Asking for the whitespace keeps
// ordinary text that begins with "P5" or "PF" from matching.
bool looksLikeNetpbm(const QByteArray& head) {
    if (head.size() < 3 || head[0] != 'P') {
        return false;
    }
    const char k = head[1];
    if (k == 'F' || k == 'f') {
        return isSpace(static_cast<uchar>(head[2]));
    }
    return k >= '1' && k <= '7' && isSpace(static_cast<uchar>(head[2]));
}

QImage decodeNetpbm(const QByteArray& data) {
    // This test must come before data[1] is read, as it also ensures that the data is long enough.
    if (!looksLikeNetpbm(data.left(3))) {
        damaged(Texts::tr("not a Netpbm file."));
    }
    const char kind = data[1];
    if (kind == '7') {
        return decodePam(data);
    }
    if (kind == 'F' || kind == 'f') {
        return decodePfm(data, kind == 'F');
    }
    TokenReader tokens(data);
    const quint32 width = tokens.number();
    const quint32 height = tokens.number();
    const bool bits = kind == '1' || kind == '4';
    // PBM headers have no maximum value; reading one would take the first pixels for it.
    const quint32 maxval = bits ? 1 : tokens.number();
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) {
        damaged(Texts::tr("the picture has no size."));
    }
    // Kinds 1 to 3 are the text variants of 4 to 6.
    const bool plain = kind <= '3';
    // Binary data starts after exactly one whitespace character.
    qsizetype start = tokens.pos + (plain ? 0 : 1);
    start = std::min<qsizetype>(start, data.size());
    const Layout layout = bits ? Layout::Bits : (kind == '2' || kind == '5') ? Layout::Grey : Layout::Rgb;
    return decodeSamples(data, start, plain, static_cast<int>(width), static_cast<int>(height), layout,
                         maxval, false);
}

// Integer division by 256 drops the low byte. Pure green gives round(0.587 × 65535) = 38469, and
// 38469 / 256 = 150. A pixel that is already grey keeps its level.
int netpbmGreyLevel(QRgb colour) {
    const double r = qRed(colour) * 257.0, g = qGreen(colour) * 257.0, b = qBlue(colour) * 257.0;
    return static_cast<int>(std::lrint(0.299 * r + 0.587 * g + 0.114 * b)) / 256;
}

// On the 8-bit scale the limit lies between 46 and 47: 46 × 257 = 11822 is below 0x2F00 (12032),
// 47 × 257 = 12079 is above. One channel of 46 or less makes the pixel black.
bool netpbmIsWhite(QRgb colour) {
    return qRed(colour) * 257 > 0x2F00 && qGreen(colour) * 257 > 0x2F00 && qBlue(colour) * 257 > 0x2F00;
}

// Builds the whole file in memory. Converting to ARGB32 first lets the loops below read each row
// as QRgb; a null picture stays null and is refused.
QByteArray encodeNetpbmBytes(const QImage& picture, const NetpbmOptions& options) {
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    if (source.isNull()) {
        throw core::UserError(Texts::tr("Netpbm: the picture is empty."));
    }
    NetpbmDepth depth = options.depth;
    if (depth == NetpbmDepth::Auto) {
        depth = NetpbmDepth::Grayscale;
        // Starts from grey and stops at the first coloured pixel: the break leaves the row and the
        // changed depth ends the outer loop.
        for (int y = 0; y < source.height() && depth == NetpbmDepth::Grayscale; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
            for (int x = 0; x < source.width(); ++x) {
                if (qRed(line[x]) != qGreen(line[x]) || qGreen(line[x]) != qBlue(line[x])) {
                    depth = NetpbmDepth::Rgb;
                    break;
                }
            }
        }
    }
    const bool binary = options.binary;
    const char magic = depth == NetpbmDepth::BlackWhite  ? (binary ? '4' : '1')
                       : depth == NetpbmDepth::Grayscale ? (binary ? '5' : '2')
                                                         : (binary ? '6' : '3');
    QByteArray out = QByteArrayLiteral("P") + magic + '\n' + QByteArray::number(source.width()) + ' ' +
                     QByteArray::number(source.height()) + '\n';
    if (depth != NetpbmDepth::BlackWhite) {
        out += "255\n";
    }
    // Plain lines stay within 70 characters.
    int column = 0;
    auto plainValue = [&](int v, bool separate) {
        const QByteArray text = QByteArray::number(v);
        // The 1 stands for the separating space. At column 66 a three-digit value ends the line at
        // exactly 70; at column 67 it goes to a new line.
        if (column > 0 && column + text.size() + 1 > 70) {
            out.append('\n');
            column = 0;
        } else if (column > 0 && separate) {
            out.append(' ');
            ++column;
        }
        out.append(text);
        column += static_cast<int>(text.size());
    };
    for (int y = 0; y < source.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        if (depth == NetpbmDepth::BlackWhite && binary) {
            // Starts with zero bits, meaning white, and sets a bit for each black pixel. The
            // padding bits of the last byte thus stay 0.
            QByteArray row((source.width() + 7) / 8, '\0');
            for (int x = 0; x < source.width(); ++x) {
                if (!netpbmIsWhite(line[x])) {
                    row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
                }
            }
            out.append(row);
            continue;
        }
        for (int x = 0; x < source.width(); ++x) {
            const QRgb c = line[x];
            switch (depth) {
            case NetpbmDepth::BlackWhite:
                plainValue(netpbmIsWhite(c) ? 0 : 1, true);
                break;
            case NetpbmDepth::Grayscale:
                if (binary) {
                    out.append(static_cast<char>(netpbmGreyLevel(c)));
                } else {
                    plainValue(netpbmGreyLevel(c), true);
                }
                break;
            default:
                // v × 257 written as 8 bits is v again.
                if (binary) {
                    out.append(static_cast<char>(qRed(c)));
                    out.append(static_cast<char>(qGreen(c)));
                    out.append(static_cast<char>(qBlue(c)));
                } else {
                    plainValue(qRed(c), true);
                    plainValue(qGreen(c), true);
                    plainValue(qBlue(c), true);
                }
                break;
            }
        }
        if (!binary) {
            // Each picture row starts a new text line, so the column count must start again too.
            out.append('\n');
            column = 0;
        }
    }
    return out;
}

void encodeNetpbm(const QImage& picture, const QString& path, const NetpbmOptions& options) {
    core::writeFileAtomically(path, encodeNetpbmBytes(picture, options));
}

} // namespace lumeno::imaging::codecs
