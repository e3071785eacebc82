#pragma once

#include <QString>
#include <stdexcept>

namespace lumeno::script {

// A fault found before anything runs: the script's text is not a program this engine accepts.
class CompileError : public std::runtime_error {
public:
    CompileError(const QString& message, int line, int column)
        : std::runtime_error(message.toStdString()), message_(message), line_(line), column_(column) {}
    const QString& message() const { return message_; }
    int line() const { return line_; }
    int column() const { return column_; }

private:
    QString message_;
    int line_;
    int column_;
};

// A run that the script may not catch: the step budget or the call depth is spent, or the host
// stopped it. Ends the whole run with the script line where it happened.
class ScriptAbort : public std::runtime_error {
public:
    ScriptAbort(const QString& message, int line)
        : std::runtime_error(message.toStdString()), message_(message), line_(line) {}
    const QString& message() const { return message_; }
    int line() const { return line_; }

private:
    QString message_;
    int line_;
};

} // namespace lumeno::script

namespace lumeno::script {

// An exception raised inside a running script (by `raise` or by a failing operation). A
// `try … except` of the script may catch it; otherwise it ends the run with its line.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(const QString& message, const QString& className, int line)
        : std::runtime_error(message.toStdString()), message_(message), className_(className), line_(line) {}
    const QString& message() const { return message_; }
    const QString& className() const { return className_; }
    int line() const { return line_; }

private:
    QString message_;
    QString className_;
    int line_;
};

} // namespace lumeno::script
