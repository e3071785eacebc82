#pragma once

#include <QDateTime>
#include <QString>

class QWidget;

namespace lumeno::explorer {

// Shell special folders the program asks for.
inline constexpr int CSIDL_DESKTOP = 0;
inline constexpr int CSIDL_MYPICTURES = 39;

// The folder's path without trailing delimiter (at most 260 characters); empty when unknown.
QString SpecialFolderPath(int csidl);

// Texts naming a drive by its kind.
inline const char* const rs_drive_fixed = "Local Drive";
inline const char* const rs_drive_cdrom = "Optical Drive";
inline const char* const rs_drive_removable = "Removable Drive";
inline const char* const rs_drive_remote = "Network Drive";
inline const char* const rs_drive_ramdisk = "Ram Disk";

// "LABEL (mount point)" for a labelled volume, else the kind's text and the mount point in
// parentheses; empty for a path that is no mount point or a volume of no known kind.
QString DriveDisplayName(const QString& mountPoint);

// Locale identifiers and information types the program asks for.
inline constexpr unsigned LOCALE_SYSTEM_DEFAULT = 0x0800;
inline constexpr unsigned LOCALE_USER_DEFAULT = 0x0400;
inline constexpr unsigned LOCALE_SABBREVLANGNAME = 3;

// The system's text for the locale and information type (the three-letter abbreviated language
// name, such as "ENU" or "DEU"); empty when the information is missing.
QString LocaleString(unsigned localeId, unsigned infoType);

// "screenshot_YYYYMMDDhhnnss.jpg" for the given local time.
QString screenshotFileName(const QDateTime& when);

// Asks "Remove File?" and deletes the file (no recycle bin, no folders) only on Yes.
enum class DeleteOutcome { Declined, Deleted, Failed };
DeleteOutcome ConfirmAndDeleteFile(const QString& path, QWidget* parent = nullptr);

} // namespace lumeno::explorer
