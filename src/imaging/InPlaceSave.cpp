/*
 * Saves an edited picture over its own file. The format is judged from the bytes, with the
 * extension as a fallback, and a plan is made from it: a lossless JPEG transform, a re-encode, or
 * a refusal when nothing suitable can write the file without dropping frames or pages. Planning
 * alone writes nothing; saving reads the file again and makes its own plan from those bytes. Both
 * saving and turning a JPEG upright go through one replacement routine, which fills a temporary
 * file first, then copies the original to the trash if wanted, and undoes that copy when the
 * replacement fails.
 */
#include "InPlaceSave.h"

#include "core/AtomicFile.h"
#include "core/DesktopTrash.h"
#include "core/IniFile.h"
#include "core/UserError.h"
#include "imaging/DecodeFidelity.h"
#include "imaging/FileBytes.h"
#include "imaging/FileSegments.h"
#include "imaging/PictureMetadata.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstring>

namespace lumeno::imaging {

namespace {

// How re-encoding the file's format treats the pixels.
enum class Fidelity { Lossless, LosslessUnlessResized, Lossy, Unsupported };

// A default-constructed value, returned as `{}`, has an empty name and Unsupported, and planFor
// refuses such a file.
struct FileFormat {
    QString name; // the output format's name ("png"); empty when no writer writes it
    Fidelity fidelity = Fidelity::Unsupported;
};

// The visitor returns false to end the walk. It has to stop at the first match, because each
// further chunk would overwrite `found`.
bool hasRiffChunk(const QByteArray& data, const char* id) {
    bool found = false;
    walkRiffChunks(data, [&](const char* type, qsizetype, qsizetype) {
        found = std::memcmp(type, id, 4) == 0;
        return !found;
    });
    return found;
}

// Works like hasRiffChunk: the walk ends at the first match so that a later chunk cannot reset
// `found`.
bool hasPngChunk(const QByteArray& data, const char* id) {
    bool found = false;
    walkPngChunks(data, [&](const char* type, qsizetype, qsizetype) {
        found = std::memcmp(type, id, 4) == 0;
        return !found;
    });
    return found;
}

// Skips GIF data sub-blocks from `at`; the position after the terminator, or -1.
qsizetype skipSubBlocks(const QByteArray& data, qsizetype at) {
    // Each sub-block is a length byte and that many data bytes; a zero length ends the chain. For
    // 03 a b c 00 starting at 0, `at` goes to 4, then to 5, which is returned. A length that runs
    // past the data ends the loop and gives -1.
    while (at < data.size()) {
        const int length = uchar(data[at]);
        at += 1 + length;
        if (length == 0) {
            return at;
        }
    }
    return -1;
}

// More than one image in a GIF (an animation); a damaged file counts as one.
bool hasSeveralGifImages(const QByteArray& data) {
    if (data.size() < 13) {
        return false;
    }
    const int flags = uchar(data[10]);
    // The signature and screen descriptor take 13 bytes. If the top flag bit is set, a colour
    // table of 3 × 2^(n+1) bytes follows, n being the low three bits: flags 0xF7 give 768 bytes,
    // so the first block is at 781.
    qsizetype at = 13 + ((flags & 0x80) != 0 ? 3 * (qsizetype(2) << (flags & 7)) : 0);
    int images = 0;
    // Two images already settle the answer, so longer animations are not walked to their end. A -1
    // from skipSubBlocks also ends the loop.
    while (at >= 0 && at < data.size() && images < 2) {
        const auto block = uchar(data[at]);
        if (block == 0x21 && at + 2 < data.size()) {
            // An extension is its introducer and a label byte, then sub-blocks.
            at = skipSubBlocks(data, at + 2);
        } else if (block == 0x2C && at + 10 < data.size()) {
            ++images;
            const int local = uchar(data[at + 9]);
            // Steps over the 10-byte image descriptor, the local colour table if there is one, and
            // the one byte of LZW code size before the sub-blocks.
            at += 10 + ((local & 0x80) != 0 ? 3 * (qsizetype(2) << (local & 7)) : 0) + 1;
            at = skipSubBlocks(data, at);
        } else {
            break;
        }
    }
    return images > 1;
}

// What re-encoding a TIFF would lose: nothing, its other pages (or layers), or samples deeper
// than the shown picture's eight bits or colours other than RGB and grey (CMYK, Lab, YCbCr).
enum class TiffContent { Plain, SeveralPages, Deeper };

// Reads only the first directory. Reads outside the data give 0, so a cut-off file ends up with
// harmless values instead of running past the buffer.
TiffContent tiffContent(const QByteArray& data) {
    const bool little = data.startsWith("II");
    const auto read32 = [&](qsizetype at) -> quint32 {
        if (at < 0 || at + 4 > data.size()) {
            return 0;
        }
        const uchar* p = bytesOf(data) + at;
        return little ? littleEndian32(p) : bigEndian32(p);
    };
    const auto read16 = [&](qsizetype at) -> quint32 {
        if (at < 0 || at + 2 > data.size()) {
            return 0;
        }
        const uchar* p = bytesOf(data) + at;
        return little ? quint32(p[0] | (p[1] << 8)) : quint32((p[0] << 8) | p[1]);
    };
    const qsizetype first = read32(4);
    // The offset of the next directory follows the 12-byte entries: with the first directory at 8
    // and 10 entries it is read at 8 + 2 + 120 = 130. Anything but zero there means another page.
    // A first offset below 8 would lie inside the header and counts as Plain.
    if (first < 8 || read32(first + 2 + 12 * qsizetype(read16(first))) != 0) {
        return first < 8 ? TiffContent::Plain : TiffContent::SeveralPages;
    }
    for (quint32 i = 0, count = read16(first); i < count; ++i) {
        const qsizetype entry = first + 2 + 12 * qsizetype(i);
        const quint32 tag = read16(entry);
        // The first value of a SHORT entry is where a single one is (several: at their offset,
        // all alike in practice; the first stands for them).
        const quint32 values = read32(entry + 4);
        // The entry's value field has four bytes, room for two SHORTs. Three samples of 8 bits
        // therefore sit elsewhere, and the field holds their offset.
        const quint32 value = values > 2 ? read16(read32(entry + 8)) : read16(entry + 8);
        // Tag 258 is the bits per sample and 262 the colour interpretation, where 0 to 3 are grey,
        // RGB and palette; CMYK, for example, is 5.
        if ((tag == 258 && value > 8) || (tag == 262 && value > 3)) {
            return TiffContent::Deeper;
        }
    }
    return TiffContent::Plain;
}

// By content for the formats whose variants matter, by extension for the rest. Animated and
// layered files would lose their other frames: only save-as writes those.
FileFormat fileFormat(const QString& path, const QByteArray& data) {
    if (data.startsWith("\xFF\xD8\xFF")) {
        return {QStringLiteral("jpg"), Fidelity::Lossy};
    }
    if (data.startsWith("\x89PNG\r\n\x1a\n")) {
        // An acTL chunk marks an animated PNG.
        if (hasPngChunk(data, "acTL")) {
            return {};
        }
        // Deeper than 8 bits per channel: the shown picture has 8.
        const bool deep = data.size() > 24 && uchar(data[24]) > 8;
        // The bit depth is byte 24, after the 8-byte signature, the 8-byte chunk header and the
        // width and height. A 16-bit PNG is thus Lossy here although the format itself loses
        // nothing.
        return {QStringLiteral("png"), deep ? Fidelity::Lossy : Fidelity::Lossless};
    }
    if (data.startsWith("RIFF") && data.mid(8, 4) == "WEBP") {
        if (hasRiffChunk(data, "ANIM")) {
            return {};
        }
        return {QStringLiteral("webp"), hasRiffChunk(data, "VP8L") ? Fidelity::Lossless : Fidelity::Lossy};
    }
    if (data.startsWith("GIF8")) {
        if (hasSeveralGifImages(data)) {
            return {};
        }
        return {QStringLiteral("gif"), Fidelity::Lossy};
    }
    if (data.startsWith("BM")) {
        return {QStringLiteral("bmp"), Fidelity::Lossless};
    }
    // The explicit length of 4 keeps the zero byte in the signature; as a plain C string, "MM\0*"
    // would shrink to "MM".
    if (data.startsWith(QByteArray("II*\0", 4)) || data.startsWith(QByteArray("MM\0*", 4))) {
        const TiffContent content = tiffContent(data);
        if (content == TiffContent::SeveralPages) {
            return {};
        }
        return {QStringLiteral("tif"), content == TiffContent::Plain ? Fidelity::Lossless : Fidelity::Lossy};
    }
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("tga") || suffix == QLatin1String("ppm") || suffix == QLatin1String("pgm") ||
        suffix == QLatin1String("pnm") || suffix == QLatin1String("pcx")) {
        return {suffix, Fidelity::Lossless};
    }
    if (suffix == QLatin1String("pbm")) {
        // A PBM holds only black and white, so turning it is exact, while resizing can create
        // greys it cannot store.
        return {suffix, Fidelity::LosslessUnlessResized};
    }
    if (suffix == QLatin1String("avif") || suffix == QLatin1String("jxl") || suffix == QLatin1String("jng")) {
        return {suffix, Fidelity::Lossy};
    }
    return {};
}

bool hasResize(std::span<const PictureEdit> edits) {
    return std::any_of(edits.begin(), edits.end(),
                       [](const PictureEdit& edit) { return edit.kind == PictureEdit::Kind::Resize; });
}

// Shared by planInPlaceSave and saveInPlace, so the plan shown beforehand and the one carried out
// follow the same rules.
InPlacePlan planFor(const QString& path, const QByteArray& data, std::span<const PictureEdit> edits) {
    InPlacePlan plan;
    const FileFormat format = fileFormat(path, data);
    plan.format = format.name.isEmpty() ? nullptr : findOutputFormat(format.name);
    if (plan.format == nullptr || format.fidelity == Fidelity::Unsupported) {
        // Clears a writer that was found for an unsupported format. The route is left at its
        // initial value, which saveInPlace must see as Unsupported to refuse the file.
        plan.format = nullptr;
        return plan;
    }
    if (format.name == QLatin1String("jpg")) {
        plan.jpeg = readJpegLayout(data);
        // The edits were made on the picture as the view showed it.
        const int shownOrientation = decodeFidelity().autoOrient ? plan.jpeg.exifOrientation : 1;
        // Without automatic orientation the view showed the stored pixels, so the edits are taken
        // as made at orientation 1. No plan comes back when the edits cannot be done losslessly,
        // and the JPEG is then re-encoded.
        plan.plan = losslessPlan(edits, plan.jpeg.size, shownOrientation);
        if (plan.plan) {
            plan.route = InPlaceRoute::LosslessJpeg;
            plan.lossless = checkLosslessPlan(plan.jpeg, *plan.plan);
        } else {
            plan.route = InPlaceRoute::ReencodeJpeg;
        }
        return plan;
    }
    const bool lossless = format.fidelity == Fidelity::Lossless ||
                          (format.fidelity == Fidelity::LosslessUnlessResized && !hasResize(edits));
    plan.route = lossless ? InPlaceRoute::ReencodeLossless : InPlaceRoute::ReencodeLossy;
    return plan;
}

// Rewords a read failure so that the user learns the save did not happen.
QByteArray readForSave(const QString& path) {
    try {
        return readFileBytes(path);
    } catch (const core::UserError& error) {
        throw core::UserError(
            QCoreApplication::translate("InPlaceSave", "The picture was not saved: %1").arg(error.message()));
    }
}

// The options a re-encode uses: the stored quality for a JPEG, lossless for a lossless WebP.
FormatOptions reencodeOptions(const InPlaceRequest& request, const InPlacePlan& plan) {
    FormatOptions options = request.options;
    // LosslessJpeg is included because the request's choice can force a re-encode on that route
    // too.
    if (plan.route == InPlaceRoute::ReencodeJpeg || plan.route == InPlaceRoute::LosslessJpeg) {
        options.jpegQuality = plan.jpeg.quality > 0 ? plan.jpeg.quality : 90;
        // An 8 × 8 MCU alone does not prove a grey JPEG, since colour without subsampling has it
        // as well; the shown picture must be grey too.
        options.jpegGrayScale = plan.jpeg.mcu == QSize(8, 8) && request.shown.isGrayscale();
        options.jpegProgressive = false;
    }
    if (plan.route == InPlaceRoute::ReencodeLossless && qstrcmp(plan.format->name, "webp") == 0) {
        options.webpLossless = true;
    }
    return options;
}

// Decides both what writeContents does and what saveInPlace reports, so the two cannot disagree.
bool reencodes(const InPlaceRequest& request, const InPlacePlan& plan) {
    return plan.route != InPlaceRoute::LosslessJpeg || request.choice == InPlaceChoice::ReencodeJpeg;
}

// Writes the new contents to `target` (a temporary file of the caller's).
void writeContents(const InPlaceRequest& request, const InPlacePlan& plan, const QByteArray& original,
                   const QString& target) {
    if (!reencodes(request, plan)) {
        // `plan.plan` has a value here: planFor sets the LosslessJpeg route only when it does.
        core::writeFileAtomically(target, transformJpegLosslessly(original, *plan.plan));
        return;
    }
    // Only a re-encode needs the shown picture; the lossless route works from the original bytes.
    if (request.shown.isNull()) {
        throw core::UserError(QCoreApplication::translate("InPlaceSave", "There is no picture to save."));
    }
    // The metadata can still be read from the path because the original is not replaced until the
    // temporary file is complete.
    const PictureMetadata metadata =
        metadataForOutput(readPictureMetadata(request.path), request.shown.size(), false);
    plan.format->write(request.shown, target, reencodeOptions(request, plan), metadata);
}

QString notSaved(const QString& path, const QString& why) {
    return QCoreApplication::translate("InPlaceSave", "\"%1\" was not saved and is unchanged: %2")
        .arg(QFileInfo(path).fileName(), why);
}

// Replaces `path` by what `write` puts in a temporary file beside it, the original copied to the
// trash first when kept.
InPlaceResult replaceKeepingOriginal(const QString& path, bool keepOriginal,
                                     const std::function<void(const QString& tempPath)>& write) {
    InPlaceResult result;
    std::optional<core::TrashedFile> trashed;
    try {
        core::writeFileAtomically(path, [&](const QString& tempPath) {
            write(tempPath);
            // The original stays at its path until the rename; the trash holds it from here on.
            if (keepOriginal) {
                // Comes after the write, so a failed encode leaves no copy in the trash.
                trashed = core::copyToTrash(path);
            }
            return true;
        });
    } catch (const core::UserError& error) {
        // The replacement failed after the copy was made. The original is still in place, so the
        // copy would be a needless duplicate.
        if (trashed) {
            core::removeFromTrash(*trashed);
        }
        throw core::UserError(notSaved(path, error.message()));
    }
    if (trashed) {
        result.trashedInfo = trashed->infoPath;
    }
    return result;
}

} // namespace

// Originals are kept unless the setting says otherwise.
bool keepsReplacedOriginals(const QString& cfgFile) {
    return core::IniReadBool(QLatin1String(kKeepReplacedOriginalsSection),
                             QLatin1String(kKeepReplacedOriginalsKey), true, cfgFile);
}

InPlacePlan planInPlaceSave(const QString& path, std::span<const PictureEdit> edits) {
    return planFor(path, readForSave(path), edits);
}

InPlaceResult saveInPlace(const InPlaceRequest& request) {
    // The plan and a lossless transform use these same bytes, so the layout that was checked is
    // the one transformed.
    const QByteArray original = readForSave(request.path);
    const InPlacePlan plan = planFor(request.path, original, request.edits);
    if (plan.route == InPlaceRoute::Unsupported) {
        throw core::UserError(notSaved(
            request.path,
            QCoreApplication::translate("InPlaceSave", "this format can only be written by Save as.")));
    }
    InPlaceResult result =
        replaceKeepingOriginal(request.path, request.keepReplacedOriginal, [&](const QString& tempPath) {
            writeContents(request, plan, original, tempPath);
        });
    result.reencoded = reencodes(request, plan);
    // A lossless save may trim edges, so its size comes from the check and not from the shown
    // picture.
    result.savedSize = result.reencoded ? request.shown.size() : plan.lossless.kept.size();
    return result;
}

// Returns false, with the file untouched, when the orientation is already 1, and true once the
// file has been replaced.
bool makeUprightLosslessly(const QString& path, bool keepReplacedOriginal, bool allowTrim) {
    const QByteArray original = readForSave(path);
    const JpegLayout layout = readJpegLayout(original);
    if (layout.exifOrientation == 1) {
        return false;
    }
    const LosslessPlan plan{transformForOrientation(layout.exifOrientation), std::nullopt};
    const LosslessCheck check = checkLosslessPlan(layout, plan);
    // Without `allowTrim`, a turn that would lose edge pixels is refused before anything is
    // written, and the message gives the loss.
    if (!check.perfect() && !allowTrim) {
        throw core::UserError(notSaved(
            path,
            QCoreApplication::translate(
                "InPlaceSave",
                "turning it upright losslessly would cut %1 pixel columns and %2 pixel rows from its edge.")
                .arg(check.trimmedColumns)
                .arg(check.trimmedRows)));
    }
    // Done before the replacement starts, so a failure here touches neither the file nor the
    // trash.
    const QByteArray turned = transformJpegLosslessly(original, plan);
    replaceKeepingOriginal(path, keepReplacedOriginal,
                           [&](const QString& tempPath) { core::writeFileAtomically(tempPath, turned); });
    return true;
}

} // namespace lumeno::imaging
