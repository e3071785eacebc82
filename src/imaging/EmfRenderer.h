#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace lumeno::imaging {

bool looksLikeEmf(const QByteArray& head);

// The metafile's own size in pixels: its frame (in 0.01 mm) at the reference device's
// resolution from the header. Throws DecodeError when the data is not an enhanced metafile.
QSize emfSize(const QByteArray& data);

// Renders an enhanced metafile at its own size on a transparent picture; the GDI records are
// drawn, EMF+ comments are skipped (dual files carry both). Throws DecodeError.
QImage renderEmf(const QByteArray& data);

} // namespace lumeno::imaging
