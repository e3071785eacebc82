/*
 * Renames one entry within its folder and builds the clipboard data for copied files; the two
 * functions share no state. A rename is tested step by step before the disk is touched, and each
 * refusal comes back as a translated text.
 */
#include "FileCommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace lumeno::explorer {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::explorer::FileCommands)
};

} // namespace

QString renameEntry(const QString& fullPath, const QString& newName) {
    const QFileInfo entry(fullPath);
    // An unchanged name counts as done; further down, the test for a taken name would find the
    // entry itself.
    if (newName == entry.fileName()) {
        return {};
    }
    if (newName.contains(QLatin1Char('/'))) {
        return Texts::tr("A name cannot contain a path separator: %1").arg(newName);
    }
    if (newName.isEmpty() || newName == QLatin1String(".") || newName == QLatin1String("..")) {
        return Texts::tr("\"%1\" is not a valid name.").arg(newName);
    }
    // exists() follows links and is false for one whose target is gone, so isSymLink() is asked as
    // well before this path counts as free.
    const QString target = entry.absolutePath() + QLatin1Char('/') + newName;
    // rename(2) would silently replace an existing file of that name.
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        return Texts::tr("Cannot rename \"%1\": \"%2\" already exists.").arg(entry.fileName(), newName);
    }
    if (!QDir().rename(fullPath, target)) {
        return Texts::tr("Cannot rename \"%1\" to \"%2\".").arg(entry.fileName(), newName);
    }
    return {};
}

QMimeData* copiedFilesData(const QStringList& paths) {
    QList<QUrl> urls;
    QStringList names;
    QByteArray copied("copy");
    for (const QString& path : paths) {
        urls << QUrl::fromLocalFile(path);
        names << QFileInfo(path).fileName();
        copied += '\n' + urls.back().toEncoded();
    }
    auto* data = new QMimeData;
    data->setUrls(urls);
    data->setData(QStringLiteral("x-special/gnome-copied-files"), copied);
    data->setText(names.join(QLatin1Char('\n')));
    return data;
}

} // namespace lumeno::explorer
