#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>

namespace lumeno::imaging::codecs {

// The picture sizes the coded streams of a HEIF file declare: the width and height of every HEVC
// sequence parameter set (hvcC) and AV1 sequence header (av1C) among the item properties. The
// codec decodes to these sizes whatever the container's own size (ispe) says, so a small file
// can ask for a huge picture; they are checked before libheif decodes. Boxes or parameter sets
// that cannot be read are skipped: libheif refuses those itself.
QList<QSize> heifCodedSizes(const QByteArray& file);

} // namespace lumeno::imaging::codecs
