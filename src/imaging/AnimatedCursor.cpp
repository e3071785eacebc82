#include "AnimatedCursor.h"

#include "DecodeError.h"
#include "FileBytes.h"

#include "codecs/ByteCursor.h"
#include "codecs/QtReaderCodec.h"

#include <algorithm>

namespace lumeno::imaging {

namespace {

constexpr const char* kFormat = "ANI";
constexpr int kMaxFrames = 4096;

} // namespace

AnimatedCursor AnimatedCursor::fromBytes(const QByteArray& data) {
    codecs::ByteCursor in(data, kFormat);
    if (data.size() < 12 || !data.startsWith("RIFF") || data.mid(8, 4) != "ACON") {
        throw DecodeError(QStringLiteral("ANI: not an animated cursor."));
    }
    in.seek(12);
    AnimatedCursor cursor;
    bool iconFrames = true;
    // Walks the chunks of the RIFF form and of its LIST "fram".
    qsizetype end = data.size();
    while (in.pos() + 8 <= end) {
        const QByteArray id = in.bytes(4);
        const quint32 size = in.le32();
        const qsizetype bodyStart = in.pos();
        if (id == "LIST" && size >= 4 && in.remaining() >= 4 && data.mid(bodyStart, 4) == "fram") {
            // Step into the frame list; a truncated list still gives its whole frames.
            in.skip(4);
            end = static_cast<qsizetype>(std::min<qint64>(data.size(), static_cast<qint64>(bodyStart) + size));
            continue;
        }
        if (size > static_cast<quint64>(in.remaining())) {
            break; // a truncated last chunk ends the file
        }
        const qsizetype next = in.pos() + static_cast<qsizetype>(size) + (size & 1);
        if (id == "anih" && size >= 36) {
            in.skip(4 + 4 + 4 + 4 + 4 + 4 + 4); // size, frames, steps, width, height, bits, planes
            cursor.displayRate_ = static_cast<int>(in.le32());
            iconFrames = (in.le32() & 1) != 0;
        } else if (id == "icon") {
            if (!iconFrames) {
                throw DecodeError(QStringLiteral("ANI: frames stored as raw bitmaps are not supported."));
            }
            const QByteArray icon = in.bytes(size);
            // Type 2 in the icon directory is a cursor, 1 an icon.
            const bool isCursor = icon.size() >= 4 && icon[2] == 2;
            cursor.frames_.push_back(codecs::decodeWithQt(icon, isCursor ? "cur" : "ico"));
            if (cursor.frames_.size() > kMaxFrames) {
                throw DecodeError(QStringLiteral("ANI: too many frames."));
            }
        }
        if (next > data.size()) {
            break;
        }
        in.seek(next);
    }
    if (cursor.frames_.empty()) {
        throw DecodeError(QStringLiteral("ANI: the file holds no frames."));
    }
    return cursor;
}

AnimatedCursor AnimatedCursor::fromFile(const QString& fileName) {
    return fromBytes(readFileBytes(fileName));
}

void AnimatedCursorPlayer::load(const QString& fileName) {
    cursor_.reset();
    fileName_ = fileName;
    cursor_ = AnimatedCursor::fromFile(fileName);
}

std::optional<QImage> AnimatedCursorPlayer::step() {
    if (cursor_ && counter_ < cursor_->frameCount() - 1) {
        return cursor_->frame(counter_++);
    }
    // Free the cursor and read the remembered file again; this tick shows nothing.
    cursor_.reset();
    try {
        cursor_ = AnimatedCursor::fromFile(fileName_);
    } catch (const DecodeError&) {
        // The file went away or changed under us: stay empty, try again on the next cycle.
    }
    counter_ = 0;
    return std::nullopt;
}

} // namespace lumeno::imaging
