#pragma once

#include "core/IniFile.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace lumeno::imaging {

// What the shared decode paths do to a picture after its reader: the embedded colour profile
// converted to sRGB, the EXIF orientation turned upright. The viewer, the explorer preview,
// thumbnails, the album and the batch converter all get their pictures this way.
struct DecodeFidelity {
    bool autoOrient = true;    // [Picture] AutoOrient; off: the pixels as stored
    bool convertColour = true; // off only for a batch that keeps the source's profile
};

inline const QString kPictureSection = QStringLiteral("Picture");
inline const QString kAutoOrientKey = QStringLiteral("AutoOrient");

DecodeFidelity readDecodeFidelity(const core::IniFile& cfg);

// The process-wide choice, set at start-up from the settings file; the decode functions use it
// unless given their own.
DecodeFidelity decodeFidelity();
void setDecodeFidelity(const DecodeFidelity& fidelity);

// What a file says about showing its picture, read from its bytes without decoding it.
struct EmbeddedFacts {
    QByteArray iccProfile; // empty: sRGB
    int orientation = 1;   // EXIF 1–8 (for AVIF its irot/imir)
};

EmbeddedFacts readEmbeddedFacts(const QByteArray& fileData);

// Readers that find the profile inside the coded stream (HEIF, JPEG XL) hand it over beside the
// pixels; it is taken into the facts, and the reader's copy cleared so nothing converts twice.
void adoptReaderProfile(EmbeddedFacts& facts, QByteArray& readerProfile);

// The decoded picture with the facts applied as `fidelity` asks: colour first, on the stored
// pixels, then the turn.
void makeFaithful(QImage& picture, const EmbeddedFacts& facts, const DecodeFidelity& fidelity);

} // namespace lumeno::imaging
