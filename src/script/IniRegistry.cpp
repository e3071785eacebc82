/*
 * Answers registry queries from an INI file in which each key is a section named by its full path,
 * such as [HKEY_CURRENT_USER\Software\App]. A root key and subkey are first joined into such a
 * section name, and an unknown root gives an empty name that finds nothing. Subkeys are not stored
 * as such but derived from the section names that begin with the parent's path. The search walks
 * those subkeys in sorted order and reads values through the plain query.
 */
#include "IniRegistry.h"

#include "core/IniFile.h"

#include <QFile>
#include <QRegularExpression>

namespace lumeno::script {

namespace {

QStringList sectionNames(const QString& path) {
    QFile file(path);
    QStringList names;
    if (!file.open(QIODevice::ReadOnly)) {
        return names;
    }
    // Takes the name up to the first ']' and ignores the rest of the line, including a carriage
    // return.
    static const QRegularExpression header(QStringLiteral("^\\s*\\[([^\\]]*)\\]"));
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QRegularExpressionMatch m = header.match(line);
        if (m.hasMatch()) {
            names << m.captured(1).trimmed();
        }
    }
    return names;
}

// Brings script spellings to one form: "/Software/App/" becomes "Software\App".
QString cleanPath(QString path) {
    path.replace(u'/', u'\\');
    while (path.startsWith(u'\\')) {
        path.remove(0, 1);
    }
    while (path.endsWith(u'\\')) {
        path.chop(1);
    }
    return path;
}

} // namespace

IniRegistry::IniRegistry(QString path) : path_(std::move(path)) {}

QString IniRegistry::rootName(quint32 rootKey) {
    switch (rootKey) {
    case 0x80000000u:
        return QStringLiteral("HKEY_CLASSES_ROOT");
    case 0x80000001u:
        return QStringLiteral("HKEY_CURRENT_USER");
    case 0x80000002u:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    case 0x80000003u:
        return QStringLiteral("HKEY_USERS");
    default:
        return {};
    }
}

QString IniRegistry::sectionOf(quint32 rootKey, const QString& subKey) const {
    const QString root = rootName(rootKey);
    if (root.isEmpty()) {
        return {};
    }
    const QString sub = cleanPath(subKey);
    return sub.isEmpty() ? root : root + u'\\' + sub;
}

bool IniRegistry::queryString(quint32 rootKey, const QString& subKey, const QString& valueName,
                              QString& result) const {
    // Cleared first, so a failed query leaves no old text behind.
    result.clear();
    const QString section = sectionOf(rootKey, subKey);
    if (section.isEmpty()) {
        return false;
    }
    const core::IniFile ini(path_);
    // An empty value name means the key's default value, stored under "@".
    const std::optional<QString> value =
        ini.value(section, valueName.isEmpty() ? QStringLiteral("@") : valueName);
    if (!value) {
        return false;
    }
    result = *value;
    return true;
}

QStringList IniRegistry::subKeys(quint32 rootKey, const QString& subKey) const {
    const QString section = sectionOf(rootKey, subKey);
    QStringList found;
    if (section.isEmpty()) {
        return found;
    }
    // The closing backslash keeps "Software\App" from matching "Software\Application".
    const QString prefix = section + u'\\';
    for (const QString& name : sectionNames(path_)) {
        if (!name.startsWith(prefix, Qt::CaseInsensitive)) {
            continue;
        }
        // Only the next path part counts: below "Software", the section "…\Software\App\Sub"
        // yields "App" even if "App" has no section itself.
        const QString child = name.mid(prefix.size()).section(u'\\', 0, 0);
        bool known = false;
        for (const QString& f : found) {
            known = known || f.compare(child, Qt::CaseInsensitive) == 0;
        }
        if (!child.isEmpty() && !known) {
            found << child;
        }
    }
    std::sort(found.begin(), found.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return found;
}

bool IniRegistry::searchString(quint32 rootKey, const QString& subKey, const QString& keyToSearch,
                               const QString& valueName, QString& result) const {
    bool found = false;
    for (const QString& child : subKeys(rootKey, subKey)) {
        if (child.contains(keyToSearch, Qt::CaseSensitive)) {
            // An empty subKey leaves a leading backslash here, which sectionOf strips again.
            queryString(rootKey, cleanPath(subKey) + u'\\' + child, valueName, result);
            found = true;
        } else {
            found = false;
        }
    }
    return found;
}

} // namespace lumeno::script
