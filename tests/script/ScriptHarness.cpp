/*
 * Runs script texts for the language tests and turns whatever happens into one string to compare.
 * The constructor gives the engine the run-time library and a Print builtin that appends to the
 * output member. Each run empties that member, compiles and executes the text, and folds a failure
 * into the returned string, so one harness can run several scripts in turn.
 */
#include "ScriptHarness.h"

#include "script/RuntimeLibrary.h"
#include "script/ScriptError.h"

namespace lumeno::test {

using script::Value;

namespace {

QString textOf(const Value& v) {
    switch (v.kind) {
    case Value::Kind::Integer:
        return QString::number(v.integer);
    case Value::Kind::Float:
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints as 0.3, not
        // 0.30000000000000004.
        return QString::number(v.real, 'g', 15);
    case Value::Kind::Boolean:
        return v.integer ? QStringLiteral("True") : QStringLiteral("False");
    case Value::Kind::Char:
    case Value::Kind::String:
        return v.asText();
    case Value::Kind::Object:
        return v.object ? v.object->className() : QStringLiteral("nil");
    default:
        return v.kindName();
    }
}

} // namespace

ScriptHarness::ScriptHarness() : engine(std::make_unique<script::Interpreter>()) {
    script::addRuntimeLibrary(*engine);
    // The callback keeps this, so the harness must not be copied or moved away while its engine
    // lives.
    engine->addBuiltin(QStringLiteral("Print"), 1, 1, 0, [this](script::Interpreter&, std::vector<Value>& a) {
        output += textOf(a[0]) + u' ';
        return Value{};
    });
}

QString ScriptHarness::run(const QString& text) {
    output.clear();
    try {
        engine->compile(text);
        engine->run();
    } catch (const script::CompileError& e) {
        // Compilation failed before anything ran, so there is no output to put in front.
        return QStringLiteral("compile: %1 @%2:%3").arg(e.message()).arg(e.line()).arg(e.column());
    } catch (const script::RuntimeError& e) {
        return output + QStringLiteral("error: %1 @%2").arg(e.message()).arg(e.line());
    } catch (const script::ScriptAbort& e) {
        return output + QStringLiteral("abort: %1 @%2").arg(e.message()).arg(e.line());
    }
    return output.trimmed();
}

} // namespace lumeno::test
