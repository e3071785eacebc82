/*
 * Holds the one shared state, constructed on the first instance() call.
 */
#include "AppState.h"

namespace lumeno::app {

AppState& AppState::instance() {
    static AppState state;
    return state;
}

} // namespace lumeno::app
