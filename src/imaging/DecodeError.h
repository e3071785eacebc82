#pragma once

#include "app/UserError.h"

namespace lumeno::imaging {

// A file a reader cannot turn into a picture: damaged, truncated, too large or not its format.
class DecodeError : public app::UserError {
public:
    using app::UserError::UserError;
};

} // namespace lumeno::imaging
