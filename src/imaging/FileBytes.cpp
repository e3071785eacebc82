/*
 * Loads files whole for the readers and derives the extension keys that formats are looked up by.
 */
#include "FileBytes.h"

#include "DecodeError.h"

#include <QFile>

namespace lumeno::imaging {

QByteArray readFileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw DecodeError(QStringLiteral("Cannot open \"%1\": %2").arg(path, file.errorString()));
    }
    QByteArray bytes = file.readAll();
    // readAll has no failure result of its own; a broken-off read shows only in the file's error
    // state.
    if (file.error() != QFileDevice::NoError) {
        throw DecodeError(QStringLiteral("Cannot read \"%1\": %2").arg(path, file.errorString()));
    }
    return bytes;
}

QString extensionKey(const QString& fileName) {
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // A point before the last slash belongs to a folder: "/a.b/photo" gives an empty key.
    if (dot < 0 || dot < slash) {
        return {};
    }
    return fileName.mid(dot).toUpper();
}

} // namespace lumeno::imaging
