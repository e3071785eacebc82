#pragma once

#include <QByteArray>
#include <QImage>

namespace lumeno::imaging {

// Colour management with Little CMS. Every reader hands its decoded picture and the ICC profile
// embedded in the file to convertToSrgb, so what is shown, thumbnailed and converted is in sRGB
// (the colour space the screen and the writers assume). Transforms are built once per profile
// and shared; all functions may be called from any thread.

// Converts `picture` from the colour space `iccProfile` describes to sRGB, in place. RGB and
// grey profiles are applied to any picture (alpha is kept); a picture without a profile, or with
// one that cannot serve (damaged, CMYK, Lab, a device link), is left as it is. Returns true when
// the pixels were converted.
bool convertToSrgb(QImage& picture, const QByteArray& iccProfile);

// Converts a picture to sRGB band by band on a helper thread while its reader is still decoding
// the rows below, so a profile adds little to the time a photo takes to open. Inactive (and
// free) when the profile is not an RGB profile that needs converting.
class StreamingConversion {
public:
    explicit StreamingConversion(const QByteArray& iccProfile);
    ~StreamingConversion();
    StreamingConversion(const StreamingConversion&) = delete;
    StreamingConversion& operator=(const StreamingConversion&) = delete;

    bool active() const;
    // Rows [0, rowsDone) of the 32-bit BGRA picture at `bits` are final.
    void rowsDone(uchar* bits, qsizetype stride, int width, int rowsDone);
    // Waits until every announced row is converted; true when the picture was converted whole.
    bool finish(int height);
    // Stops after the band under way, converting no more.
    void abandon();

private:
    struct State;
    State* state_;
};

// For a CMYK JPEG: `picture` (Format_ARGB32 or RGB32) holds the CMYK samples as libjpeg gives
// them, one byte each per pixel in C, M, Y, K order (Adobe's inverted when `inverted`). They are
// turned into sRGB through the CMYK profile, in place. Returns false, leaving the samples, when
// the profile is not a usable CMYK profile.
bool convertCmykToSrgb(QImage& picture, const QByteArray& iccProfile, bool inverted);

// The profile's colour space, as ICC names it ("RGB ", "GRAY", "CMYK"…); empty when the bytes
// are not a profile.
QByteArray profileColourSpace(const QByteArray& iccProfile);

// The profile's description tag (e.g. "Adobe RGB (1998)"); empty when it has none.
QString profileDescription(const QByteArray& iccProfile);

// True when the profile describes sRGB itself (by its description or its colorants), so the
// conversion can be skipped.
bool isSrgbProfile(const QByteArray& iccProfile);

// An sRGB profile to embed in a file whose pixels were converted to sRGB.
QByteArray srgbProfile();

// An RGB profile from a PNG's cHRM chromaticities (white point, then red, green and blue, as
// x, y pairs) on the sRGB tone curve (the PNG reader already gives sRGB-encoded samples).
QByteArray profileFromChromaticities(const double (&xy)[8]);

// An RGB profile for colours a HEIF or AVIF file names by code points (ITU-T H.273 colour
// primaries and transfer characteristics) instead of carrying a profile, such as Display P3 or
// BT.2020 from phones. Empty for sRGB's own, and for what is left as stored: unknown code
// points and HDR curves (PQ, HLG), which would need tone mapping.
QByteArray profileFromCodePoints(int colourPrimaries, int transferCharacteristics);

} // namespace lumeno::imaging
