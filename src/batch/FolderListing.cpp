/*
 * Gives the file list page its data from the settings and the disk: wildcard patterns, the
 * matching files of one folder and the mounted volumes. The functions keep no state between calls,
 * so each call reads afresh. Patterns from conversionMask are in the form browserFiles expects.
 */
#include "FolderListing.h"

#include "core/IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <algorithm>

namespace lumeno::batch {

// Blanks around patterns and empty pieces are dropped: "*.JPG; ;*.PNG" gives two patterns. A value
// of separators alone gives an empty list, with which browserFiles finds nothing.
QStringList conversionMask(const QString& formatFile) {
    const QString mask = core::IniFile(formatFile)
                             .readString(QStringLiteral("BatchConverter"), QStringLiteral("Conversion"),
                                         QStringLiteral("*.JPG;*.PNG"));
    QStringList patterns;
    for (const QString& p : mask.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!p.trimmed().isEmpty()) {
            patterns << p.trimmed();
        }
    }
    return patterns;
}

QStringList browserFiles(const QString& folder, const QStringList& patterns) {
    QList<QRegularExpression> matchers;
    for (const QString& p : patterns) {
        // The converted expression is anchored to the whole name, so "*.JPG" takes "a.jpg" but not
        // "a.jpg.bak".
        matchers << QRegularExpression(QRegularExpression::wildcardToRegularExpression(p),
                                       QRegularExpression::CaseInsensitiveOption);
    }
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    QList<QFileInfo> files;
    for (const QFileInfo& info : entries) {
        const QString name = info.fileName();
        if (std::any_of(matchers.begin(), matchers.end(),
                        [&](const QRegularExpression& m) { return m.match(name).hasMatch(); })) {
            files << info;
        }
    }
    // No point after the first character: no extension, so no type.
    auto typeless = [](const QFileInfo& f) { return f.fileName().lastIndexOf(QLatin1Char('.')) <= 0; };
    // For example "b.txt", "README", "A.txt" and ".profile" come out as ".profile", "README",
    // "A.txt", "b.txt": a leading point doesn't count as the start of an extension.
    std::stable_sort(files.begin(), files.end(), [&](const QFileInfo& a, const QFileInfo& b) {
        if (typeless(a) != typeless(b)) {
            return typeless(a);
        }
        const int c = a.fileName().compare(b.fileName(), Qt::CaseInsensitive);
        // Names that differ only in case, such as "A.txt" and "a.txt", fall back to an exact
        // comparison, so their order doesn't depend on the unsorted directory listing.
        return c != 0 ? c < 0 : a.fileName() < b.fileName();
    });
    QStringList paths;
    for (const QFileInfo& f : files) {
        paths << f.absoluteFilePath();
    }
    return paths;
}

QList<DriveEntry> driveEntries() {
    QList<DriveEntry> drives;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady()) {
            continue;
        }
        // A volume at "/" with no label and type ext4 is shown as "/ [ext4]".
        const QString name =
            volume.name().isEmpty() ? QString::fromLatin1(volume.fileSystemType()) : volume.name();
        drives << DriveEntry{volume.rootPath(),
                             volume.rootPath() + QStringLiteral(" [") + name + QLatin1Char(']')};
    }
    return drives;
}

} // namespace lumeno::batch
