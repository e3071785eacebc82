/*
 * Unpacks a ZIP archive in two passes over one open handle. The first pass reads each entry's
 * metadata, checks its name and any stated size, and collects a list; the second walks that list
 * to create folders and write files. Bad names therefore surface before the disk is touched, while
 * a read or write failure in the second pass leaves the files already written in place.
 */
#include "AssetArchive.h"

#include "ReplaceFile.h"
#include "core/Owned.h"
#include "core/UserError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <memory>
#include <vector>
#include <zip.h>

namespace lumeno::album {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::album::AssetArchive)
};

using Archive = core::Owned<zip_t, zip_discard>;
using ArchiveEntry = core::Owned<zip_file_t, zip_fclose>;

// Never returns, so callers go on without an else branch; the archive and entry handles are
// released as the exception unwinds.
[[noreturn]] void refuse(const QString& archivePath, const QString& why) {
    throw core::UserError(Texts::tr("Cannot unpack \"%1\": %2").arg(archivePath, why));
}

// Entries larger than this are not web assets; refusing them keeps a hostile archive from
// filling the disk.
constexpr zip_uint64_t kLargestEntry = 64ull * 1024 * 1024;

} // namespace

bool isSafeEntryName(const QString& name) {
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QChar(0)) || (name.size() >= 2 && name[1] == QLatin1Char(':'))) {
        return false;
    }
    // Whole segments are compared, so "a/../b" is refused while "a..b/c" passes. A folder name
    // such as "css/" yields "css" and an empty part, which is accepted.
    const QStringList parts = name.split(QLatin1Char('/'));
    for (const QString& part : parts) {
        if (part == QLatin1String("..")) {
            return false;
        }
    }
    return true;
}

QStringList extractArchive(const QString& archivePath, const QString& folder) {
    int error = 0;
    // Opened read-only, so discarding the handle at the end loses nothing.
    const Archive archive(zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &error));
    if (!archive) {
        refuse(archivePath, Texts::tr("it is missing or not a ZIP archive."));
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    struct Entry {
        zip_uint64_t index;
        QString name;
        bool folder;
        zip_uint64_t size;
    };
    std::vector<Entry> entries;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), zip_uint64_t(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
            refuse(archivePath, Texts::tr("an entry cannot be read."));
        }
        const QString name = QString::fromUtf8(stat.name);
        if (!isSafeEntryName(name)) {
            refuse(archivePath, Texts::tr("the entry \"%1\" would be written outside the folder.").arg(name));
        }
        if ((stat.valid & ZIP_STAT_SIZE) && stat.size > kLargestEntry) {
            refuse(archivePath, Texts::tr("the entry \"%1\" is too large.").arg(name));
        }
        // ZIP marks a folder by a trailing slash in its name; the second pass relies on this flag.
        entries.push_back({zip_uint64_t(i), name, name.endsWith(QLatin1Char('/')), stat.size});
    }

    const QDir target(folder);
    QStringList written;
    for (const Entry& entry : entries) {
        const QString path = target.filePath(entry.name);
        if (entry.folder) {
            if (!QDir().mkpath(path)) {
                refuse(archivePath, Texts::tr("cannot create \"%1\".").arg(path));
            }
            continue;
        }
        // Scoped to one iteration, so each entry is closed before the next opens and before the
        // archive goes.
        const ArchiveEntry file(zip_fopen_index(archive.get(), entry.index, 0));
        if (!file) {
            refuse(archivePath, Texts::tr("the entry \"%1\" cannot be read.").arg(entry.name));
        }
        QByteArray bytes(qsizetype(entry.size), Qt::Uninitialized);
        const zip_int64_t got = zip_fread(file.get(), bytes.data(), entry.size);
        // A short read counts as damage too: 90 bytes from an entry listed as 100 are never
        // written.
        if (got < 0 || zip_uint64_t(got) != entry.size) {
            refuse(archivePath, Texts::tr("the entry \"%1\" is damaged.").arg(entry.name));
        }
        replaceFile(path, bytes);
        written << path;
    }
    return written;
}

} // namespace lumeno::album
