#pragma once

#include <QString>

namespace lumeno::core {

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
// Root of the update server (the settings may name another). The server speaks plain HTTP; the
// download address it offers is opened only when it is an http or https address.
inline const QString kUpdateServer = QStringLiteral("http://update.okr-software.org/");
} // namespace vendor

} // namespace lumeno::core
