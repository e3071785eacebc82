#pragma once

#include <QString>

namespace lumeno::app {

// The maker's addresses, in one place: the About page, the Help links and the web and mail
// labels all take them from here.
namespace vendor {
inline const QString kAuthor = QStringLiteral("OKR Software");
inline const QString kWebSite = QStringLiteral("https://lumeno.okr-software.org/");
inline const QString kEmail = QStringLiteral("lumeno@okr-software.org");
inline const QString kHomePage = QStringLiteral("https://lumeno.okr-software.org/lumeno2/");
inline const QString kSupportForum = QStringLiteral("https://forum.okr-software.org/c/lumeno2/");
inline const QString kDocumentation = QStringLiteral("https://lumeno.okr-software.org/lumeno2/docs/");
inline const QString kChangeLog = QStringLiteral("https://lumeno.okr-software.org/lumeno2/changes/");
} // namespace vendor

} // namespace lumeno::app
