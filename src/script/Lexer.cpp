/*
 * Cuts script text into tokens in one forward pass. next() skips blanks and comments, notes where
 * the token starts, chooses a branch by its first character and leaves numbers and strings to
 * their own readers. They share one position, moved by advance(), which also keeps the line and
 * column that tokens and error messages carry. Text that forms no token ends the run with a
 * CompileError. describe() goes the other way and turns a token kind into words for a message.
 */
#include "Lexer.h"

#include "ScriptError.h"

#include <QCoreApplication>
#include <QHash>
#include <cmath>
#include <limits>

namespace lumeno::script {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::script::Lexer)
};

const QHash<QString, TokenKind>& reservedWords() {
    // Built once, on first use, and shared from then on. The keys must be lower case, because
    // next() lowers a word before looking it up.
    static const QHash<QString, TokenKind> words = {
        {QStringLiteral("and"), TokenKind::And},
        {QStringLiteral("array"), TokenKind::Array},
        {QStringLiteral("begin"), TokenKind::Begin},
        {QStringLiteral("case"), TokenKind::Case},
        {QStringLiteral("const"), TokenKind::Const},
        {QStringLiteral("div"), TokenKind::Div},
        {QStringLiteral("do"), TokenKind::Do},
        {QStringLiteral("downto"), TokenKind::Downto},
        {QStringLiteral("else"), TokenKind::Else},
        {QStringLiteral("end"), TokenKind::End},
        {QStringLiteral("except"), TokenKind::Except},
        {QStringLiteral("finally"), TokenKind::Finally},
        {QStringLiteral("for"), TokenKind::For},
        {QStringLiteral("function"), TokenKind::Function},
        {QStringLiteral("if"), TokenKind::If},
        {QStringLiteral("in"), TokenKind::In},
        {QStringLiteral("is"), TokenKind::Is},
        {QStringLiteral("mod"), TokenKind::Mod},
        {QStringLiteral("nil"), TokenKind::Nil},
        {QStringLiteral("not"), TokenKind::Not},
        {QStringLiteral("of"), TokenKind::Of},
        {QStringLiteral("or"), TokenKind::Or},
        {QStringLiteral("procedure"), TokenKind::Procedure},
        {QStringLiteral("program"), TokenKind::Program},
        {QStringLiteral("raise"), TokenKind::Raise},
        {QStringLiteral("record"), TokenKind::Record},
        {QStringLiteral("repeat"), TokenKind::Repeat},
        {QStringLiteral("shl"), TokenKind::Shl},
        {QStringLiteral("shr"), TokenKind::Shr},
        {QStringLiteral("then"), TokenKind::Then},
        {QStringLiteral("to"), TokenKind::To},
        {QStringLiteral("try"), TokenKind::Try},
        {QStringLiteral("type"), TokenKind::Type},
        {QStringLiteral("until"), TokenKind::Until},
        {QStringLiteral("uses"), TokenKind::Uses},
        {QStringLiteral("var"), TokenKind::Var},
        {QStringLiteral("while"), TokenKind::While},
        {QStringLiteral("with"), TokenKind::With},
        {QStringLiteral("xor"), TokenKind::Xor},
    };
    return words;
}

bool isIdentifierStart(QChar c) {
    return c.isLetter() || c == u'_';
}
bool isIdentifierPart(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}
// Accepts ASCII digits alone, unlike isLetterOrNumber() above, because quotedText() gets a digit's
// value by subtracting '0'.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
bool isHexDigit(QChar c) {
    return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

} // namespace

QString describe(TokenKind kind) {
    switch (kind) {
    case TokenKind::EndOfText:
        return Texts::tr("end of text");
    case TokenKind::Identifier:
        return Texts::tr("identifier");
    case TokenKind::IntegerLiteral:
        return Texts::tr("integer");
    case TokenKind::FloatLiteral:
        return Texts::tr("number");
    case TokenKind::StringLiteral:
        return Texts::tr("string");
    case TokenKind::Plus:
        return QStringLiteral("'+'");
    case TokenKind::Minus:
        return QStringLiteral("'-'");
    case TokenKind::Star:
        return QStringLiteral("'*'");
    case TokenKind::Slash:
        return QStringLiteral("'/'");
    case TokenKind::Equal:
        return QStringLiteral("'='");
    case TokenKind::NotEqual:
        return QStringLiteral("'<>'");
    case TokenKind::Less:
        return QStringLiteral("'<'");
    case TokenKind::LessEqual:
        return QStringLiteral("'<='");
    case TokenKind::Greater:
        return QStringLiteral("'>'");
    case TokenKind::GreaterEqual:
        return QStringLiteral("'>='");
    case TokenKind::Assign:
        return QStringLiteral("':='");
    case TokenKind::Colon:
        return QStringLiteral("':'");
    case TokenKind::Semicolon:
        return QStringLiteral("';'");
    case TokenKind::Comma:
        return QStringLiteral("','");
    case TokenKind::Dot:
        return QStringLiteral("'.'");
    case TokenKind::DotDot:
        return QStringLiteral("'..'");
    case TokenKind::LeftParen:
        return QStringLiteral("'('");
    case TokenKind::RightParen:
        return QStringLiteral("')'");
    case TokenKind::LeftBracket:
        return QStringLiteral("'['");
    case TokenKind::RightBracket:
        return QStringLiteral("']'");
    case TokenKind::At:
        return QStringLiteral("'@'");
    case TokenKind::Caret:
        return QStringLiteral("'^'");
    default:
        break;
    }
    // The table is keyed by word, so finding the word for a kind takes a walk through it. A kind
    // is listed there once, so at most one word matches: TokenKind::Div gives 'div' with its
    // quotes. A kind that is in neither the switch nor the table falls through to the general word
    // below.
    for (auto it = reservedWords().cbegin(); it != reservedWords().cend(); ++it) {
        if (it.value() == kind) {
            return QLatin1Char('\'') + it.key() + QLatin1Char('\'');
        }
    }
    return Texts::tr("token");
}

Lexer::Lexer(const QString& text) : text_(text) {}

// Past the end this gives a null character, which is no digit, quote or letter. Loops such as
// while (isDigit(peek())) therefore stop at the end of the text without a bounds check of their
// own.
QChar Lexer::peek(int ahead) const {
    const int at = position_ + ahead;
    return at < text_.size() ? text_.at(at) : QChar();
}

// The caller must know that a character is left, as there is no check here. Only a line feed
// starts a new line, so a CR LF pair counts as one line break.
QChar Lexer::advance() {
    const QChar c = text_.at(position_++);
    if (c == u'\n') {
        ++line_;
        column_ = 1;
    } else {
        ++column_;
    }
    return c;
}

void Lexer::skipBlanksAndComments() {
    while (position_ < text_.size()) {
        const QChar c = peek();
        if (c.isSpace()) {
            advance();
        } else if (c == u'/' && peek(1) == u'/') {
            // Stops before the line feed, which the outer loop then takes as a blank.
            while (position_ < text_.size() && peek() != u'\n') {
                advance();
            }
        } else if (c == u'{' || (c == u'(' && peek(1) == u'*')) {
            // Keeps the place where the comment opens, since an unterminated one is noticed only
            // at the end of the text, far from its cause.
            const int line = line_, column = column_;
            const bool brace = c == u'{';
            advance();
            // Both characters of "(*" are consumed before the search for the end, so the star in
            // "(*)" cannot also serve as the start of "*)".
            if (!brace) {
                advance();
            }
            for (;;) {
                if (position_ >= text_.size()) {
                    throw CompileError(Texts::tr("Unterminated comment"), line, column);
                }
                // A comment ends only with the partner of its own opening, and comments do not
                // nest: "{ a (* b }" is complete at the brace.
                if (brace && peek() == u'}') {
                    advance();
                    break;
                }
                if (!brace && peek() == u'*' && peek(1) == u')') {
                    advance();
                    advance();
                    break;
                }
                advance();
            }
        } else {
            break;
        }
    }
}

Token Lexer::next() {
    skipBlanksAndComments();
    Token token;
    token.line = line_;
    token.column = column_;
    // The token goes back with the kind it was created with. tokenize() stops at EndOfText, so
    // that has to be the default kind of a Token.
    if (position_ >= text_.size()) {
        return token;
    }
    const QChar c = peek();
    if (isIdentifierStart(c)) {
        const int start = position_;
        while (position_ < text_.size() && isIdentifierPart(peek())) {
            advance();
        }
        token.text = text_.mid(start, position_ - start);
        // Only the lookup ignores case; token.text keeps the spelling of the script, for
        // identifiers and reserved words alike.
        const auto word = reservedWords().constFind(token.text.toLower());
        token.kind = word != reservedWords().cend() ? word.value() : TokenKind::Identifier;
        return token;
    }
    // A '$' with no hex digit after it is not a number and ends below as an unexpected character.
    if (isDigit(c) || (c == u'$' && isHexDigit(peek(1)))) {
        return number(token);
    }
    if (c == u'\'' || c == u'#') {
        return quotedText(token);
    }
    advance();
    // Chooses between a two-character symbol and its one-character beginning, once the first
    // character is consumed: ":=" gives Assign, while ":" before anything else gives Colon and
    // leaves the next character unread.
    auto pick = [&](QChar second, TokenKind two, TokenKind one) {
        if (peek() == second) {
            advance();
            token.kind = two;
        } else {
            token.kind = one;
        }
        return token;
    };
    switch (c.unicode()) {
    case u'+':
        token.kind = TokenKind::Plus;
        return token;
    case u'-':
        token.kind = TokenKind::Minus;
        return token;
    case u'*':
        token.kind = TokenKind::Star;
        return token;
    case u'/':
        token.kind = TokenKind::Slash;
        return token;
    case u'=':
        token.kind = TokenKind::Equal;
        return token;
    case u';':
        token.kind = TokenKind::Semicolon;
        return token;
    case u',':
        token.kind = TokenKind::Comma;
        return token;
    case u'(':
        token.kind = TokenKind::LeftParen;
        return token;
    case u')':
        token.kind = TokenKind::RightParen;
        return token;
    case u'[':
        token.kind = TokenKind::LeftBracket;
        return token;
    case u']':
        token.kind = TokenKind::RightBracket;
        return token;
    case u'@':
        token.kind = TokenKind::At;
        return token;
    case u'^':
        token.kind = TokenKind::Caret;
        return token;
    case u':':
        return pick(u'=', TokenKind::Assign, TokenKind::Colon);
    case u'.':
        return pick(u'.', TokenKind::DotDot, TokenKind::Dot);
    case u'>':
        return pick(u'=', TokenKind::GreaterEqual, TokenKind::Greater);
    case u'<':
        // '<' begins two longer symbols, "<>" and "<=", and pick() can test for one, so "<>" is
        // tried first.
        if (peek() == u'>') {
            advance();
            token.kind = TokenKind::NotEqual;
            return token;
        }
        return pick(u'=', TokenKind::LessEqual, TokenKind::Less);
    default:
        break;
    }
    throw CompileError(Texts::tr("Unexpected character '%1'").arg(c), token.line, token.column);
}

// Reads a number from its first character, which next() has looked at but not consumed. The token
// passed in already holds the starting line and column, used for the errors here.
Token Lexer::number(Token token) {
    const int start = position_;
    if (peek() == u'$') {
        advance();
        std::uint64_t value = 0;
        while (position_ < text_.size() && isHexDigit(peek())) {
            const int digit = QString(advance()).toInt(nullptr, 16);
            // Tested before the shift, which would push the top four bits out. Sixteen hex digits
            // fit: after fifteen F's the value equals the limit and one more digit is accepted. A
            // seventeenth is refused unless leading zeros keep the value small enough.
            if (value > (std::numeric_limits<std::uint64_t>::max() >> 4)) {
                throw CompileError(Texts::tr("Number too large"), token.line, token.column);
            }
            value = (value << 4) | static_cast<std::uint64_t>(digit);
        }
        token.kind = TokenKind::IntegerLiteral;
        // Hex literals may use all 64 bits, so those from $8000000000000000 up become negative:
        // $FFFFFFFFFFFFFFFF is -1. Decimal literals stop at 9223372036854775807.
        token.integer = static_cast<std::int64_t>(value);
        token.text = text_.mid(start, position_ - start);
        return token;
    }
    while (isDigit(peek())) {
        advance();
    }
    bool real = false;
    // "1..5" is a range, not the number "1." followed by ".5".
    if (peek() == u'.' && isDigit(peek(1))) {
        real = true;
        advance();
        while (isDigit(peek())) {
            advance();
        }
    }
    // The exponent is taken only if a digit follows, directly or after a sign. So "2e5" is one
    // number, but "2else" is the integer 2 followed by a reserved word.
    if ((peek() == u'e' || peek() == u'E') &&
        (isDigit(peek(1)) || ((peek(1) == u'+' || peek(1) == u'-') && isDigit(peek(2))))) {
        real = true;
        advance();
        // The second step takes the sign or the first digit, whichever the condition above has
        // found.
        advance();
        while (isDigit(peek())) {
            advance();
        }
    }
    token.text = text_.mid(start, position_ - start);
    if (real) {
        token.kind = TokenKind::FloatLiteral;
        token.real = token.text.toDouble();
        // A literal beyond the range of a double, such as 1e400, converts to infinity and is
        // refused here.
        if (!std::isfinite(token.real)) {
            throw CompileError(Texts::tr("Number too large"), token.line, token.column);
        }
        return token;
    }
    bool ok = false;
    token.integer = token.text.toLongLong(&ok);
    if (!ok) {
        throw CompileError(Texts::tr("Number too large"), token.line, token.column);
    }
    token.kind = TokenKind::IntegerLiteral;
    return token;
}

// Joins quoted parts and character codes that touch into a single token: 'a'#13#10'b' yields four
// characters. A blank between the parts ends the token. The loop returns at the first character
// that opens neither kind of part.
Token Lexer::quotedText(Token token) {
    token.kind = TokenKind::StringLiteral;
    for (;;) {
        if (peek() == u'\'') {
            advance();
            for (;;) {
                if (position_ >= text_.size() || peek() == u'\n' || peek() == u'\r') {
                    throw CompileError(Texts::tr("Unterminated string"), token.line, token.column);
                }
                const QChar c = advance();
                if (c == u'\'') {
                    // A doubled quote stands for one quote, and a lone one closes the part. In
                    // '''' the first opens, the middle two add one quote and the last closes.
                    if (peek() == u'\'') {
                        advance();
                        token.text += u'\'';
                        continue;
                    }
                    break;
                }
                token.text += c;
            }
        } else if (peek() == u'#') {
            const int line = line_, column = column_;
            advance();
            std::uint32_t code = 0;
            bool any = false;
            if (peek() == u'$') {
                advance();
                while (isHexDigit(peek())) {
                    code = code * 16 + static_cast<std::uint32_t>(QString(advance()).toInt(nullptr, 16));
                    any = true;
                    // Leaving as soon as the code is too large keeps the 32-bit value from
                    // wrapping round to one that would look valid. The test after the loops then
                    // reports it.
                    if (code > 0xFFFF) {
                        break;
                    }
                }
            } else {
                while (isDigit(peek())) {
                    code = code * 10 + static_cast<std::uint32_t>(advance().unicode() - u'0');
                    any = true;
                    if (code > 0xFFFF) {
                        break;
                    }
                }
            }
            // Also refuses a '#' or "#$" with no digit after it.
            if (!any || code > 0xFFFF) {
                throw CompileError(Texts::tr("Invalid character code"), line, column);
            }
            token.text += QChar(static_cast<char16_t>(code));
        } else {
            return token;
        }
    }
}

std::vector<Token> Lexer::tokenize(const QString& text) {
    Lexer lexer(text);
    std::vector<Token> tokens;
    do {
        tokens.push_back(lexer.next());
    } while (tokens.back().kind != TokenKind::EndOfText);
    return tokens;
}

} // namespace lumeno::script
