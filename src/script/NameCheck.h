#pragma once

#include "SyntaxTree.h"

#include <QString>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace lumeno::script {

// The compile-time check of a parsed program: every name used is declared (or given by the
// host), calls pass as many arguments as the routine takes, constants are not assigned, and
// `break`, `continue` and `Exit(value)` stand where they mean something. Throws CompileError at
// the first fault. Inside `with` a bare name may be a member of the object, known only at run
// time, so unknown names are left to the run there.
class NameCheck {
public:
    struct Global {
        int minArgs = -1; // -1: not a routine
        int maxArgs = -1;
        bool isType = false;
    };
    using GlobalLookup = std::function<std::optional<Global>(const QString& name)>;

    explicit NameCheck(GlobalLookup globals);

    void checkProgram(const Program& program);

private:
    struct Symbol {
        enum class Kind { Variable, Constant, Type, Routine } kind = Kind::Variable;
        const Routine* routine = nullptr;
    };
    using Scope = std::unordered_map<QString, Symbol>;

    void checkBlock(const Block& block, const Routine* routine);
    void checkType(const TypeSyntaxPtr& type);
    void checkStatement(const Stmt& stmt);
    void checkStatements(const std::vector<StmtPtr>& list);
    void checkExpression(const Expr& expr);
    void checkCall(const Expr& callee, size_t arguments, const Position& where);
    const Symbol* find(const QString& name) const;
    void declare(const QString& name, Symbol symbol, const Position& where);

    GlobalLookup globals_;
    std::vector<Scope> scopes_;
    std::vector<const Routine*> routines_;
    int loops_ = 0;
    int withs_ = 0;
};

} // namespace lumeno::script
