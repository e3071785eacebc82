#pragma once

#include <QImage>
#include <QString>

namespace lumeno::imaging {

// The SVG document drawn into a width × height picture on silver, stretched to fit with its
// aspect ratio kept and centred. Throws DecodeError when the document cannot be parsed.
QImage renderSvgFile(const QString& fileName, int width, int height);

// The SVG document on a transparent picture: at the size the document gives itself, or, when
// `size` is valid, fitted into that size with its aspect ratio kept and centred. Throws
// DecodeError when the document cannot be parsed or has no size and none is given.
QImage renderSvgOnTransparent(const QString& fileName, QSize size = QSize());

} // namespace lumeno::imaging
