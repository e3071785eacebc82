#include "DesktopTrash.h"

#include "UserError.h"

namespace lumeno::core {

// First commit: declarations only; the bodies follow.
TrashedFile copyToTrash(const QString&) { throw UserError(std::string("not yet")); }
void removeFromTrash(const TrashedFile&) {}
QString trashInfoOriginalPath(const QString&) { return {}; }

} // namespace lumeno::core
