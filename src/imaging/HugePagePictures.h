#pragma once

#include <QImage>

namespace lumeno::imaging {

// Large pictures on transparent huge pages, where the system grants them on request: a fresh
// 24-megapixel buffer is otherwise touched 4 KB at a time, tens of thousands of page faults that
// cost a large share of a decode (most of it in virtual machines). A width × height
// Format_ARGB32 picture of at least 8 MB on its own mapping, freed with the picture's last copy;
// null when the picture is smaller, the mapping fails or the use is off (the caller then
// allocates as usual).
QImage pictureOnHugePages(int width, int height);

// On by default; off in builds with the address sanitizer, which watches heap memory only, so
// that its checks keep covering the decoders' writes into pictures.
bool hugePagePicturesEnabled();
void setHugePagePicturesEnabled(bool enabled);

} // namespace lumeno::imaging
