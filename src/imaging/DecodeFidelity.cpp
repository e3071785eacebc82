/*
 * Holds the process-wide orientation choice and applies a file's colour profile and orientation to
 * its decoded picture. The facts are read from the file's bytes, a reader's own profile may fill a
 * gap in them, and makeFaithful then changes the picture.
 */
#include "DecodeFidelity.h"

#include "ColourConversion.h"
#include "EmbeddedProfile.h"
#include "ExifOrientation.h"
#include "imaging/codecs/AvifCodec.h"

#include <atomic>

namespace lumeno::imaging {

namespace {

std::atomic<bool> autoOrientShared{true};

} // namespace

DecodeFidelity readDecodeFidelity(const core::IniFile& cfg) {
    DecodeFidelity fidelity;
    fidelity.autoOrient = cfg.readBool(kPictureSection, kAutoOrientKey, true);
    return fidelity;
}

DecodeFidelity decodeFidelity() {
    DecodeFidelity fidelity;
    // The shared state has no colour flag, so convertColour keeps its default of true here; a
    // caller wanting it off must change its own copy.
    fidelity.autoOrient = autoOrientShared.load();
    return fidelity;
}

void setDecodeFidelity(const DecodeFidelity& fidelity) {
    autoOrientShared.store(fidelity.autoOrient);
}

EmbeddedFacts readEmbeddedFacts(const QByteArray& fileData) {
    EmbeddedFacts facts;
    if (codecs::looksLikeAvif(fileData.left(16))) {
        const codecs::AvifProperties avif = codecs::readAvifProperties(fileData);
        facts.iccProfile = avif.iccProfile;
        facts.orientation = avif.orientation;
        return facts;
    }
    facts.iccProfile = embeddedIccProfile(fileData);
    facts.orientation = exifOrientation(fileData);
    return facts;
}

void adoptReaderProfile(EmbeddedFacts& facts, QByteArray& readerProfile) {
    // A profile found in the file's bytes wins over the reader's, which is cleared either way.
    if (facts.iccProfile.isEmpty() && !readerProfile.isEmpty()) {
        facts.iccProfile = readerProfile;
    }
    readerProfile.clear();
}

void makeFaithful(QImage& picture, const EmbeddedFacts& facts, const DecodeFidelity& fidelity) {
    if (picture.isNull()) {
        return;
    }
    if (fidelity.convertColour && !facts.iccProfile.isEmpty()) {
        convertToSrgb(picture, facts.iccProfile);
    }
    // Orientation 1 is already upright, so the picture is not rebuilt.
    if (fidelity.autoOrient && facts.orientation != 1) {
        picture = applyOrientation(picture, facts.orientation);
    }
}

} // namespace lumeno::imaging
