#include "AtomicFile.h"

#include "UserError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cstdio>

namespace lumeno::core {

namespace {

void ensureFolder(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        throw UserError(QStringLiteral("Cannot create folder \"%1\".").arg(folder));
    }
}

} // namespace

void writeFileAtomically(const QString& path, const QByteArray& content) {
    ensureFolder(path);
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        throw UserError(QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString()));
    }
    if (file.write(content) != content.size() || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw UserError(QStringLiteral("Cannot write \"%1\": %2").arg(path, reason));
    }
}

void writeFileAtomically(const QString& path, const std::function<bool(const QString& tempPath)>& write) {
    ensureFolder(path);
    const QFileInfo target(path);
    QTemporaryFile temp(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                        QStringLiteral(".XXXXXX"));
    if (!temp.open()) {
        throw UserError(QStringLiteral("Cannot write \"%1\": %2").arg(path, temp.errorString()));
    }
    const QString tempPath = temp.fileName();
    temp.close();
    // The writer fills the file by its own means (a C library, say); the temporary stays ours.
    if (!write(tempPath)) {
        throw UserError(QStringLiteral("Cannot write \"%1\".").arg(path));
    }
    // Keep the permissions an ordinary new file would get, not the temporary file's 0600.
    QFile::setPermissions(tempPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (std::rename(QFile::encodeName(tempPath).constData(), QFile::encodeName(path).constData()) != 0) {
        throw UserError(QStringLiteral("Cannot replace \"%1\".").arg(path));
    }
    temp.setAutoRemove(false);
}

} // namespace lumeno::core
