#pragma once

#include <QByteArray>

namespace lumeno::imaging {

// The ICC profile a JPEG (APP2), PNG (iCCP), TIFF (tag 34675) or WebP (ICCP) file carries, found
// in the file's bytes without decoding the picture. A PNG that has cHRM chromaticities but
// neither iCCP nor sRGB gets a profile made from them. Empty when there is none (the picture is
// then taken as sRGB) or the file is of another format.
QByteArray embeddedIccProfile(const QByteArray& fileData);

} // namespace lumeno::imaging
