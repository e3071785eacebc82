#pragma once

#include <QString>
#include <cstdint>

namespace lumeno::script {

enum class TokenKind {
    EndOfText,
    Identifier,
    IntegerLiteral,
    FloatLiteral,
    StringLiteral,
    // symbols
    Plus,
    Minus,
    Star,
    Slash,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    Assign,
    Colon,
    Semicolon,
    Comma,
    Dot,
    DotDot,
    LeftParen,
    RightParen,
    LeftBracket,
    RightBracket,
    At,
    Caret,
    // reserved words
    And,
    Array,
    Begin,
    Case,
    Const,
    Div,
    Do,
    Downto,
    Else,
    End,
    Except,
    Finally,
    For,
    Function,
    If,
    In,
    Is,
    Mod,
    Nil,
    Not,
    Of,
    Or,
    Procedure,
    Program,
    Raise,
    Record,
    Repeat,
    Shl,
    Shr,
    Then,
    To,
    Try,
    Type,
    Until,
    Uses,
    Var,
    While,
    With,
    Xor,
};

// One token with where it starts (1-based line and column). Identifiers keep their spelling;
// string literals hold their text with doubled quotes and #nn characters resolved.
struct Token {
    TokenKind kind = TokenKind::EndOfText;
    QString text;
    std::int64_t integer = 0;
    double real = 0.0;
    int line = 1;
    int column = 1;
};

// How a token reads in a message ("'begin'", "identifier").
QString describe(TokenKind kind);

} // namespace lumeno::script
