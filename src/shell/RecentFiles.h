#pragma once

#include <QString>
#include <QStringList>

namespace lumeno::shell {

// The files the user opened last, newest first: kept in the settings file's [RecentFiles]
// section as "File1" to "File10" (empty keys where the list is shorter) and offered in the
// application panel.
inline constexpr int kRecentFileCount = 10;

// `list` with `path` put first (its earlier place dropped), cut to kRecentFileCount.
QStringList withRecentFile(QStringList list, const QString& path);

// `list` without the files that no longer exist.
QStringList existingFiles(const QStringList& list);

QStringList readRecentFiles(const QString& cfgFile);
// Rewrites the section; throws UserError when the settings file cannot be written.
void writeRecentFiles(const QString& cfgFile, const QStringList& list);

} // namespace lumeno::shell
