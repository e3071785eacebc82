#pragma once

#include <QString>
#include <stdexcept>
#include <string>

namespace lumeno::core {

// A failure inside a user action. The application's event dispatch catches it and shows its
// message; the action ends there and the program goes on.
class UserError : public std::runtime_error {
public:
    explicit UserError(const QString& message) : std::runtime_error(message.toStdString()) {}
    explicit UserError(const std::string& message) : std::runtime_error(message) {}
    QString message() const { return QString::fromStdString(what()); }
};

} // namespace lumeno::core
