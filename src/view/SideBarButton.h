#pragma once

#include "controls/FlatButton.h"

#include <QString>

namespace lumeno::view {

// A command button of the image view's side-bar pages (print, scan): the pages' one look.
controls::FlatButton* makeSideBarButton(const char* name, const QString& caption);

} // namespace lumeno::view
