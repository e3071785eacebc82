#pragma once

#include <QString>
#include <optional>

namespace lumeno::media {

// What the MediaInfo library says about one file.
struct MediaInfoText {
    QString version; // the library's own version text
    QString report;  // its standard text report, empty when it could not read the file
};

// The MediaInfo library (libmediainfo), opened on first use and kept loaded for the rest of the
// run. Safe to call from any thread; each read uses its own handle.
class MediaInfoLibrary {
public:
    // The soname to open; tests point it elsewhere to see the "not loadable" path.
    static void setLibraryName(const QString& fileName);
    static QString libraryName();

    // False when the library or one of the entry points it needs is missing.
    static bool available();

    // How many times the library has been opened in this run (it stays open once it is).
    static int timesLoaded();

    // The library's version and report for the file; nullopt when the library is not loadable.
    static std::optional<MediaInfoText> read(const QString& fileName);
};

} // namespace lumeno::media
