#pragma once

#include <QByteArray>
#include <QImage>

namespace lumeno::imaging::codecs {

// Formats Qt reads well itself: BMP, ICO/CUR (the largest entry) and XPM. `format` is Qt's
// format name ("bmp", "ico", "cur", "xpm").
QImage decodeWithQt(const QByteArray& data, const char* format);

bool looksLikeBmp(const QByteArray& head);
bool looksLikeIco(const QByteArray& head);
bool looksLikeCur(const QByteArray& head);
bool looksLikeXpm(const QByteArray& head);

} // namespace lumeno::imaging::codecs
