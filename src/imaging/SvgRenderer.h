#pragma once

#include <QImage>
#include <QString>

namespace lumeno::imaging {

// The SVG document drawn into a width × height picture on silver, stretched to fit with its
// aspect ratio kept and centred. Throws DecodeError when the document cannot be parsed.
QImage renderSvgFile(const QString& fileName, int width, int height);

} // namespace lumeno::imaging
