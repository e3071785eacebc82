#pragma once

#include <QString>

namespace lumeno::core {

// The per-user data folder: the XDG data home + "OKR/Lumeno2/", created on demand. Empty when
// no such folder can be determined or made.
QString computeCfgDir();

// `cfgDir` + "Lumeno2.cfg", or the bare name when `cfgDir` is empty.
QString configFileFor(const QString& cfgDir);

// The folder that holds the running executable (with a trailing '/').
QString programDir();

// The external metadata tool, as the program folder keeps it.
QString exifToolPathFor(const QString& programFolder);

} // namespace lumeno::core
