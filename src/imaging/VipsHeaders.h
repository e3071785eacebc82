#pragma once

// libvips for the sources that call it: glib names a struct member "signals", which Qt defines
// as a keyword.
#pragma push_macro("signals")
#undef signals
#include <vips/vips.h>
#pragma pop_macro("signals")
