#pragma once

#include "core/Application.h"

namespace lumeno::shell {

// The program's application object: its name, version and one look, over the last-resort catch
// of the event dispatch.
class LumenoApplication : public core::Application {
    Q_OBJECT
public:
    LumenoApplication(int& argc, char** argv);
};

} // namespace lumeno::shell
