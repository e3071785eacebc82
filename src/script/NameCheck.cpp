/*
 * Walks a parsed program before it runs and throws a CompileError at the first name, argument
 * count or misplaced statement it can prove wrong. Names are looked up in a stack of scopes,
 * innermost first, and then among the globals the host supplies through a callback. A second stack
 * holds the routines being checked, and two counters tell whether a loop or a with statement is
 * open. Declarations are entered in the order of the text, so a name must come before its use.
 * Inside a with statement unknown names pass, because they may belong to the object.
 */
#include "NameCheck.h"

#include "NameKey.h"
#include "ScriptError.h"

#include <QCoreApplication>
#include <algorithm>

namespace lumeno::script {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::script::NameCheck)
};

[[noreturn]] void failAt(const Position& where, const QString& message) {
    throw CompileError(message, where.line, where.column);
}

} // namespace

NameCheck::NameCheck(GlobalLookup globals) : globals_(std::move(globals)) {}

void NameCheck::checkProgram(const Program& program) {
    // A check that ended in an exception skipped its pops, so both stacks may still hold entries.
    scopes_.clear();
    routines_.clear();
    checkBlock(program.block, nullptr);
}

// The pointer leads into a scope's own entry and is dead once that scope is popped.
const NameCheck::Symbol* NameCheck::find(const QString& name) const {
    const QString k = nameKey(name);
    for (auto it = scopes_.rbegin(); it != scopes_.rend(); ++it) {
        auto found = it->find(k);
        if (found != it->end()) {
            return &found->second;
        }
    }
    return nullptr;
}

void NameCheck::declare(const QString& name, Symbol symbol, const Position& where) {
    // Only the innermost scope is searched, so a name may hide one from an outer scope.
    Scope& scope = scopes_.back();
    const QString k = nameKey(name);
    auto it = scope.find(k);
    if (it != scope.end()) {
        // A routine declared forward gets its body later under the same name.
        const bool completesForward = it->second.kind == Symbol::Kind::Routine &&
                                      symbol.kind == Symbol::Kind::Routine && it->second.routine &&
                                      it->second.routine->forward;
        if (!completesForward) {
            failAt(where, Texts::tr("Duplicate identifier '%1'").arg(name));
        }
    }
    // For a routine declared forward this replaces the entry with the routine that has the body.
    // That one is no longer forward, so a further declaration is a duplicate.
    scope[k] = symbol;
}

void NameCheck::checkBlock(const Block& block, const Routine* routine) {
    // Parameters and local declarations share this scope, so a local variable cannot reuse a
    // parameter's name. The program's own block comes with a null routine.
    scopes_.emplace_back();
    routines_.push_back(routine);
    if (routine) {
        for (const Parameter& p : routine->parameters) {
            checkType(p.type);
            if (p.defaultValue) {
                checkExpression(*p.defaultValue);
            }
            declare(p.name, {Symbol::Kind::Variable, nullptr}, p);
        }
        if (routine->isFunction) {
            checkType(routine->resultType);
            scopes_.back()[QStringLiteral("result")] = {Symbol::Kind::Variable, nullptr};
        }
    }
    for (const Declaration& d : block.declarations) {
        switch (d.kind) {
        case Declaration::Kind::Constant:
            checkType(d.type);
            // The value is checked before the name is declared, so a constant cannot refer to
            // itself.
            checkExpression(*d.value);
            declare(d.names.front(), {Symbol::Kind::Constant, nullptr}, d);
            break;
        case Declaration::Kind::Type:
            checkType(d.type);
            declare(d.names.front(), {Symbol::Kind::Type, nullptr}, d);
            break;
        case Declaration::Kind::Variable:
            // Checked once for the whole list of names. In "var a, b: (x, y)" the check itself
            // declares x and y, and a second pass would report them as duplicates.
            checkType(d.type);
            if (d.value) {
                checkExpression(*d.value);
            }
            for (const QString& name : d.names) {
                declare(name, {Symbol::Kind::Variable, nullptr}, d);
            }
            break;
        case Declaration::Kind::Routine:
            // Declared before its body is checked, so that the routine can call itself.
            declare(d.routine->name, {Symbol::Kind::Routine, d.routine.get()}, d);
            if (!d.routine->forward) {
                // A body starts outside loops and with statements, so the counters begin at 0 and
                // are put back afterwards. Otherwise an outer loop would make a Break in the
                // routine look valid.
                const int loops = loops_, withs = withs_;
                loops_ = 0;
                withs_ = 0;
                checkBlock(d.routine->block, d.routine.get());
                loops_ = loops;
                withs_ = withs;
            }
            break;
        }
    }
    if (block.body) {
        checkStatement(*block.body);
    }
    routines_.pop_back();
    scopes_.pop_back();
}

void NameCheck::checkType(const TypeSyntaxPtr& type) {
    // The type may be left out, as in an untyped constant.
    if (!type) {
        return;
    }
    switch (type->kind) {
    case TypeSyntax::Kind::Named: {
        const Symbol* s = find(type->name);
        // A script's own symbol hides a global of the same name, even if it is no type: after a
        // variable named Integer is declared, Integer is refused as a type in its scope.
        if (s ? s->kind != Symbol::Kind::Type : !(globals_(type->name) && globals_(type->name)->isType)) {
            failAt(*type, Texts::tr("Unknown type '%1'").arg(type->name));
        }
        break;
    }
    case TypeSyntax::Kind::Array:
        if (type->low) {
            checkExpression(*type->low);
            checkExpression(*type->high);
        }
        checkType(type->element);
        break;
    case TypeSyntax::Kind::Record:
        for (const auto& field : type->fields) {
            checkType(field.second);
        }
        break;
    case TypeSyntax::Kind::Enumeration:
        // The names of an enumeration become constants of the scope around it, so they are usable
        // without the type's name and clash with others declared there.
        for (const QString& name : type->names) {
            declare(name, {Symbol::Kind::Constant, nullptr}, *type);
        }
        break;
    case TypeSyntax::Kind::Subrange:
        checkExpression(*type->low);
        checkExpression(*type->high);
        break;
    case TypeSyntax::Kind::Set:
        checkType(type->element);
        break;
    }
}

void NameCheck::checkStatements(const std::vector<StmtPtr>& list) {
    for (const StmtPtr& s : list) {
        checkStatement(*s);
    }
}

void NameCheck::checkStatement(const Stmt& stmt) {
    switch (stmt.kind) {
    case Stmt::Kind::Empty:
        break;
    case Stmt::Kind::Compound:
        checkStatements(stmt.body);
        break;
    case Stmt::Kind::Assign:
        checkExpression(*stmt.target);
        // Inside a with statement the name may turn out to be a property of the object, which is
        // known only at run time, so the target is not judged here.
        if (stmt.target->kind == Expr::Kind::Identifier && withs_ == 0) {
            const Symbol* s = find(stmt.target->text);
            if ((s && s->kind == Symbol::Kind::Constant) || (!s && globals_(stmt.target->text))) {
                const std::optional<Global> g = s ? std::nullopt : globals_(stmt.target->text);
                // A negative minArgs marks a global that is not called with a counted list of
                // arguments. Such a global may be assigned to, unless it is a type.
                if (s || g->minArgs >= 0 || g->isType) {
                    failAt(*stmt.target, Texts::tr("Cannot assign to '%1'").arg(stmt.target->text));
                }
            }
            // Assigning to a function's name sets its result, so a routine name passes while its
            // body is being checked, also from a routine nested in it. The pointers match for
            // forward routines too, because declare() has stored the one with the body.
            if (s && (s->kind == Symbol::Kind::Type ||
                      (s->kind == Symbol::Kind::Routine &&
                       std::find(routines_.begin(), routines_.end(), s->routine) == routines_.end()))) {
                failAt(*stmt.target, Texts::tr("Cannot assign to '%1'").arg(stmt.target->text));
            }
        }
        checkExpression(*stmt.value);
        break;
    case Stmt::Kind::Call:
        // A bare name as a statement is a call without arguments, so its parameters are counted as
        // well.
        if (stmt.target->kind == Expr::Kind::Identifier) {
            checkCall(*stmt.target, 0, *stmt.target);
        } else {
            checkExpression(*stmt.target);
        }
        break;
    case Stmt::Kind::If:
        checkExpression(*stmt.value);
        checkStatement(*stmt.then);
        if (stmt.otherwise) {
            checkStatement(*stmt.otherwise);
        }
        break;
    case Stmt::Kind::Case:
        checkExpression(*stmt.value);
        for (const CaseBranch& b : stmt.branches) {
            for (const ExprPtr& label : b.labels) {
                checkExpression(*label);
            }
            checkStatement(*b.body);
        }
        checkStatements(stmt.elseBody);
        break;
    case Stmt::Kind::For:
        checkExpression(*stmt.target);
        checkExpression(*stmt.value);
        checkExpression(*stmt.limit);
        ++loops_;
        checkStatement(*stmt.then);
        --loops_;
        break;
    case Stmt::Kind::While:
        checkExpression(*stmt.value);
        ++loops_;
        checkStatement(*stmt.then);
        --loops_;
        break;
    case Stmt::Kind::Repeat:
        ++loops_;
        checkStatements(stmt.body);
        --loops_;
        checkExpression(*stmt.value);
        break;
    case Stmt::Kind::TryExcept:
    case Stmt::Kind::TryFinally:
        checkStatements(stmt.body);
        for (const ExceptHandler& h : stmt.handlers) {
            // Exception classes are looked up among the globals alone; a type declared in the
            // script does not count.
            const std::optional<Global> g = globals_(h.className);
            if (!g || !g->isType) {
                failAt(h, Texts::tr("Unknown type '%1'").arg(h.className));
            }
            // The handler's variable lives in a scope of its own, so several handlers can use the
            // same name.
            scopes_.emplace_back();
            if (!h.variable.isEmpty()) {
                declare(h.variable, {Symbol::Kind::Variable, nullptr}, h);
            }
            checkStatement(*h.body);
            scopes_.pop_back();
        }
        checkStatements(stmt.elseBody);
        break;
    case Stmt::Kind::Raise:
        if (stmt.value) {
            checkExpression(*stmt.value);
        }
        break;
    case Stmt::Kind::With:
        for (const ExprPtr& e : stmt.objects) {
            checkExpression(*e);
        }
        // Raised after the objects are checked, so an unknown name among them is still reported
        // unless an outer with is open.
        ++withs_;
        checkStatement(*stmt.then);
        --withs_;
        break;
    case Stmt::Kind::Break:
    case Stmt::Kind::Continue:
        if (loops_ == 0) {
            failAt(stmt, Texts::tr("'%1' is only allowed in a loop")
                             .arg(stmt.kind == Stmt::Kind::Break ? QStringLiteral("Break")
                                                                 : QStringLiteral("Continue")));
        }
        break;
    case Stmt::Kind::Exit:
        if (stmt.value) {
            // The innermost routine decides; in the main program it is null, and a value is
            // refused.
            if (!routines_.back() || !routines_.back()->isFunction) {
                failAt(stmt, Texts::tr("Exit with a value is only allowed in a function"));
            }
            checkExpression(*stmt.value);
        }
        break;
    }
}

// Checks the callee and the number of arguments; the arguments themselves are left to the caller.
// Count errors are placed at where, unknown names at the callee.
void NameCheck::checkCall(const Expr& callee, size_t arguments, const Position& where) {
    if (callee.kind != Expr::Kind::Identifier) {
        checkExpression(callee);
        return;
    }
    const Symbol* s = find(callee.text);
    if (s && s->kind == Symbol::Kind::Routine) {
        size_t required = 0;
        for (const Parameter& p : s->routine->parameters) {
            // Parameters with a default may be left out. With one plain parameter and two that
            // have defaults, one to three arguments are accepted.
            required += p.defaultValue ? 0 : 1;
        }
        if (arguments < required || arguments > s->routine->parameters.size()) {
            failAt(where, Texts::tr("Invalid number of parameters for '%1'").arg(callee.text));
        }
        return;
    }
    // Other symbols may also be called, for example a type used as a cast, and their arguments are
    // not counted.
    if (s) {
        return;
    }
    const std::optional<Global> g = globals_(callee.text);
    if (!g) {
        if (withs_ == 0) {
            failAt(callee, Texts::tr("Unknown identifier '%1'").arg(callee.text));
        }
        return;
    }
    if (g->minArgs >= 0 &&
        (static_cast<int>(arguments) < g->minArgs || static_cast<int>(arguments) > g->maxArgs)) {
        failAt(where, Texts::tr("Invalid number of parameters for '%1'").arg(callee.text));
    }
}

void NameCheck::checkExpression(const Expr& expr) {
    switch (expr.kind) {
    case Expr::Kind::Integer:
    case Expr::Kind::Float:
    case Expr::Kind::String:
    case Expr::Kind::Nil:
        break;
    case Expr::Kind::Identifier:
        if (!find(expr.text) && !globals_(expr.text) && withs_ == 0) {
            failAt(expr, Texts::tr("Unknown identifier '%1'").arg(expr.text));
        }
        // A global that needs arguments cannot stand alone as a value. A script routine's bare
        // name does pass, which @Name depends on, since its operand is checked here.
        if (!find(expr.text) && withs_ == 0) {
            const std::optional<Global> g = globals_(expr.text);
            if (g && g->minArgs > 0) {
                failAt(expr, Texts::tr("Invalid number of parameters for '%1'").arg(expr.text));
            }
        }
        break;
    case Expr::Kind::Unary:
    case Expr::Kind::AddressOf:
        checkExpression(*expr.left);
        break;
    case Expr::Kind::Binary:
        checkExpression(*expr.left);
        checkExpression(*expr.right);
        break;
    case Expr::Kind::Call:
        checkCall(*expr.left, expr.args.size(), expr);
        for (const ExprPtr& a : expr.args) {
            checkExpression(*a);
        }
        break;
    case Expr::Kind::Index:
    case Expr::Kind::SetBuilder:
        if (expr.left) {
            checkExpression(*expr.left);
        }
        for (const ExprPtr& a : expr.args) {
            checkExpression(*a);
        }
        break;
    case Expr::Kind::Field:
        // Symbols carry no type, so whether the field exists is left to run time.
        checkExpression(*expr.left);
        break;
    }
}

} // namespace lumeno::script
