#pragma once

#include <QString>

namespace lumeno::script {

// Script names match without regard to case; tables of names are keyed by this form.
inline QString nameKey(const QString& name) {
    return name.toLower();
}

} // namespace lumeno::script
