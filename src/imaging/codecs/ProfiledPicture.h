#pragma once

#include <QByteArray>
#include <QImage>

namespace lumeno::imaging::codecs {

// A decoded picture with the ICC profile its pixels are in, as the file carried it. The reader
// does not convert: the colour step turns the pixels into sRGB with these bytes. Empty bytes:
// the pixels are sRGB already (or the file named no colour space).
struct ProfiledPicture {
    QImage picture;
    QByteArray iccProfile;
};

} // namespace lumeno::imaging::codecs
