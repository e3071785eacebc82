#pragma once

#include "core/UserError.h"

namespace lumeno::imaging {

// A file a reader cannot turn into a picture: damaged, truncated, too large or not its format.
class DecodeError : public core::UserError {
public:
    using core::UserError::UserError;
};

} // namespace lumeno::imaging
