#include "InPlaceSave.h"

#include "core/UserError.h"

namespace lumeno::imaging {

// First commit: declarations only; the bodies follow.
bool keepsReplacedOriginals(const QString&) { return true; }
InPlacePlan planInPlaceSave(const QString&, std::span<const PictureEdit>) { throw core::UserError(std::string("not yet")); }
InPlaceResult saveInPlace(const InPlaceRequest&) { throw core::UserError(std::string("not yet")); }
QByteArray inPlaceContents(const InPlaceRequest&, const InPlacePlan&) { throw core::UserError(std::string("not yet")); }
InPlaceResult replaceFileKeepingOriginal(const QString&, const QByteArray&, bool) { throw core::UserError(std::string("not yet")); }
bool makeUprightLosslessly(const QString&, bool, bool) { throw core::UserError(std::string("not yet")); }

} // namespace lumeno::imaging
