/*
 * Runs statements one by one. Control leaves a statement in two ways: a Flow value carries break,
 * continue and exit up to the loop or caller that handles them, while script errors travel as
 * RuntimeError exceptions up to a try statement. Statements share scope_, line_, callDepth_ and
 * the handling_ stack, so code that changes the scope or its with entries uses guards or saved
 * values to put them back. Expressions are left to eval, and writes go through assign or store.
 */
#include "Interpreter.h"
#include "NameKey.h"
#include "ScriptError.h"

#include <QCoreApplication>
#include <QScopeGuard>

// The interpreter's statements: one function per kind of statement, each returning how control
// leaves it (on, break, continue, exit).

namespace lumeno::script {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::script::InterpreterStatements)
};

} // namespace

// The first flow other than Normal ends the list and is handed up unchanged, which is how a break
// inside nested blocks reaches its loop. An empty list is Normal.
Interpreter::Flow Interpreter::execList(const std::vector<StmtPtr>& list) {
    for (const StmtPtr& s : list) {
        const Flow flow = exec(*s);
        if (flow != Flow::Normal) {
            return flow;
        }
    }
    return Flow::Normal;
}

Interpreter::Flow Interpreter::exec(const Stmt& stmt) {
    // The line is set before anything is evaluated, so errors raised through fail can name this
    // statement.
    line_ = stmt.line;
    tick();
    switch (stmt.kind) {
    case Stmt::Kind::Empty:
        return Flow::Normal;
    case Stmt::Kind::Compound:
        return execList(stmt.body);
    case Stmt::Kind::Assign:
        return execAssign(stmt);
    case Stmt::Kind::Call:
        return execCall(stmt);
    case Stmt::Kind::If:
        return execIf(stmt);
    case Stmt::Kind::Case:
        return execCase(stmt);
    case Stmt::Kind::For:
        return execFor(stmt);
    case Stmt::Kind::While:
        return execWhile(stmt);
    case Stmt::Kind::Repeat:
        return execRepeat(stmt);
    case Stmt::Kind::TryExcept:
        return execTryExcept(stmt);
    case Stmt::Kind::TryFinally:
        return execTryFinally(stmt);
    case Stmt::Kind::Raise:
        // Each path through execRaise ends in a throw or in fail, so control does not run on into
        // the with case.
        execRaise(stmt);
    case Stmt::Kind::With:
        return execWith(stmt);
    case Stmt::Kind::Break:
        return Flow::Break;
    case Stmt::Kind::Continue:
        return Flow::Continue;
    case Stmt::Kind::Exit:
        return execExit(stmt);
    }
    return Flow::Normal;
}

Interpreter::Flow Interpreter::execAssign(const Stmt& stmt) {
    // The value is computed before the target is resolved, so a function called on the right has
    // already had its effects when the target's indices are read.
    const Value value = eval(*stmt.value);
    line_ = stmt.line; // the value may have run a routine on other lines
    assign(*stmt.target, value);
    return Flow::Normal;
}

// A bare routine name as a statement calls it, be it a procedure or a function, and drops the
// result. eval alone would not do, since evalIdentifier returns a procedure as a value without
// running it.
Interpreter::Flow Interpreter::execCall(const Stmt& stmt) {
    const Expr& target = *stmt.target;
    if (target.kind == Expr::Kind::Identifier) {
        Found found = lookup(nameKey(target.text));
        if (found.routine && !found.slot && !found.with) {
            const std::vector<ExprPtr> none;
            callUser(*found.routine, found.routineScope, none);
            return Flow::Normal;
        }
    }
    eval(target);
    return Flow::Normal;
}

Interpreter::Flow Interpreter::execIf(const Stmt& stmt) {
    if (toBoolean(eval(*stmt.value))) {
        return exec(*stmt.then);
    }
    return stmt.otherwise ? exec(*stmt.otherwise) : Flow::Normal;
}

Interpreter::Flow Interpreter::execWhile(const Stmt& stmt) {
    for (;;) {
        // The body has moved line_ on, so it is set back before the condition is evaluated again.
        line_ = stmt.line;
        tick();
        if (!toBoolean(eval(*stmt.value))) {
            return Flow::Normal;
        }
        // Normal and Continue both go on to the next test of the condition. Break ends only this
        // loop and so becomes Normal, while Exit has to travel further up.
        const Flow flow = exec(*stmt.then);
        if (flow == Flow::Break) {
            return Flow::Normal;
        }
        if (flow == Flow::Exit) {
            return flow;
        }
    }
}

Interpreter::Flow Interpreter::execRepeat(const Stmt& stmt) {
    for (;;) {
        line_ = stmt.line;
        // With an empty body execList runs no statement, so without this call such a loop would
        // never reach tick().
        tick();
        const Flow flow = execList(stmt.body);
        if (flow == Flow::Break) {
            return Flow::Normal;
        }
        if (flow == Flow::Exit) {
            return flow;
        }
        // Continue falls through to this test rather than skipping it, and the loop ends when the
        // condition is True, the reverse of while.
        if (toBoolean(eval(*stmt.value))) {
            return Flow::Normal;
        }
    }
}

// Runs the finally part, held in elseBody, after a normal end, after break, continue or exit, and
// after a script error. In the error case the error goes on afterwards, whatever flow the finally
// part returned.
Interpreter::Flow Interpreter::execTryFinally(const Stmt& stmt) {
    Flow flow = Flow::Normal;
    Scope* scope = scope_;
    try {
        flow = execList(stmt.body);
    } catch (const RuntimeError&) {
        scope_ = scope;
        execList(stmt.elseBody);
        throw;
    } catch (const ScriptAbort&) {
        throw; // a stopped script runs nothing more
    }
    const Flow after = execList(stmt.elseBody);
    // A break or exit inside the finally part replaces the flow of the body; otherwise an Exit
    // from the body takes effect now.
    return after != Flow::Normal ? after : flow;
}

void Interpreter::execRaise(const Stmt& stmt) {
    if (!stmt.value) {
        if (handling_.empty()) {
            fail(Texts::tr("Re-raising an exception only works inside an exception handler"));
        }
        // A bare raise throws the error handled innermost, which execTryExcept keeps on top of
        // handling_ while its handler runs.
        throw handling_.back();
    }
    const Value v = eval(*stmt.value);
    line_ = stmt.line;
    if (v.kind == Value::Kind::Object && v.object &&
        classInherits(v.object->className(), QStringLiteral("Exception"))) {
        // Only the message and the class name travel with the error, not the object. execTryExcept
        // builds a new object from the two when a handler names a variable.
        Value message = v.object->property(*this, QStringLiteral("Message")).value_or(Value::ofString({}));
        fail(message.asText(), v.object->className());
    }
    if (v.isText()) {
        fail(v.asText());
    }
    fail(Texts::tr("Only exception objects can be raised"));
}

Interpreter::Flow Interpreter::execExit(const Stmt& stmt) {
    if (stmt.value) {
        const Value v = eval(*stmt.value);
        auto it = scope_->variables.find(QStringLiteral("result"));
        if (!scope_->routine || !scope_->routine->isFunction || it == scope_->variables.end()) {
            fail(Texts::tr("Exit with a value is only allowed in a function"));
        }
        // The value goes into the function's result variable under its declared type before
        // control leaves. A plain Exit leaves result as it stands.
        store(Ref{&it->second.get(), it->second.type}, v);
    }
    return Flow::Exit;
}

// Both bounds are evaluated once, before the first pass, so changing them in the body does not
// alter the number of passes.
Interpreter::Flow Interpreter::execFor(const Stmt& stmt) {
    const Ref var = requireReference(*stmt.target);
    if (var.type && !var.type->isOrdinal()) {
        fail(Texts::tr("The loop variable must be of an ordinal type"));
    }
    const Value startValue = eval(*stmt.value);
    const Value limitValue = eval(*stmt.limit);
    auto ordinal = [&](const Value& v) {
        if (v.kind == Value::Kind::Char || v.kind == Value::Kind::Boolean) {
            return v.integer;
        }
        return toInteger(v);
    };
    const std::int64_t start = ordinal(startValue), limit = ordinal(limitValue);
    // The start value decides what kind is stored: from 'a' to 'c' the variable takes three
    // characters, not the integers 97 to 99.
    const Value::Kind kind = startValue.kind;
    // An empty range such as 5 to 4 returns before the variable is written, so it keeps its old
    // value.
    if (stmt.downto ? start < limit : start > limit) {
        return Flow::Normal;
    }
    for (std::int64_t i = start;; i = stmt.downto ? i - 1 : i + 1) {
        line_ = stmt.line;
        tick();
        Value v = kind == Value::Kind::Char      ? Value::ofChar(static_cast<char16_t>(i))
                  : kind == Value::Kind::Boolean ? Value::ofBoolean(i != 0)
                                                 : Value::ofInteger(i);
        // The count lives in i and the variable is rewritten on each pass, so an assignment to it
        // in the body does not change the loop's course.
        store(var, v);
        const Flow flow = exec(*stmt.then);
        if (flow == Flow::Break) {
            return Flow::Normal;
        }
        if (flow == Flow::Exit) {
            return flow;
        }
        // Testing for the limit after the body, before stepping, keeps i from overflowing when the
        // limit is the largest or smallest 64-bit integer.
        if (i == limit) {
            return Flow::Normal;
        }
    }
}

// The selector is evaluated once, the labels in written order until one matches. The first match
// wins: with branches 1..5 and 5..9 the selector 5 runs the first.
Interpreter::Flow Interpreter::execCase(const Stmt& stmt) {
    const Value selector = eval(*stmt.value);
    for (const CaseBranch& branch : stmt.branches) {
        for (const ExprPtr& label : branch.labels) {
            bool match = false;
            if (label->kind == Expr::Kind::Binary && label->op == TokenKind::DotDot) {
                match = compare(selector, eval(*label->left), TokenKind::GreaterEqual) &&
                        compare(selector, eval(*label->right), TokenKind::LessEqual);
            } else {
                match = compare(selector, eval(*label), TokenKind::Equal);
            }
            if (match) {
                return exec(*branch.body);
            }
        }
    }
    // Without a match the else part runs; if it is empty, the list simply ends as Normal.
    return execList(stmt.elseBody);
}

// Runs the body and, on a script error, the first handler whose class is that of the error or an
// ancestor of it. A handler for a base class thus hides later ones for its descendants.
Interpreter::Flow Interpreter::execTryExcept(const Stmt& stmt) {
    Scope* scope = scope_;
    const size_t withs = scope_->withs.size();
    const int depth = callDepth_;
    try {
        return execList(stmt.body);
    } catch (const RuntimeError& error) {
        // The state noted before the body is put back before any handler runs, so handlers see the
        // names and call depth of the try statement and not those of the place that failed.
        scope_ = scope;
        scope_->withs.resize(withs);
        callDepth_ = depth;
        handling_.push_back(error);
        // Popping through a guard keeps the stack right even when the handler raises again or
        // leaves by exit.
        const auto done = qScopeGuard([&] { handling_.pop_back(); });
        // An except part without any 'on' handler is stored in elseBody and takes every script
        // error.
        if (stmt.handlers.empty()) {
            return execList(stmt.elseBody);
        }
        for (const ExceptHandler& h : stmt.handlers) {
            if (!classInherits(error.className(), h.className)) {
                continue;
            }
            if (h.variable.isEmpty()) {
                return exec(*h.body);
            }
            // The handler's variable lives in a scope of its own around the handler.
            Scope handlerScope;
            handlerScope.parent = scope_;
            handlerScope.routine = scope_->routine;
            Slot slot;
            std::vector<Value> args{Value::ofString(error.message())};
            slot.value = construct(error.className(), args);
            slot.type = builtinType(QStringLiteral("TObject"));
            handlerScope.variables[nameKey(h.variable)] = std::move(slot);
            // Result and the routine's own names stay reachable through the parent link.
            scope_ = &handlerScope;
            // Declared after handlerScope, this guard runs first on leaving, so scope_ never
            // points to a destroyed scope.
            const auto back = qScopeGuard([&] { scope_ = scope; });
            return exec(*h.body);
        }
        if (!stmt.elseBody.empty()) {
            return execList(stmt.elseBody);
        }
        // With neither a matching handler nor an else part, the same error continues to the next
        // enclosing try.
        throw;
    }
}

Interpreter::Flow Interpreter::execWith(const Stmt& stmt) {
    const size_t before = scope_->withs.size();
    Scope* scope = scope_;
    // The scope is captured by pointer because scope_ may point elsewhere by the time this runs.
    // It removes the entries on every way out, including break, exit and errors.
    const auto restore = qScopeGuard([&] { scope->withs.resize(before); });
    for (const ExprPtr& object : stmt.objects) {
        WithEntry entry;
        // A record that can be referenced is entered by reference, so assignments inside the block
        // reach the original variable. Anything else, such as an object or a record returned by a
        // function, is evaluated and kept in the entry itself.
        if (std::optional<Ref> ref = reference(*object); ref && ref->value->kind == Value::Kind::Record) {
            entry.ref = ref->value;
            entry.type = ref->value->record->type;
        } else {
            entry.subject = eval(*object);
            if (entry.subject.kind == Value::Kind::Record) {
                entry.type = entry.subject.record->type;
            } else if (entry.subject.kind != Value::Kind::Object || !entry.subject.object) {
                fail(Texts::tr("'with' needs a record or an object"));
            }
        }
        // Entries are added one at a time, so in with a, b the name b may already be a member of
        // a.
        scope_->withs.push_back(std::move(entry));
    }
    return exec(*stmt.then);
}

} // namespace lumeno::script
