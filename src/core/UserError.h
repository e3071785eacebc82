#pragma once

#include <QString>
#include <stdexcept>
#include <string>

namespace lumeno::core {

// A failure inside a user action, with the text the user reads. Rules throw it; the slot that ran
// the action catches it at its edge and shows the message (core/ErrorReport.h); the action ends
// there and the program goes on.
class UserError : public std::runtime_error {
public:
    explicit UserError(const QString& message) : std::runtime_error(message.toStdString()) {}
    explicit UserError(const std::string& message) : std::runtime_error(message) {}
    QString message() const { return QString::fromStdString(what()); }
};

} // namespace lumeno::core
