#pragma once

#include <QString>
#include <exception>
#include <functional>

namespace lumeno::core {

// The text a user is shown for an error: a UserError's message, else what the error says.
QString errorText(const std::exception& error);

// The one error report: shows `message` in the error box over the active window.
void reportError(const QString& message);
void reportError(const std::exception& error);

// Runs `work` and reports what it throws, so nothing crosses the event loop. Every slot, event
// handler and callback that calls rules which may throw puts its body in here. Returns false
// when the work failed.
bool reportFailures(const std::function<void()>& work);

} // namespace lumeno::core
