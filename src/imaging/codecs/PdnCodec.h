#pragma once

#include <QByteArray>
#include <QImage>

namespace lumeno::imaging::codecs {

bool looksLikePdn(const QByteArray& head);

// A Paint.NET document (version 3 and later): its visible layers flattened bottom to top with
// their opacity and blend modes.
QImage decodePdn(const QByteArray& data);

} // namespace lumeno::imaging::codecs
