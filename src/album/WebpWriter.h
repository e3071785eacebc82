#pragma once

#include <QImage>
#include <QString>

namespace lumeno::album {

// Writes `picture` as a lossy WebP (with its alpha) of the given quality (0–100), atomically.
// Throws UserError.
void writeLossyWebp(const QImage& picture, const QString& path, int quality);

} // namespace lumeno::album
