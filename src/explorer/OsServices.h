#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

class QWidget;

namespace lumeno::explorer {

// Shell special folders the program asks for.
inline constexpr int kDesktopFolder = 0;
inline constexpr int kPicturesFolder = 39;

// The folder's path without trailing delimiter (at most 260 characters); empty when unknown.
QString specialFolderPath(int folderId);

// Texts naming a drive by its kind.
inline const char* const kFixedDriveText = QT_TRANSLATE_NOOP("lumeno::explorer::OsServices", "Local Drive");
inline const char* const kOpticalDriveText =
    QT_TRANSLATE_NOOP("lumeno::explorer::OsServices", "Optical Drive");
inline const char* const kRemovableDriveText =
    QT_TRANSLATE_NOOP("lumeno::explorer::OsServices", "Removable Drive");
inline const char* const kNetworkDriveText =
    QT_TRANSLATE_NOOP("lumeno::explorer::OsServices", "Network Drive");
inline const char* const kRamDiskText = QT_TRANSLATE_NOOP("lumeno::explorer::OsServices", "Ram Disk");

// "LABEL (mount point)" for a labelled volume, else the kind's text and the mount point in
// parentheses; empty for a path that is no mount point or a volume of no known kind.
QString driveDisplayName(const QString& mountPoint);

// Locale identifiers and information types the program asks for.
inline constexpr unsigned kSystemDefaultLocale = 0x0800;
inline constexpr unsigned kUserDefaultLocale = 0x0400;
inline constexpr unsigned kAbbreviatedLanguageName = 3;

// The system's text for the locale and information type (the three-letter abbreviated language
// name, such as "ENU" or "DEU"); empty when the information is missing.
QString localeString(unsigned localeId, unsigned infoType);

// "screenshot_YYYYMMDDhhnnss.jpg" for the given local time.
QString screenshotFileName(const QDateTime& when);

// The settings of deleting: [Settings] MoveDeletedFilesToTrash, off unless chosen. On, a delete
// moves files to the desktop's trash (the freedesktop.org one), from where the file manager
// restores them; off, they are removed for good.
inline const char* const kSettingsSection = "Settings";
inline const char* const kMoveDeletedFilesToTrashKey = "MoveDeletedFilesToTrash";
bool movesDeletedFilesToTrash(const QString& cfgFile);

// Asks "Remove File?" (caption "Remove File", Yes and No, the question icon) and removes the
// files only on Yes: to the trash when the settings of `cfgFile` say so, else for good; never a
// folder. No is the default button and Esc answers No, so a stray Return removes nothing. The
// informative text names the file, or the count of several, and says when they go to the trash.
enum class DeleteOutcome { Declined, Deleted, Failed };
// A folder, which Delete leaves alone (a link to one is a file here).
bool isFolderLeftByDelete(const QString& path);
struct DeleteResult {
    DeleteOutcome outcome = DeleteOutcome::Declined; // Failed when any file is left after Yes
    QStringList failed;                              // the files left after Yes
};
DeleteResult confirmAndDeleteFiles(const QStringList& paths, const QString& cfgFile,
                                   QWidget* parent = nullptr);
DeleteOutcome confirmAndDeleteFile(const QString& path, const QString& cfgFile = {},
                                   QWidget* parent = nullptr);

} // namespace lumeno::explorer
