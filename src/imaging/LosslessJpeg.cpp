#include "LosslessJpeg.h"

#include "core/UserError.h"

namespace lumeno::imaging {

// First commit: declarations only; the bodies follow.
JpegLayout readJpegLayout(const QByteArray&) { throw core::UserError(std::string("not yet")); }
int estimateJpegQuality(const QByteArray&) { throw core::UserError(std::string("not yet")); }
LosslessCheck checkLosslessPlan(const JpegLayout&, const LosslessPlan&) { throw core::UserError(std::string("not yet")); }
QByteArray transformJpegLosslessly(const QByteArray&, const LosslessPlan&) { throw core::UserError(std::string("not yet")); }
QByteArray withUprightExif(const QByteArray&, LosslessTransform, const std::optional<QRectF>&) {
    throw core::UserError(std::string("not yet"));
}

} // namespace lumeno::imaging
