/*
 * Carries out each call a script can write and the ones the host makes into it. evalCall sorts a
 * call by its callee: a plain name goes to callNamed, which picks a script routine, native
 * routine, method or cast, and a dotted one to callMember, which leads to a method or a
 * constructor. callUser binds arguments into a new scope and runs the body there, while callNative
 * passes a vector of values and stores var arguments back afterwards. Arguments are evaluated in
 * the caller's scope, so scope_ changes only once they are bound.
 */
#include "Interpreter.h"
#include "NameKey.h"
#include "ScriptError.h"

#include <QCoreApplication>
#include <QScopeGuard>

// The interpreter's calls: routines of the script with their arguments, native routines, methods
// of objects and constructors.

namespace lumeno::script {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::script::InterpreterCalls)
};

} // namespace

Value Interpreter::construct(const QString& className, std::vector<Value>& args) {
    auto it = classes_.find(nameKey(className));
    if (it == classes_.end() || !it->second.second) {
        fail(Texts::tr("Class %1 cannot be created by a script").arg(className));
    }
    return Value::ofObject(it->second.second(*this, args));
}

Value Interpreter::callMethod(const Value& object, const QString& name, const std::vector<ExprPtr>& args) {
    std::vector<Value> values;
    values.reserve(args.size());
    // Evaluated before any check, so side effects of the arguments happen even when the object is
    // nil. The values are temporary: a change the method makes to them does not reach the caller's
    // variables.
    for (const ExprPtr& a : args) {
        values.push_back(eval(*a));
    }
    const QString k = nameKey(name);
    // Has to come before the nil check, since Free on a nil object does nothing instead of
    // failing.
    if (k == QLatin1String("free")) {
        if (object.object) {
            object.object->free();
        }
        return {};
    }
    if (!object.object) {
        fail(Texts::tr("Access violation: '%1' of a nil object").arg(name));
    }
    if (k == QLatin1String("classname") && values.empty()) {
        return Value::ofString(object.object->className());
    }
    // An empty optional means the object does not know the member, which is different from a
    // method that returns an empty Value.
    if (std::optional<Value> v = object.object->call(*this, name, values)) {
        return *v;
    }
    fail(Texts::tr("Class %1 has no member '%2'").arg(object.object->className(), name));
}

Value Interpreter::evalCall(const Expr& expr) {
    switch (expr.left->kind) {
    case Expr::Kind::Identifier:
        return callNamed(expr);
    case Expr::Kind::Field:
        return callMember(expr);
    default:
        fail(Texts::tr("Not a routine"));
    }
}

// `Name(args)`: a method of a `with` subject, a routine of the script, a procedure variable, a
// native routine or a type cast.
Value Interpreter::callNamed(const Expr& expr) {
    const Expr& callee = *expr.left;
    const QString k = nameKey(callee.text);
    // What the script itself declares is found here first and so hides a native routine or
    // built-in type of the same name.
    Found found = lookup(k);
    if (found.with) {
        Value& subject = found.with->ref ? *found.with->ref : found.with->subject;
        if (subject.kind == Value::Kind::Object) {
            return callMethod(subject, callee.text, expr.args);
        }
        fail(Texts::tr("'%1' is not a routine").arg(callee.text));
    }
    if (found.routine) {
        return callUser(*found.routine, found.routineScope, expr.args);
    }
    if (found.slot) {
        const Value v = found.slot->get();
        if (v.kind == Value::Kind::Routine && v.routine) {
            // A routine held in a variable runs directly under the globals, whatever scope the
            // call is made from.
            return callUser(*v.routine, globals_.get(), expr.args);
        }
        fail(Texts::tr("'%1' is not a routine").arg(callee.text));
    }
    // A type found by lookup skips the natives. Without one, a native routine wins over a built-in
    // type of the same name.
    TypePtr type = found.type;
    if (!type) {
        auto native = natives_.find(k);
        if (native != natives_.end()) {
            return callNative(native->second, expr.args);
        }
        type = builtinType(callee.text);
    }
    if (!type) {
        unknown(callee);
    }
    if (expr.args.size() != 1) {
        fail(Texts::tr("A type cast takes one value"));
    }
    return typeCast(eval(*expr.args.front()), type);
}

// `Object.Method(args)` or `Class.Create(args)`.
Value Interpreter::callMember(const Expr& expr) {
    const Expr& callee = *expr.left;
    const Value base = eval(*callee.left);
    if (base.kind == Value::Kind::Class) {
        if (nameKey(callee.text) != QLatin1String("create")) {
            fail(Texts::tr("Unknown class member '%1'").arg(callee.text));
        }
        std::vector<Value> values;
        for (const ExprPtr& a : expr.args) {
            values.push_back(eval(*a));
        }
        return construct(base.text, values);
    }
    if (base.kind == Value::Kind::Object) {
        return callMethod(base, callee.text, expr.args);
    }
    fail(Texts::tr("'%1' is not a method").arg(callee.text));
}

// `values` is set when the host calls and replaces `args`, which is then not read. `parent` is the
// scope the routine's names resolve through, which need not be the caller's.
Value Interpreter::callUser(const Routine& routine, Scope* parent, const std::vector<ExprPtr>& args,
                            const std::vector<Value>* values) {
    const size_t given = values ? values->size() : args.size();
    size_t required = 0;
    for (const Parameter& p : routine.parameters) {
        if (!p.defaultValue) {
            ++required;
        }
    }
    if (given < required || given > routine.parameters.size()) {
        fail(Texts::tr("Invalid number of parameters for '%1'").arg(routine.name));
    }
    // Checked before the depth is raised: with a limit of 200, two hundred calls may be open and
    // the next one aborts.
    if (callDepth_ >= maxCallDepth_) {
        throw ScriptAbort(
            Texts::tr("Too many nested calls (more than %1); the script was stopped").arg(maxCallDepth_),
            line_);
    }
    tick();
    auto scope = std::make_unique<Scope>();
    scope->parent = parent;
    scope->routine = &routine;
    for (size_t i = 0; i < routine.parameters.size(); ++i) {
        const Parameter& p = routine.parameters[i];
        Slot slot;
        slot.type = resolveType(p.type, *parent);
        if (i >= given) {
            // The default is evaluated anew for each call that leaves the argument out, with
            // scope_ still that of the caller.
            slot.value = convert(eval(*p.defaultValue), slot.type);
        } else if (p.mode == Parameter::Mode::Var || p.mode == Parameter::Mode::Out) {
            if (values) {
                // Values from the host have no script variable behind them, so a var parameter
                // works on a copy and its changes are dropped.
                slot.value = (*values)[i];
            } else {
                const Ref ref = requireReference(*args[i]);
                // Different type objects pass if their kinds agree: a LongInt variable fits an
                // Integer parameter, a Byte variable does not. A Variant parameter takes a
                // variable of any type.
                if (slot.type && ref.type && slot.type != ref.type && slot.type->kind != ref.type->kind &&
                    slot.type->kind != Type::Kind::Variant) {
                    fail(Texts::tr("Types of actual and formal var parameters must be identical"));
                }
                slot.ref = ref.value;
                // An untyped var parameter adopts the type of the caller's variable.
                if (!slot.type) {
                    slot.type = ref.type;
                }
            }
        } else {
            slot.value = convert(values ? (*values)[i] : eval(*args[i]), slot.type);
            slot.constant = p.mode == Parameter::Mode::Const;
        }
        scope->variables[nameKey(p.name)] = std::move(slot);
    }
    if (routine.isFunction) {
        Slot result;
        result.type = resolveType(routine.resultType, *parent);
        // A function that never assigns its result returns this default.
        result.value = defaultValue(result.type);
        scope->variables[QStringLiteral("result")] = std::move(result);
    }
    Scope* saved = scope_;
    const int line = line_;
    ++callDepth_;
    // Covers exceptions too, from `declare` onwards. The guard is destroyed before `scope`, so
    // scope_ is back at the caller's scope by the time this one is freed.
    const auto restore = qScopeGuard([&] {
        scope_ = saved;
        line_ = line;
        --callDepth_;
    });
    declare(*scope, routine.block);
    scope_ = scope.get();
    if (routine.block.body) {
        // The returned Flow is dropped here, so an Exit in the body ends this routine and not its
        // caller.
        exec(*routine.block.body);
    } else {
        fail(Texts::tr("'%1' is declared forward but never defined").arg(routine.name));
    }
    if (routine.isFunction) {
        return scope->variables[QStringLiteral("result")].value;
    }
    return {};
}

Value Interpreter::callNative(const NativeRoutine& native, const std::vector<ExprPtr>& args) {
    const int given = static_cast<int>(args.size());
    if (given < native.minArgs || given > native.maxArgs) {
        fail(Texts::tr("Invalid number of parameters for '%1'").arg(native.name));
    }
    std::vector<Value> values;
    std::vector<Ref> refs(args.size());
    for (int i = 0; i < given; ++i) {
        // The mask has 32 bits, so later arguments are passed by value; the test also keeps the
        // shift within the width of the type.
        if (i < 32 && (native.varMask & (1u << i))) {
            refs[i] = requireReference(*args[i]);
            values.push_back(*refs[i].value);
        } else {
            values.push_back(eval(*args[i]));
        }
        if (static_cast<size_t>(i) < native.parameterTypes.size() && native.parameterTypes[i]) {
            values.back() = convert(values.back(), native.parameterTypes[i]);
        }
    }
    if (native.declaration) {
        // Parameters left out take their declared defaults.
        for (size_t i = values.size(); i < native.declaration->parameters.size(); ++i) {
            values.push_back(
                convert(eval(*native.declaration->parameters[i].defaultValue), native.parameterTypes[i]));
        }
    }
    Value result = native.run(*this, values);
    // Runs only after the native returns, so one that throws leaves the caller's variables as they
    // were. Arguments passed by value have a null ref and are skipped.
    for (int i = 0; i < given; ++i) {
        if (refs[i].value) {
            store(refs[i], values[static_cast<size_t>(i)]);
        }
    }
    if (native.resultType) {
        return convert(result, native.resultType);
    }
    return result;
}

} // namespace lumeno::script
