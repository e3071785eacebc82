#pragma once

#include "ScriptError.h"
#include "ScriptObject.h"
#include "SyntaxTree.h"
#include "Value.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace lumeno::script {

using NativeFunction = std::function<Value(Interpreter&, std::vector<Value>& args)>;
using ClassFactory = std::function<ObjectPtr(Interpreter&, std::vector<Value>& args)>;

// A routine the host or the run-time library gives scripts. With a declaration, arguments are
// converted to its parameter types and `var`/`out` ones are written back; without one, the
// routine takes `minArgs`…`maxArgs` values as they come, writing back those in `varMask`.
struct NativeRoutine {
    QString name;
    std::shared_ptr<Routine> declaration;
    std::vector<TypePtr> parameterTypes;
    TypePtr resultType;
    int minArgs = 0;
    int maxArgs = 0;
    std::uint32_t varMask = 0;
    NativeFunction run;
};

// Runs a compiled script by walking its syntax tree. Names are matched without regard to case.
// Every statement and loop turn spends one step of a budget and calls nest to a bounded depth,
// so a runaway script ends with ScriptAbort instead of hanging or overflowing the stack.
class Interpreter {
public:
    Interpreter();
    ~Interpreter();
    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;

    // Registration (before compile). `declaration` is script text such as
    // "function Foo(const S: string): Integer;"; throws CompileError when it is not one.
    void addNative(const QString& declaration, NativeFunction run);
    void addBuiltin(const QString& name, int minArgs, int maxArgs, std::uint32_t varMask, NativeFunction run);
    void addConstant(const QString& name, const Value& value, TypePtr type = nullptr);
    // A variable the host owns: read into the script whenever it starts running, written back
    // whenever it stops, so an assignment in the script changes the host's value.
    void bindVariable(const QString& name, TypePtr type, std::function<Value()> read,
                      std::function<void(const Value&)> write);
    void addClass(const QString& name, const QString& parent, ClassFactory create = nullptr);
    bool classInherits(const QString& className, const QString& ancestor) const;
    bool isClass(const QString& name) const;

    // A named type of the language or a registered class; null when unknown.
    TypePtr builtinType(const QString& name) const;

    // Parses and checks `text`; throws CompileError. Replaces any program compiled before.
    void compile(const QString& text);
    bool compiled() const { return program_ != nullptr; }
    // Sets up the globals and runs the main body. Throws RuntimeError or ScriptAbort.
    void run();
    // Calls a routine of the compiled program without arguments. Throws RuntimeError
    // ("Unknown procedure" when the program has none of that name) or ScriptAbort.
    void callRoutine(const QString& name);
    bool hasRoutine(const QString& name) const;
    // Calls a procedure value (an event handler) with `sender` when it takes a parameter.
    void callHandler(const Value& handler, const Value& sender);

    void setStepBudget(std::int64_t steps) { stepBudget_ = steps; }
    std::int64_t stepBudget() const { return stepBudget_; }
    void setMaxCallDepth(int depth) { maxCallDepth_ = depth; }

    int currentLine() const { return line_; }
    // Raises a script exception at the current line.
    [[noreturn]] void fail(const QString& message,
                           const QString& className = QStringLiteral("Exception")) const;

    // Conversions the run-time library shares.
    Value convert(const Value& value, const TypePtr& type) const;
    std::int64_t toInteger(const Value& value) const;
    double toFloat(const Value& value) const;
    bool toBoolean(const Value& value) const;
    QString toText(const Value& value) const;

    static constexpr qsizetype kMaxStringLength = 1 << 26;
    static constexpr std::int64_t kMaxArrayLength = 1 << 20;

private:
    struct Slot {
        Value value;
        TypePtr type;
        Value* ref = nullptr; // a var/out parameter refers to the caller's storage
        bool constant = false;
        Value& get() { return ref ? *ref : value; }
    };
    struct WithEntry {
        Value subject; // a record (through `ref`) or an object
        Value* ref = nullptr;
        TypePtr type;
    };
    struct Scope {
        Scope* parent = nullptr;
        std::unordered_map<QString, Slot> variables;
        std::unordered_map<QString, TypePtr> types;
        std::unordered_map<QString, const Routine*> routines;
        const Routine* routine = nullptr;
        std::vector<WithEntry> withs;
    };
    struct Ref {
        Value* value = nullptr;
        TypePtr type;
    };
    enum class Flow { Normal, Break, Continue, Exit };
    struct BoundVariable {
        QString name;
        TypePtr type;
        std::function<Value()> read;
        std::function<void(const Value&)> write;
    };
    class Entry; // syncs bound variables around one entry into the script

    void tick();
    void declare(Scope& scope, const Block& block);
    TypePtr resolveType(const TypeSyntaxPtr& declared, Scope& scope);
    TypePtr findType(const QString& name, Scope& scope) const;

    Flow exec(const Stmt& stmt);
    Flow execList(const std::vector<StmtPtr>& list);
    Flow execAssign(const Stmt& stmt);
    Flow execCall(const Stmt& stmt);
    Flow execIf(const Stmt& stmt);
    Flow execCase(const Stmt& stmt);
    Flow execFor(const Stmt& stmt);
    Flow execWhile(const Stmt& stmt);
    Flow execRepeat(const Stmt& stmt);
    Flow execTryExcept(const Stmt& stmt);
    Flow execTryFinally(const Stmt& stmt);
    [[noreturn]] void execRaise(const Stmt& stmt);
    Flow execWith(const Stmt& stmt);
    Flow execExit(const Stmt& stmt);

    Value eval(const Expr& expr);
    Value evalIdentifier(const Expr& expr, bool call);
    Value evalBinary(const Expr& expr);
    Value applyOperator(TokenKind op, const Value& a, const Value& b);
    Value evalUnary(const Expr& expr);
    Value evalCall(const Expr& expr);
    Value callNamed(const Expr& expr);
    Value callMember(const Expr& expr);
    Value evalField(const Expr& expr);
    Value evalIndex(const Expr& expr);
    Value evalSet(const Expr& expr);
    bool inSet(const Value& item, const Expr& set);
    Value indexValue(const Value& base, const Value& index);
    int compare(const Value& a, const Value& b, TokenKind op);
    Value typeCast(Value value, const TypePtr& type) const;

    std::optional<Ref> reference(const Expr& expr);
    Ref requireReference(const Expr& expr);
    void assign(const Expr& target, const Value& value);
    void store(const Ref& ref, const Value& value);

    Value callUser(const Routine& routine, Scope* parent, const std::vector<ExprPtr>& args,
                   const std::vector<Value>* values = nullptr);
    Value callNative(const NativeRoutine& native, const std::vector<ExprPtr>& args);
    Value construct(const QString& className, std::vector<Value>& args);
    Value callMethod(const Value& object, const QString& name, const std::vector<ExprPtr>& args);

    // Where a name lives, innermost first.
    struct Found {
        Slot* slot = nullptr;
        const Routine* routine = nullptr;
        Scope* routineScope = nullptr;
        WithEntry* with = nullptr;
        TypePtr type;
    };
    Found lookup(const QString& key);
    [[noreturn]] void unknown(const Expr& expr) const;

    std::unique_ptr<Program> program_;
    std::unique_ptr<Scope> globals_;
    Scope* scope_ = nullptr;
    std::unordered_map<QString, NativeRoutine> natives_;
    std::unordered_map<QString, std::pair<Value, TypePtr>> constants_;
    std::unordered_map<QString, TypePtr> builtinTypes_;
    std::unordered_map<QString, std::pair<QString, ClassFactory>> classes_;
    std::unordered_map<const TypeSyntax*, TypePtr> typeCache_;
    std::vector<BoundVariable> bound_;
    std::vector<RuntimeError> handling_; // exceptions being handled, for a bare `raise`
    std::int64_t stepBudget_ = 5'000'000;
    std::int64_t steps_ = 0;
    int maxCallDepth_ = 200;
    int callDepth_ = 0;
    int entryDepth_ = 0;
    int line_ = 0;
};

} // namespace lumeno::script
