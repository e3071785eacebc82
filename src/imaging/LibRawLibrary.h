#pragma once

#include <QImage>
#include <QString>

namespace lumeno::imaging {

// A camera RAW file as LibRaw gives it.
struct RawPicture {
    QImage picture;                   // Format_ARGB32, opaque
    bool fromEmbeddedPreview = false; // the camera's JPEG preview, not the sensor data
};

// LibRaw, opened on first use and kept loaded.
class LibRawLibrary {
public:
    // The soname to open; tests point it elsewhere to see the "missing library" path.
    static void setLibraryName(const QString& fileName);
    static QString libraryName();

    // False when the library or one of its entry points is missing.
    static bool available();

    // The embedded JPEG preview when the file has one; otherwise LibRaw's full processing
    // (demosaicing, colour conversion, automatic brightening). Throws DecodeError for a file
    // LibRaw cannot open or process, or a picture above the pixel budget.
    static RawPicture decode(const QString& fileName);
};

} // namespace lumeno::imaging
