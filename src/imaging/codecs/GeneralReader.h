#pragma once

#include "ProfiledPicture.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace lumeno::imaging::codecs {

// One still-picture reader the general reader can choose.
struct StillReader {
    const char* name;
    bool (*sniff)(const QByteArray& head); // nullptr: chosen by extension only
    const char* const* extensions;         // upper case with point, nullptr-terminated
    QImage (*decode)(const QByteArray& data);
};

// The readers in the order the content test tries them.
const StillReader* stillReaders(int* count);

// Chooses the reader by content first, then by the extension; throws DecodeError when none
// fits or the reader fails.
QImage decodeStill(const QByteArray& data, const QString& extension);

// The same with the ICC profile of the decoded pixels, for the readers that return one (HEIF,
// JPEG XL); empty for the others.
ProfiledPicture decodeProfiledStill(const QByteArray& data, const QString& extension);

} // namespace lumeno::imaging::codecs
