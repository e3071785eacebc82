#pragma once

#include <QString>

namespace lumeno::batch {

// The output name of a converted file: the text from the last "." is replaced by `extension`
// (with its point) when that "." is not the first character; otherwise `extension` is appended.
// "photo.jpg" → "photo.png", "photo" → "photo.png", ".hidden" → ".hidden.png".
QString replaceExtension(const QString& fileName, const QString& extension);

} // namespace lumeno::batch
