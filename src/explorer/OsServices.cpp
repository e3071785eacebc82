/*
 * Answers what the explorer asks of the desktop: where a standard folder lies, what a mounted
 * volume is called, which three-letter code names the window language, and how files are deleted.
 * The lookups report a missing answer as an empty string. Deleting runs from the settings file to
 * a question and then through the files one by one, and its result separates a refusal from a
 * failure.
 */
#include "OsServices.h"

#include "core/Dialogs.h"
#include "core/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QStorageInfo>
#include <set>

namespace lumeno::explorer {

QString specialFolderPath(int folderId) {
    QStandardPaths::StandardLocation location;
    switch (folderId) {
    case kDesktopFolder:
        location = QStandardPaths::DesktopLocation;
        break;
    case kPicturesFolder:
        location = QStandardPaths::PicturesLocation;
        break;
    default:
        return {};
    }
    QString path = QStandardPaths::writableLocation(location);
    // The size test keeps the root folder as "/" instead of chopping it to nothing.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) {
        path.chop(1);
    }
    // A longer path is dropped whole, since a shortened one would name a different folder.
    return path.size() > 260 ? QString() : path;
}

namespace {

// cleanPath drops a trailing slash, so "/mnt/usb/" and "/mnt/usb" compare equal in
// driveDisplayName.
QString normalisedMountPoint(const QString& path) {
    QString clean = QDir::cleanPath(path);
    return clean;
}

bool isRemovableDevice(const QByteArray& device) {
    // /dev/sdb1 -> /sys/class/block/sdb1/../removable, /dev/sdb -> /sys/class/block/sdb/removable
    if (!device.startsWith("/dev/")) {
        return false;
    }
    // Links are followed first, so an alias under /dev ends as the kernel's own device name, the
    // one listed in /sys/class/block.
    const QString name =
        QFileInfo(QString::fromLocal8Bit(device)).canonicalFilePath().section(QLatin1Char('/'), -1);
    const QString sysPath = QStringLiteral("/sys/class/block/") + name;
    // A partition has no flag of its own, so its disk's is tried next. The entries of
    // /sys/class/block are links, and the system resolves ".." from the link's target: sdb1 leads
    // to the directory of sdb.
    for (const QString& candidate :
         {sysPath + QStringLiteral("/removable"), sysPath + QStringLiteral("/../removable")}) {
        QFile flag(candidate);
        if (flag.open(QIODevice::ReadOnly)) {
            return flag.readAll().trimmed() == "1";
        }
    }
    return false;
}

} // namespace

QString driveDisplayName(const QString& mountPoint) {
    if (mountPoint.isEmpty()) {
        return {};
    }
    const QString drive = normalisedMountPoint(mountPoint);
    const QStorageInfo storage(drive);
    // QStorageInfo describes the volume that holds a path, so its root has to equal the path asked
    // for: with a volume on /home, "/home/ann" finds root "/home" and gives an empty string.
    if (!storage.isValid() || QDir::cleanPath(storage.rootPath()) != drive) {
        return {};
    }
    const QString label = storage.name();
    // A label wins over the kind, whatever the file system: DATA on /mnt/d gives "DATA (/mnt/d)".
    if (!label.isEmpty()) {
        return label + QStringLiteral(" (") + drive + QLatin1Char(')');
    }
    static const std::set<QByteArray> remote{"nfs",   "nfs4",       "cifs",  "smb3",        "smbfs",
                                             "sshfs", "fuse.sshfs", "davfs", "fuse.davfs2", "afs",
                                             "ceph",  "glusterfs",  "9p"};
    static const std::set<QByteArray> optical{"iso9660", "udf"};
    static const std::set<QByteArray> ram{"tmpfs", "ramfs"};
    static const std::set<QByteArray> pseudo{"proc",    "sysfs",       "devtmpfs",  "devpts",     "cgroup",
                                             "cgroup2", "securityfs",  "debugfs",   "tracefs",    "pstore",
                                             "bpf",     "mqueue",      "hugetlbfs", "configfs",   "fusectl",
                                             "autofs",  "binfmt_misc", "efivarfs",  "rpc_pipefs", "nsfs"};
    const QByteArray type = storage.fileSystemType();
    const char* kind = nullptr;
    // The type decides before the device is asked, so a disc is called optical even if its drive
    // is flagged removable.
    if (remote.count(type) != 0) {
        kind = kNetworkDriveText;
    } else if (optical.count(type) != 0) {
        kind = kOpticalDriveText;
    } else if (ram.count(type) != 0) {
        kind = kRamDiskText;
    } else if (pseudo.count(type) != 0 || type.isEmpty()) {
        return {};
    } else if (isRemovableDevice(storage.device())) {
        kind = kRemovableDriveText;
    } else {
        kind = kFixedDriveText;
    }
    // The kind's text was only marked for translation in the header; this context has to match the
    // one used there.
    return QCoreApplication::translate("lumeno::explorer::OsServices", kind) + QStringLiteral(" (") + drive +
           QLatin1Char(')');
}

// Both accepted locale ids lead to the same answer, taken from the application's default QLocale.
QString localeString(unsigned localeId, unsigned infoType) {
    if (localeId != kSystemDefaultLocale && localeId != kUserDefaultLocale) {
        return {};
    }
    if (infoType != kAbbreviatedLanguageName) {
        return {};
    }
    // The windows' language: the system's unless the settings force another.
    const QLocale locale;
    // The C locale has no entry in the table, so it is answered as American English before the
    // search.
    if (locale.language() == QLocale::C) {
        return QStringLiteral("ENU");
    }
    // The Windows abbreviations of the common languages; others are the ISO 639-2 code.
    struct Known {
        QLocale::Language language;
        QLocale::Territory territory; // AnyTerritory: the language's main form
        const char* name;
    };
    // The first match wins, so a language's AnyTerritory entry has to follow its territory
    // entries: German in Austria gives "DEA", German in Luxembourg falls through to "DEU".
    static const Known known[] = {
        {QLocale::English, QLocale::UnitedKingdom, "ENG"},
        {QLocale::English, QLocale::Australia, "ENA"},
        {QLocale::English, QLocale::Canada, "ENC"},
        {QLocale::English, QLocale::AnyTerritory, "ENU"},
        {QLocale::German, QLocale::Austria, "DEA"},
        {QLocale::German, QLocale::Switzerland, "DES"},
        {QLocale::German, QLocale::AnyTerritory, "DEU"},
        {QLocale::French, QLocale::Canada, "FRC"},
        {QLocale::French, QLocale::Belgium, "FRB"},
        {QLocale::French, QLocale::AnyTerritory, "FRA"},
        {QLocale::Spanish, QLocale::Mexico, "ESM"},
        {QLocale::Spanish, QLocale::AnyTerritory, "ESN"},
        {QLocale::Italian, QLocale::AnyTerritory, "ITA"},
        {QLocale::Portuguese, QLocale::Brazil, "PTB"},
        {QLocale::Portuguese, QLocale::AnyTerritory, "PTG"},
        {QLocale::Dutch, QLocale::AnyTerritory, "NLD"},
        {QLocale::Polish, QLocale::AnyTerritory, "PLK"},
        {QLocale::Russian, QLocale::AnyTerritory, "RUS"},
        {QLocale::Ukrainian, QLocale::AnyTerritory, "UKR"},
        {QLocale::Czech, QLocale::AnyTerritory, "CSY"},
        {QLocale::Hungarian, QLocale::AnyTerritory, "HUN"},
        {QLocale::Turkish, QLocale::AnyTerritory, "TRK"},
        {QLocale::Greek, QLocale::AnyTerritory, "ELL"},
        {QLocale::Swedish, QLocale::AnyTerritory, "SVE"},
        {QLocale::Danish, QLocale::AnyTerritory, "DAN"},
        {QLocale::Finnish, QLocale::AnyTerritory, "FIN"},
        {QLocale::NorwegianBokmal, QLocale::AnyTerritory, "NOR"},
        {QLocale::Japanese, QLocale::AnyTerritory, "JPN"},
        {QLocale::Korean, QLocale::AnyTerritory, "KOR"},
        {QLocale::Chinese, QLocale::Taiwan, "CHT"},
        {QLocale::Chinese, QLocale::AnyTerritory, "CHS"},
    };
    for (const Known& entry : known) {
        if (entry.language == locale.language() &&
            (entry.territory == QLocale::AnyTerritory || entry.territory == locale.territory())) {
            return QString::fromLatin1(entry.name);
        }
    }
    return QLocale::languageToCode(locale.language(), QLocale::ISO639Part2).toUpper();
}

// The digits run from year to second, so names sort by time; two calls within the same second give
// the same name.
QString screenshotFileName(const QDateTime& when) {
    return QStringLiteral("screenshot_") + when.toString(QStringLiteral("yyyyMMddHHmmss")) +
           QStringLiteral(".jpg");
}

// Without a settings file nothing is read and the answer is false, so deleting is then for good.
bool movesDeletedFilesToTrash(const QString& cfgFile) {
    return !cfgFile.isEmpty() &&
           core::IniReadBool(QLatin1String(kSettingsSection), QLatin1String(kMoveDeletedFilesToTrashKey),
                             false, cfgFile);
}

bool isFolderLeftByDelete(const QString& path) {
    const QFileInfo info(path);
    // isDir follows links, so a link to a folder has to be excluded here. A missing path is no
    // folder either.
    return info.isDir() && !info.isSymLink();
}

DeleteResult confirmAndDeleteFiles(const QStringList& paths, const QString& cfgFile, QWidget* parent) {
    DeleteResult result;
    // With nothing to delete no question is asked, and the outcome stays Declined.
    if (paths.isEmpty()) {
        return result;
    }
    // Read once before the question, so the files go where the question said they would.
    const bool toTrash = movesDeletedFilesToTrash(cfgFile);
    const bool one = paths.size() == 1;
    QString what = one ? QFileInfo(paths.front()).fileName()
                       : QCoreApplication::translate("lumeno::explorer::DeleteQuestion", "%n files", nullptr,
                                                     static_cast<int>(paths.size()));
    if (toTrash) {
        what += QLatin1Char('\n') +
                (one ? QCoreApplication::translate("lumeno::explorer::DeleteQuestion",
                                                   "It goes to the trash, from where it can be restored.")
                     : QCoreApplication::translate("lumeno::explorer::DeleteQuestion",
                                                   "They go to the trash, from where they can be restored."));
    }
    core::Dialogs::Question question;
    question.title = QCoreApplication::translate("lumeno::explorer::DeleteQuestion", "Remove File");
    question.text = QCoreApplication::translate("lumeno::explorer::DeleteQuestion", "Remove File?");
    question.informativeText = what;
    question.defaultAnswer = core::Dialogs::Answer::No;
    question.escapeAnswer = core::Dialogs::Answer::No;
    // Every answer but Yes leaves the files alone, with an empty failed list.
    if (core::Dialogs::current().ask(parent, question) != core::Dialogs::Answer::Yes) {
        return result;
    }
    // A failure does not stop the loop, and a file the trash refuses is not removed for good
    // instead. With three paths of which one is a folder, two are deleted, the folder is listed in
    // failed and the outcome is Failed.
    for (const QString& path : paths) {
        if (isFolderLeftByDelete(path) || !(toTrash ? QFile::moveToTrash(path) : QFile::remove(path))) {
            result.failed << path;
        }
    }
    result.outcome = result.failed.isEmpty() ? DeleteOutcome::Deleted : DeleteOutcome::Failed;
    return result;
}

DeleteOutcome confirmAndDeleteFile(const QString& path, const QString& cfgFile, QWidget* parent) {
    return confirmAndDeleteFiles({path}, cfgFile, parent).outcome;
}

} // namespace lumeno::explorer
