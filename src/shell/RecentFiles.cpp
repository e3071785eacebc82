/*
 * Keeps a short list of file paths, newest first, and moves it between memory and numbered keys of
 * the settings file. The functions share no state: a caller reads the list, changes or filters the
 * copy and writes it back.
 */
#include "RecentFiles.h"

#include "core/IniFile.h"

#include <QFileInfo>

namespace lumeno::shell {

namespace {

const QString kSection = QStringLiteral("RecentFiles");

QString keyFor(int number) {
    return QStringLiteral("File%1").arg(number);
}

} // namespace

QStringList withRecentFile(QStringList list, const QString& path) {
    list.removeAll(path);
    list.prepend(path);
    while (list.size() > kRecentFileCount) {
        list.removeLast();
    }
    return list;
}

QStringList existingFiles(const QStringList& list) {
    QStringList existing;
    for (const QString& path : list) {
        if (QFileInfo(path).isFile()) {
            existing << path;
        }
    }
    return existing;
}

QStringList readRecentFiles(const QString& cfgFile) {
    const core::IniFile cfg(cfgFile);
    QStringList list;
    for (int number = 1; number <= kRecentFileCount; ++number) {
        const QString path = cfg.readString(kSection, keyFor(number), QString());
        // Skipping empty and repeated entries closes gaps, so File1 and File3 alone give a list of
        // two.
        if (!path.isEmpty() && !list.contains(path)) {
            list << path;
        }
    }
    return list;
}

void writeRecentFiles(const QString& cfgFile, const QStringList& list) {
    core::IniFile cfg(cfgFile);
    for (int number = 1; number <= kRecentFileCount; ++number) {
        // value() gives an empty string past the end: with three paths, File4 to File10 are
        // blanked and no old entry survives.
        cfg.writeString(kSection, keyFor(number), list.value(number - 1));
    }
    cfg.save();
}

} // namespace lumeno::shell
