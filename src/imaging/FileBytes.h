#pragma once

#include <QByteArray>
#include <QString>

namespace lumeno::imaging {

// The whole content of a file for a reader; throws DecodeError when it cannot be read.
QByteArray readFileBytes(const QString& path);

// Upper-case extension with its point ("photo.Jpg" → ".JPG"); empty when the last path
// component has no point.
QString extensionKey(const QString& fileName);

} // namespace lumeno::imaging
