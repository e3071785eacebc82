/*
 * Builds the program's file locations by plain concatenation, so folder strings passed between
 * these functions must end in a slash.
 */
#include "Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace lumeno::core {

QString computeCfgDir() {
    // GenericDataLocation is $XDG_DATA_HOME, else ~/.local/share.
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty() || !QDir().mkpath(dataHome)) {
        return {};
    }
    // absolutePath() carries no trailing slash, hence the leading one here: "/home/u/.local/share"
    // becomes "/home/u/.local/share/OKR/Lumeno2/".
    return QDir(dataHome).absolutePath() + QStringLiteral("/OKR/Lumeno2/");
}

QString configFileFor(const QString& cfgDir) {
    return cfgDir + QStringLiteral("Lumeno2.cfg");
}

QString programDir() {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

QString exifToolPathFor(const QString& programFolder) {
    return programFolder + QStringLiteral("bin/exiftool");
}

} // namespace lumeno::core
