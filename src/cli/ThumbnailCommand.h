#pragma once

#include <QString>
#include <QStringList>

namespace lumeno::cli {

// `lumeno2-convert --thumbnail SIZE INPUT OUTPUT`, what the desktop's file managers run through
// the installed thumbnailer entry for the picture types only this program reads.
struct ThumbnailRequest {
    int size = 0; // the longest side at most, in pixels
    QString input;
    QString output;
};

inline constexpr int kLargestThumbnail = 4096;

// Whether the command line asks for a thumbnail: its first argument is --thumbnail.
bool asksForThumbnail(const QStringList& arguments);

// The arguments after the program name; returns an error text, empty when all is well. INPUT may
// also be a file:// address, as file managers give with %u.
QString parseThumbnailArguments(const QStringList& arguments, ThumbnailRequest& request);

// Decodes INPUT as the viewer does (a JPEG reduced in the DCT, other formats through their own
// families; EXIF orientation and colour profile applied as the viewer's settings say), fits it
// into SIZE × SIZE without enlarging it and writes it as PNG, whole or not at all. Returns an
// error text, empty when the thumbnail was written.
QString writeThumbnail(const ThumbnailRequest& request, const QString& registryFile);

} // namespace lumeno::cli
