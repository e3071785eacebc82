#pragma once

#include <QImage>
#include <QString>

namespace lumeno::imaging {

// What the fallback decoder library gives for one file.
struct FallbackPicture {
    QImage picture;                      // Format_ARGB32
    bool wasTrueColourWithAlpha = false; // the library decoded 32 bits per pixel
};

// FreeImage, opened on first use and kept loaded.
class FreeImageLibrary {
public:
    // The soname to open; tests point it elsewhere to see the "not found" path.
    static void setLibraryName(const QString& fileName);
    static QString libraryName();

    // False when the library or one of its entry points is missing.
    static bool available();

    // Detects the format by content, else by the extension table; decodes; throws DecodeError
    // (with the "cannot be displayed" message for an unrecognised file).
    static FallbackPicture decode(const QString& fileName);

    // The format the library would use for the file, −1 when none.
    static int detectFormat(const QString& fileName);
};

} // namespace lumeno::imaging
