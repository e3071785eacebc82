#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace lumeno::imaging {

bool looksLikeWmf(const QByteArray& head);

// The page size of a Windows metafile in pixels: the placeable header's box at 96 pixels per
// inch, else the window extent, else the extent of what it draws. Throws DecodeError when the
// data is not a metafile.
QSize wmfPageSize(const QByteArray& data);

// Renders a Windows metafile at its page size on the window colour (white). A page of zero
// width or height gives no picture (a null image). Throws DecodeError for a damaged file.
QImage renderWmf(const QByteArray& data);

} // namespace lumeno::imaging
