/*
 * Reads whole files for the readers and derives the key by which a format is looked up. A failure
 * to open or read becomes a DecodeError with the path and the file's error text.
 */
#include "FileBytes.h"

#include "DecodeError.h"

#include <QCoreApplication>
#include <QFile>

namespace lumeno::imaging {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::imaging::FileBytes)
};

} // namespace

QByteArray readFileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw DecodeError(Texts::tr("Cannot open \"%1\": %2").arg(path, file.errorString()));
    }
    QByteArray bytes = file.readAll();
    // readAll cannot report a failure itself, so without this check a broken read would pass for a
    // shorter file.
    if (file.error() != QFileDevice::NoError) {
        throw DecodeError(Texts::tr("Cannot read \"%1\": %2").arg(path, file.errorString()));
    }
    return bytes;
}

QString extensionKey(const QString& fileName) {
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // A point before the last slash belongs to a folder: "a.b/c" has its point at 1 and its slash
    // at 3.
    if (dot < 0 || dot < slash) {
        return {};
    }
    return fileName.mid(dot).toUpper();
}

} // namespace lumeno::imaging
