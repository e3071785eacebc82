#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace lumeno::view {

// Runs `work` on a thread of its own and returns when it has ended: nothing when it succeeded,
// else the text of the error it threw (for the caller to report or show).
// Meanwhile the window keeps painting: the pointer shows a busy cursor and, when the work takes
// longer than a moment, a small "busy" window with `text` appears over `parent` (object name
// "busyIndicator"). The user's clicks and keys wait until the work is done, so nothing can start
// a second one or take away what the work reads.
[[nodiscard]] std::optional<QString> runWhileBusy(QWidget* parent, const QString& text,
                                                  std::function<void()> work);

} // namespace lumeno::view
