/*
 * Plans and runs a lossless JPEG transform, moving whole coded blocks instead of decoding and
 * encoding the picture. The header is read into a layout first; from it and the plan, the area
 * that can be kept is worked out in the transformed picture's coordinates. The transform repeats
 * that check itself, hands TurboJPEG the matching trim and crop, and passes the result to the EXIF
 * step last, because that step reads the new dimensions from the finished bytes. Quality
 * estimation stands beside this path: it compares the file's quantisation tables with scaled
 * standard ones and touches no pixels.
 */
#include "LosslessJpeg.h"

#include "imaging/DecodeError.h"
#include "imaging/ExifOrientation.h"
#include "imaging/FileSegments.h"
#include "imaging/TurboJpegHandles.h"

#include <QCoreApplication>
#include <array>
#include <memory>
#include <turbojpeg.h>

namespace lumeno::imaging {

namespace {

// The pointer borrows the array's storage, so `data` must outlive the TurboJPEG call and stay
// unmodified during it.
const unsigned char* bytes(const QByteArray& data) {
    return reinterpret_cast<const unsigned char*>(data.constData());
}

// Reads the last error kept in this handle, so it must be called before the handle is used again
// or destroyed.
QString turboError(void* handle) {
    return QString::fromLocal8Bit(tjGetErrorStr2(handle));
}

// The switch has no default, which lets the compiler warn about an enumerator added without a
// case; the return after it covers values outside the enumeration.
TJXOP turboOperation(LosslessTransform transform) {
    switch (transform) {
    case LosslessTransform::None:
        return TJXOP_NONE;
    case LosslessTransform::MirrorHorizontal:
        return TJXOP_HFLIP;
    case LosslessTransform::MirrorVertical:
        return TJXOP_VFLIP;
    case LosslessTransform::Transpose:
        return TJXOP_TRANSPOSE;
    case LosslessTransform::Transverse:
        return TJXOP_TRANSVERSE;
    case LosslessTransform::Rotate90:
        return TJXOP_ROT90;
    case LosslessTransform::Rotate180:
        return TJXOP_ROT180;
    case LosslessTransform::Rotate270:
        return TJXOP_ROT270;
    }
    return TJXOP_NONE;
}

// Progressive files stay progressive (SOF2); the rest are written baseline, as they were.
bool isProgressive(const QByteArray& file) {
    // The walk ends at the first frame header, whose marker tells the coding process. C4 (Huffman
    // tables) and CC (arithmetic conditioning) lie in the same C0–CF range but are not frame
    // headers, so the walk goes on past them.
    bool progressive = false;
    walkJpegSegments(file, [&](const char* type, qsizetype, qsizetype) {
        const auto marker = uchar(*type);
        if (marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE) {
            progressive = true;
        }
        return marker < 0xC0 || marker > 0xCF || marker == 0xC4 || marker == 0xCC;
    });
    return progressive;
}

// The libjpeg standard tables in natural (row by row) order, and the zig-zag order DQT stores.
constexpr std::array<int, 64> kLuminance{
    16, 11,  10,  16, 24, 40, 51, 61, 12,  12,  14,  19,  26, 58, 60, 55,  14,  13,  16,  24, 40, 57,
    69, 56,  14,  17, 22, 29, 51, 87, 80,  62,  18,  22,  37, 56, 68, 109, 103, 77,  24,  35, 55, 64,
    81, 104, 113, 92, 49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98,  112, 100, 103, 99};
constexpr std::array<int, 64> kChrominance{17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
                                           24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
                                           99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
                                           99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};
constexpr std::array<int, 64> kZigZag{0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                      12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                      35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                      58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// The file's tables 0 and 1 (natural order); an empty table when the file has none.
std::array<std::array<int, 64>, 2> quantisationTables(const QByteArray& file) {
    // Zero-filled on purpose: a quantiser step is at least 1, so a zero first entry later means
    // that the table is absent.
    std::array<std::array<int, 64>, 2> tables{};
    walkJpegSegments(file, [&](const char* type, qsizetype at, qsizetype length) {
        if (uchar(*type) != 0xDB) {
            return true;
        }
        // One DQT segment may hold several tables back to back. Each starts with a byte whose high
        // half is the precision and low half the table number, followed by 64 values: 65 bytes in
        // all for 8-bit values, 129 for 16-bit ones.
        qsizetype pos = at;
        while (pos < at + length) {
            const int precision = uchar(file[pos]) >> 4;
            const int id = uchar(file[pos]) & 15;
            const qsizetype size = 1 + 64 * (precision ? 2 : 1);
            if (pos + size > at + length) {
                // A table cut short by the segment's end is dropped whole, which also keeps the
                // reads below inside the segment.
                break;
            }
            // Tables 2 and 3 are stepped over without being stored, since the result has room for
            // 0 and 1. The third stored value (i = 2) goes to natural index 8, the start of the
            // second row. 16-bit values are big-endian.
            for (int i = 0; i < 64 && id < 2; ++i) {
                const qsizetype v = pos + 1 + qsizetype(i) * (precision ? 2 : 1);
                tables[id][kZigZag[i]] =
                    precision ? (uchar(file[v]) << 8) | uchar(file[v + 1]) : uchar(file[v]);
            }
            pos += size;
        }
        return true;
    });
    return tables;
}

// What checkLosslessPlan needs of the transform: the transformed picture's frame and the strips
// the transform brings from the stored picture's partial edge blocks to its left and top.
struct EdgeLoss {
    QSize frame;
    int left = 0;
    int top = 0;
};

// Follows the partial strips at the stored right and bottom edges through the transform. A picture
// 1003 pixels wide with 16-pixel MCUs has 1003 % 16 = 11 partial columns; a horizontal mirror
// brings them to x = 0, so `left` becomes 11. Without a transform they stay at the right and
// nothing is lost.
EdgeLoss edgeLoss(const JpegLayout& layout, LosslessTransform transform) {
    EdgeLoss loss;
    loss.frame = transformedSize(layout.size, transform);
    const int width = layout.size.width();
    const int height = layout.size.height();
    const int partialColumns = width % layout.mcu.width();
    const int partialRows = height % layout.mcu.height();
    // A partial block stays whole only at the right or bottom of the written picture.
    const auto account = [&](const QRect& strip) {
        if (strip.isEmpty()) {
            return;
        }
        const QRect moved = transformedArea(strip, layout.size, transform);
        // A strip along the top or bottom also starts at x = 0, so the width test tells it from
        // one at the left. A strip that covers the whole frame, as in a picture narrower than one
        // MCU, counts as no loss.
        if (moved.left() == 0 && moved.width() < loss.frame.width()) {
            loss.left = std::max(loss.left, moved.width());
        } else if (moved.top() == 0 && moved.height() < loss.frame.height()) {
            loss.top = std::max(loss.top, moved.height());
        }
    };
    account(QRect(width - partialColumns, 0, partialColumns, height));
    account(QRect(0, height - partialRows, width, partialRows));
    return loss;
}

} // namespace

// Parses the header without decoding pixels. The size stays as stored even when the EXIF
// orientation turns the picture for display.
JpegLayout readJpegLayout(const QByteArray& file) {
    const TurboHandle handle(tjInitDecompress());
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourspace = 0;
    if (!handle ||
        tjDecompressHeader3(handle.get(), bytes(file), static_cast<unsigned long>(file.size()), &width,
                            &height, &subsampling, &colourspace) != 0 ||
        width <= 0 || height <= 0) {
        throw DecodeError(QCoreApplication::translate("LosslessJpeg", "This is not a JPEG file that can be "
                                                                      "transformed losslessly: %1")
                              .arg(handle ? turboError(handle.get()) : QString()));
    }
    // TurboJPEG can report a subsampling it does not recognise as a negative number, and the value
    // indexes the MCU arrays below, so both ends of the range are checked.
    if (subsampling < 0 || subsampling >= TJ_NUMSAMP) {
        throw DecodeError(QCoreApplication::translate("LosslessJpeg",
                                                      "The JPEG file's colour subsampling is not "
                                                      "one a lossless transform knows."));
    }
    JpegLayout layout;
    layout.size = QSize(width, height);
    layout.mcu = QSize(tjMCUWidth[subsampling], tjMCUHeight[subsampling]);
    layout.exifOrientation = exifOrientation(file);
    layout.quality = estimateJpegQuality(file);
    return layout;
}

// Tries all qualities from 1 to 100 and keeps the one with the smallest sum of absolute
// differences. On a tie the lower quality stays, because a later one must be strictly better.
int estimateJpegQuality(const QByteArray& file) {
    const auto tables = quantisationTables(file);
    if (tables[0][0] == 0) {
        return 0;
    }
    // A grey file usually has no second table; comparing it with zeros would distort the sum, so
    // luminance then decides alone.
    const bool hasChroma = tables[1][0] != 0;
    int best = 0;
    double bestError = 0;
    for (int quality = 1; quality <= 100; ++quality) {
        // libjpeg's own scaling in integer arithmetic. Quality 75 gives scale 50, so the base
        // value 16 becomes (16 * 50 + 50) / 100 = 8; quality 25 gives scale 200 and 32. At quality
        // 100 the scale is 0 and the clamp lifts all entries to 1.
        const int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
        double error = 0;
        for (int i = 0; i < 64; ++i) {
            const auto scaled = [&](int base) { return std::clamp((base * scale + 50) / 100, 1, 255); };
            error += std::abs(scaled(kLuminance[i]) - tables[0][i]);
            if (hasChroma) {
                error += std::abs(scaled(kChrominance[i]) - tables[1][i]);
            }
        }
        if (best == 0 || error < bestError) {
            best = quality;
            bestError = error;
        }
    }
    return best;
}

// Works wholly in the transformed picture's coordinates. A crop reaching outside the frame is
// clipped first; one that lies outside it or entirely in a trimmed strip leaves `kept` empty,
// which the caller has to test.
LosslessCheck checkLosslessPlan(const JpegLayout& layout, const LosslessPlan& plan) {
    const EdgeLoss loss = edgeLoss(layout, plan.transform);
    const QRect whole(QPoint(0, 0), loss.frame);
    const QRect asked = plan.crop ? plan.crop->intersected(whole) : whole;
    const QRect untrimmed(loss.left, loss.top, loss.frame.width() - loss.left,
                          loss.frame.height() - loss.top);
    LosslessCheck check;
    // Counts the asked-for columns inside the trimmed strip. With 11 columns lost, a crop from x =
    // 4 that is 100 wide loses min(11, 104) - 4 = 7; one from x = 20 gives a negative number,
    // raised to 0.
    check.trimmedColumns = std::max(0, std::min(loss.left, asked.left() + asked.width()) - asked.left());
    check.trimmedRows = std::max(0, std::min(loss.top, asked.top() + asked.height()) - asked.top());
    QRect kept = asked.intersected(untrimmed);
    if (plan.crop && !kept.isEmpty()) {
        // TurboJPEG checks crop offsets against the stored picture's MCU; the written picture's
        // blocks are the transformed MCU. Both are powers of two, so the larger one fits both.
        const QSize transformedMcu = transformedSize(layout.mcu, plan.transform);
        // A 16×8 MCU becomes 8×16 when transposed, so crops then align to 16 in both directions.
        const int alignX = std::max(layout.mcu.width(), transformedMcu.width());
        const int alignY = std::max(layout.mcu.height(), transformedMcu.height());
        // Blocks of the written picture are counted from the trimmed corner, not from the frame's.
        // With 11 columns lost, alignment 16 and a crop from x = 50, the start becomes 11 + 39 /
        // 16 * 16 = 43.
        const int x = loss.left + (kept.left() - loss.left) / alignX * alignX;
        const int y = loss.top + (kept.top() - loss.top) / alignY * alignY;
        // setLeft and setTop leave the right and bottom edges in place, so the area grows instead
        // of shifting.
        kept.setLeft(x);
        kept.setTop(y);
        check.cropSnapped = kept != asked;
    }
    check.kept = kept;
    return check;
}

QByteArray transformJpegLosslessly(const QByteArray& file, const LosslessPlan& plan) {
    const JpegLayout layout = readJpegLayout(file);
    const LosslessCheck check = checkLosslessPlan(layout, plan);
    if (check.kept.isEmpty()) {
        throw core::UserError(
            QCoreApplication::translate("LosslessJpeg", "Nothing of the picture would be left."));
    }
    const EdgeLoss loss = edgeLoss(layout, plan.transform);
    tjtransform transform{};
    transform.op = turboOperation(plan.transform);
    // TRIM drops the partial edge blocks the transform cannot move; `edgeLoss` predicts the same
    // strips, and the two must agree for the crop below to land right.
    transform.options = TJXOPT_TRIM | (isProgressive(file) ? TJXOPT_PROGRESSIVE : 0);
    const QRect untrimmed(loss.left, loss.top, loss.frame.width() - loss.left,
                          loss.frame.height() - loss.top);
    if (check.kept != untrimmed) {
        transform.options |= TJXOPT_CROP;
        // TurboJPEG counts the crop from the corner of the trimmed picture, so the lost strip is
        // subtracted from the frame coordinates.
        transform.r.x = check.kept.left() - loss.left;
        transform.r.y = check.kept.top() - loss.top;
        transform.r.w = check.kept.width();
        transform.r.h = check.kept.height();
    }
    const TurboHandle handle(tjInitTransform());
    // A null pointer with size 0 makes TurboJPEG allocate the output, which then has to be
    // released through TurboBuffer.
    unsigned char* output = nullptr;
    unsigned long outputSize = 0;
    if (!handle || tjTransform(handle.get(), bytes(file), static_cast<unsigned long>(file.size()), 1, &output,
                               &outputSize, &transform, TJFLAG_STOPONWARNING) != 0) {
        // Takes over whatever was allocated before the failure, so the throw does not leak it.
        const TurboBuffer owned(output);
        throw core::UserError(QCoreApplication::translate("LosslessJpeg", "The JPEG file could not be "
                                                                          "transformed losslessly: %1")
                                  .arg(handle ? turboError(handle.get()) : QString()));
    }
    const TurboBuffer owned(output);
    const QByteArray transformed(reinterpret_cast<const char*>(output), qsizetype(outputSize));
    // The thumbnail shows the kept part as a share of the transformed picture.
    std::optional<QRectF> thumbnailCrop;
    // A trim without a crop counts here too: with 11 of 1003 columns lost, the thumbnail is cut
    // from 11 / 1003 of its width. Shares are used because the thumbnail has its own pixel size.
    if (check.kept != QRect(QPoint(0, 0), loss.frame)) {
        const double w = loss.frame.width();
        const double h = loss.frame.height();
        thumbnailCrop = QRectF(check.kept.left() / w, check.kept.top() / h, check.kept.width() / w,
                               check.kept.height() / h);
    }
    return withUprightExif(transformed, plan.transform, thumbnailCrop);
}

} // namespace lumeno::imaging
