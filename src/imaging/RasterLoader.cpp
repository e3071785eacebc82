/*
 * Loads a picture file as a still or an animation and applies the colour profile and orientation
 * found in it. decodeRasterFile and decodeStillFile first try decodeProfiledJpeg, which converts
 * colours during decoding; otherwise they decode normally, the first through decodeAsStored's
 * choice by extension, the second straight through the profiled still reader. A profile the reader
 * reports goes through adoptReaderProfile before makeFaithful receives the facts.
 * decodeProfiledStillFile skips these steps and returns the reader's result as it is.
 */
#include "RasterLoader.h"

#include "AnimatedCursor.h"
#include "ColourConversion.h"
#include "DecodeError.h"
#include "EmfRenderer.h"
#include "FileBytes.h"
#include "WmfRenderer.h"
#include "imaging/codecs/ApngCodec.h"
#include "imaging/codecs/GeneralReader.h"
#include "imaging/codecs/GifCodec.h"
#include "imaging/codecs/JpegCodec.h"
#include "imaging/codecs/OraCodec.h"
#include "imaging/codecs/OxoCodec.h"
#include "imaging/codecs/PdnCodec.h"
#include "imaging/codecs/PngCodec.h"
#include "imaging/codecs/TiffCodec.h"

namespace lumeno::imaging {

namespace {

RasterResult animated(Animation animation) {
    RasterResult result;
    // The first frame is taken before the move below empties `animation`, which must hold at least
    // one frame.
    result.picture = animation.frames.front();
    result.animation = std::make_shared<const Animation>(std::move(animation));
    return result;
}

} // namespace

namespace {

RasterResult decodeAsStored(const QByteArray& data, const QString& ext) {
    // The comparisons are exact, so `ext` has to be upper case with its dot, the form used
    // throughout this function.
    if (ext == QLatin1String(".GIF")) {
        return animated(codecs::decodeGif(data));
    }
    if (ext == QLatin1String(".APNG") || ext == QLatin1String(".PNG")) {
        // A .PNG file may be animated too, so both extensions are tried as an animation first; no
        // frames means a still picture.
        Animation animation = codecs::decodeApng(data);
        if (!animation.frames.empty()) {
            return animated(std::move(animation));
        }
        if (ext == QLatin1String(".APNG")) {
            // An .APNG without animation chunks is still a PNG.
            return {codecs::decodePng(data), nullptr, {}};
        }
        return {codecs::decodeStill(data, ext), nullptr, {}};
    }
    if (ext == QLatin1String(".TIF") || ext == QLatin1String(".TIFF")) {
        return {codecs::decodeTiff(data), nullptr, {}};
    }
    if (ext == QLatin1String(".EMF")) {
        return {renderEmf(data), nullptr, {}};
    }
    if (ext == QLatin1String(".WMF")) {
        // A page of zero size gives no picture.
        return {renderWmf(data), nullptr, {}};
    }
    if (ext == QLatin1String(".ANI")) {
        // Callers wanting one still picture get the first frame; the view plays it instead.
        return {AnimatedCursor::fromBytes(data).frame(0), nullptr, {}};
    }
    if (ext == QLatin1String(".PDN")) {
        return {codecs::decodePdn(data), nullptr, {}};
    }
    if (ext == QLatin1String(".OXO")) {
        return {codecs::decodeOxo(data), nullptr, {}};
    }
    if (ext == QLatin1String(".ORA")) {
        return {codecs::decodeOra(data), nullptr, {}};
    }
    // PCX, PSD, the Netpbm family, DDS, MNG, JNG, HEIF, JPEG XL and the common formats: by
    // content, then by extension.
    codecs::ProfiledPicture still = codecs::decodeProfiledStill(data, ext);
    // Only this branch passes on a profile; the results above leave it empty.
    return {std::move(still.picture), nullptr, std::move(still.iccProfile)};
}

// Hands the JPEG reader's finished rows to the conversion running beside it.
class RowsToConversion : public codecs::DecodedRows {
public:
    // Keeps a reference only, so the conversion must outlive this object.
    explicit RowsToConversion(StreamingConversion& conversion) : conversion_(conversion) {}
    void rowsDone(uchar* bits, qsizetype stride, int width, int rows) override {
        conversion_.rowsDone(bits, stride, width, rows);
    }
    void abandon() override { conversion_.abandon(); }

private:
    StreamingConversion& conversion_;
};

// A profiled colour JPEG is converted while it decodes; the facts then keep only the turn.
// Null when the file is not such a JPEG.
QImage decodeProfiledJpeg(const QByteArray& data, EmbeddedFacts& facts, const DecodeFidelity& fidelity) {
    // The cheap tests come first, so nothing is started for files that cannot use the conversion.
    // An empty image tells the callers to decode in the ordinary way.
    if (!fidelity.convertColour || facts.iccProfile.isEmpty() || !codecs::looksLikeJpeg(data.left(3))) {
        return {};
    }
    StreamingConversion conversion(facts.iccProfile);
    if (!conversion.active()) {
        return {};
    }
    RowsToConversion rows(conversion);
    // The reader reports its rows through `rows` while it is still decoding.
    QImage picture = codecs::decodeJpeg(data, 1, &rows);
    // finish comes before the picture is handed on, since rowsDone gave the conversion raw
    // pointers to pixel rows. On success the profile is cleared so that makeFaithful does not get
    // it and convert a second time; otherwise it stays in the facts for that step.
    if (conversion.finish(picture.height())) {
        facts.iccProfile.clear();
    }
    return picture;
}

} // namespace

RasterResult decodeRasterFile(const QString& fileName, const DecodeFidelity& fidelity) {
    const QByteArray data = readFileBytes(fileName);
    EmbeddedFacts facts = readEmbeddedFacts(data);
    if (QImage jpeg = decodeProfiledJpeg(data, facts, fidelity); !jpeg.isNull()) {
        // The orientation is still in the facts, so a JPEG converted while decoding passes through
        // here as well.
        makeFaithful(jpeg, facts, fidelity);
        return {jpeg, nullptr, {}};
    }
    RasterResult result = decodeAsStored(data, extensionKey(fileName));
    adoptReaderProfile(facts, result.iccProfile);
    // With no profile and the normal orientation there is nothing to apply, which also spares an
    // animation the copy below.
    if (facts.iccProfile.isEmpty() && facts.orientation == 1) {
        return result;
    }
    if (result.animation) {
        // The result holds its animation as const, so the frames are changed in a copy that then
        // replaces it.
        auto animation = std::make_shared<Animation>(*result.animation);
        for (QImage& frame : animation->frames) {
            makeFaithful(frame, facts, fidelity);
        }
        result.animation = animation;
        // The still picture was taken from the first frame before the change, so it is taken again
        // to match.
        result.picture = animation->frames.front();
        return result;
    }
    makeFaithful(result.picture, facts, fidelity);
    return result;
}

QImage decodeStillFile(const QString& fileName, const DecodeFidelity& fidelity) {
    const QByteArray data = readFileBytes(fileName);
    EmbeddedFacts facts = readEmbeddedFacts(data);
    QImage picture = decodeProfiledJpeg(data, facts, fidelity);
    if (picture.isNull()) {
        // This path does not use decodeAsStored, so it has no animation to build and passes the
        // extension straight to the still reader.
        codecs::ProfiledPicture still = codecs::decodeProfiledStill(data, extensionKey(fileName));
        adoptReaderProfile(facts, still.iccProfile);
        picture = std::move(still.picture);
    }
    makeFaithful(picture, facts, fidelity);
    return picture;
}

codecs::ProfiledPicture decodeProfiledStillFile(const QString& fileName) {
    // The profile is returned beside the pixels and not applied, so the caller has to deal with
    // both.
    return codecs::decodeProfiledStill(readFileBytes(fileName), extensionKey(fileName));
}

} // namespace lumeno::imaging
