#pragma once

#include "Token.h"

#include <QString>
#include <vector>

namespace lumeno::script {

// Splits Pascal Script text into tokens. Identifiers and reserved words are matched without
// regard to case; `{ }`, `(* *)` and `//` comments (and `{$…}` directives) are skipped. Throws
// CompileError at the first character that starts no token.
class Lexer {
public:
    explicit Lexer(const QString& text);

    Token next();

    // All tokens, the last one EndOfText.
    static std::vector<Token> tokenize(const QString& text);

private:
    QChar peek(int ahead = 0) const;
    QChar advance();
    void skipBlanksAndComments();
    Token number(Token token);
    Token quotedText(Token token);

    QString text_;
    int position_ = 0;
    int line_ = 1;
    int column_ = 1;
};

} // namespace lumeno::script
