#pragma once

#include "script/Interpreter.h"

#include <QString>
#include <memory>

namespace lumeno::test {

// An engine with the run-time library and `Print(value)`, which appends the value's text (and
// a space) to `output`: the language tests read what a script printed.
struct ScriptHarness {
    ScriptHarness();

    // Compiles and runs; the output, or "error: <message> @<line>" for an uncaught exception,
    // "abort: <message> @<line>" for a stopped run and "compile: <message> @<line>:<column>".
    QString run(const QString& text);

    std::unique_ptr<script::Interpreter> engine;
    QString output;
};

} // namespace lumeno::test
