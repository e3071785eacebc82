#pragma once

#include "Token.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace lumeno::script {

struct Expr;
struct Stmt;
struct TypeSyntax;
struct Routine;
using ExprPtr = std::unique_ptr<Expr>;
using StmtPtr = std::unique_ptr<Stmt>;
using TypeSyntaxPtr = std::shared_ptr<TypeSyntax>;

struct Position {
    int line = 0;
    int column = 0;
};

struct Expr : Position {
    enum class Kind {
        Integer, // integer
        Float,   // real
        String,  // text
        Nil,
        Identifier, // name
        Unary,      // op left
        Binary,     // left op right
        Call,       // left(args)
        Index,      // left[args]
        Field,      // left.name
        AddressOf,  // @left
        SetBuilder, // [args], a range item is a Binary with op DotDot
    };
    Kind kind = Kind::Nil;
    TokenKind op = TokenKind::EndOfText;
    std::int64_t integer = 0;
    double real = 0.0;
    QString text; // string literal, or identifier / field name as written
    ExprPtr left;
    ExprPtr right;
    std::vector<ExprPtr> args;
    bool parenthesized = false; // a call written with "()"
};

struct CaseBranch {
    std::vector<ExprPtr> labels; // values, or ranges as Binary DotDot
    StmtPtr body;
};

struct ExceptHandler : Position {
    QString variable; // empty without "E:"
    QString className;
    StmtPtr body;
};

struct Stmt : Position {
    enum class Kind {
        Empty,
        Compound,
        Assign,
        Call,
        If,
        Case,
        For,
        While,
        Repeat,
        TryExcept,
        TryFinally,
        Raise,
        With,
        Break,
        Continue,
        Exit,
    };
    Kind kind = Kind::Empty;
    ExprPtr target; // Assign: target; Call: the call; For: the loop variable; With: unused
    ExprPtr value;  // Assign: value; If/While/Repeat: condition; Case: selector; For: start;
                    // Raise/Exit: optional value
    ExprPtr limit;  // For: the end value
    bool downto = false;
    std::vector<StmtPtr> body;        // Compound, Repeat, Try bodies
    StmtPtr then;                     // If then, For/While/With body
    StmtPtr otherwise;                // If else
    std::vector<StmtPtr> elseBody;    // Case else, except part without handlers, finally part
    std::vector<CaseBranch> branches; // Case
    std::vector<ExceptHandler> handlers;
    std::vector<ExprPtr> objects; // With
};

struct TypeSyntax : Position {
    enum class Kind { Named, Array, Record, Enumeration, Subrange, Set };
    Kind kind = Kind::Named;
    QString name; // Named
    ExprPtr low;  // static Array bounds, Subrange
    ExprPtr high;
    bool dynamic = false;                                  // Array without bounds
    TypeSyntaxPtr element;                                 // Array element, Set element
    std::vector<std::pair<QString, TypeSyntaxPtr>> fields; // Record
    QStringList names;                                     // Enumeration
};

struct Parameter : Position {
    enum class Mode { Value, Const, Var, Out };
    QString name;
    Mode mode = Mode::Value;
    TypeSyntaxPtr type; // null: untyped
    ExprPtr defaultValue;
};

struct Declaration;

struct Block {
    std::vector<Declaration> declarations;
    StmtPtr body; // null for a forward declaration
};

struct Routine : Position {
    QString name;
    bool isFunction = false;
    std::vector<Parameter> parameters;
    TypeSyntaxPtr resultType;
    Block block;
    bool forward = false;
};

struct Declaration : Position {
    enum class Kind { Variable, Constant, Type, Routine };
    Kind kind = Kind::Variable;
    QStringList names; // Variable: several names; Constant/Type: one
    TypeSyntaxPtr type;
    ExprPtr value; // Constant value, Variable initial value
    std::shared_ptr<Routine> routine;
};

struct Program {
    QString name;
    Block block;
};

} // namespace lumeno::script
