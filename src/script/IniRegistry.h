#pragma once

#include <QString>
#include <QStringList>

namespace lumeno::script {

// The registry the registry routines of scripts read. There is no system registry here, so it
// is an INI file (`registry.ini` in the configuration folder): one section per key, named by its
// root and path as `[HKEY_LOCAL_MACHINE\SOFTWARE\Vendor\Tool]`, holding the key's string values
// as `Name=text` (`@` names the key's default value). A key's subkeys are the sections one path
// step below it. Names compare without regard to case. Read only.
class IniRegistry {
public:
    explicit IniRegistry(QString path);

    static QString fileIn(const QString& cfgDir) { return cfgDir + QStringLiteral("registry.ini"); }

    // The long name of a root key (0x80000000 … 0x80000003); empty for any other number.
    static QString rootName(quint32 rootKey);

    // RegQueryStringValue: the value's text into `result` (emptied first); false when the key or
    // value does not exist.
    bool queryString(quint32 rootKey, const QString& subKey, const QString& valueName, QString& result) const;
    // RegQueryStringValueSearchKey: for each subkey of `subKey` in name order, the return value
    // says whether its name contains `keyToSearch` (letters as given); for each such subkey the
    // value is read into `result`. So the return value is that of the last subkey and `result`
    // holds the value of the last match (unchanged when none matches).
    bool searchString(quint32 rootKey, const QString& subKey, const QString& keyToSearch,
                      const QString& valueName, QString& result) const;

    QStringList subKeys(quint32 rootKey, const QString& subKey) const;

private:
    QString sectionOf(quint32 rootKey, const QString& subKey) const;

    QString path_;
};

} // namespace lumeno::script
