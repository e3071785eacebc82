/*
 * Makes the size and extension texts of a list entry and decides which of two names comes first.
 * Comparison works on encoded bytes, so compareEntries only converts its names and passes them on.
 */
#include "EntryOrder.h"

#include <QCoreApplication>
#include <QFile>

namespace lumeno::explorer {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::explorer::EntryOrder)
};

} // namespace

QString extensionText(const QString& name) {
    // "a.tar.gz" gives ".gz", and ".profile" gives the whole name.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

QString sizeText(qint64 bytes) {
    if (bytes < 1024) {
        return Texts::tr("%1 bytes").arg(bytes);
    }
    // Division drops the remainder: 1536 bytes show as 1 kB, and 1048575 as 1023 kB.
    if (bytes < qint64{1024} * 1024) {
        return Texts::tr("%1 kB").arg(bytes / 1024);
    }
    return Texts::tr("%1 MB").arg(bytes / (qint64{1024} * 1024));
}

namespace {

int foldAscii(unsigned char byte) {
    return (byte >= 'a' && byte <= 'z') ? byte - 'a' + 'A' : byte;
}

} // namespace

int compareEntries(const QString& nameA, const QString& nameB) {
    return compareEntryNames(QFile::encodeName(nameA), QFile::encodeName(nameB));
}

int compareEntryNames(const QByteArray& a, const QByteArray& b) {
    // A dot anywhere counts, so "zoo" sorts before "a.txt", and ".profile" goes with the dotted
    // names.
    const bool plainA = !a.contains('.');
    const bool plainB = !b.contains('.');
    if (plainA && !plainB) {
        return -1;
    }
    if (!plainA && plainB) {
        return 1;
    }
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        // Without the unsigned casts, bytes from 128 up could turn negative and sort before ASCII.
        const int difference =
            foldAscii(static_cast<unsigned char>(a[i])) - foldAscii(static_cast<unsigned char>(b[i]));
        if (difference != 0) {
            return difference;
        }
    }
    return static_cast<int>(a.size() - b.size());
}

} // namespace lumeno::explorer
