#pragma once

#include <QByteArray>
#include <QString>

namespace lumeno::explorer {

// The texts of one file-list entry and the list's own order.

// From the last dot of the name to its end, dot included; empty when the name has no dot.
QString extensionText(const QString& name);

// "%1 bytes" below 1024, "%1 kB" below 1 MiB, else "%1 MB" (integer division).
QString sizeText(qint64 bytes);

// The list's sort order, always ascending: entries without extension first; then the names
// compared byte by byte with only ASCII letters case-folded, the first byte difference (or the
// length difference when one name begins the other) being the result.
int compareEntries(const QString& nameA, const QString& nameB);
// The same order for names already in the file system's bytes (QFile::encodeName), which spares
// a long listing the conversion on every comparison.
int compareEntryNames(const QByteArray& nameA, const QByteArray& nameB);

} // namespace lumeno::explorer
