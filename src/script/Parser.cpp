#include "Parser.h"

#include "Lexer.h"
#include "ScriptError.h"

#include <QCoreApplication>

namespace lumeno::script {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::script::Parser)
};

// Only the position is copied from the token, so a temporary such as the result of take() may be
// passed. The caller fills in the kind and the rest.
template <typename T> std::unique_ptr<T> node(const Token& token) {
    auto node = std::make_unique<T>();
    node->line = token.line;
    node->column = token.column;
    return node;
}

// Takes over both operands. Besides the operators it also builds ranges: a case label or set item
// `3..5` becomes a Binary node with op DotDot.
ExprPtr binary(TokenKind op, ExprPtr left, ExprPtr right, const Token& where) {
    auto e = node<Expr>(where);
    e->kind = Expr::Kind::Binary;
    e->op = op;
    e->left = std::move(left);
    e->right = std::move(right);
    return e;
}

} // namespace

// A counted guard takes one level at once, for a method that recurses. The loops that build chains
// pass false and call deeper() themselves, once per link.
Parser::Depth::Depth(Parser& parser, bool counted) : parser_(parser) {
    if (counted) {
        deeper();
    }
}

void Parser::Depth::deeper() {
    if (parser_.depth_ >= kMaxNesting) {
        parser_.fail(Texts::tr("Nesting too deep"));
    }
    ++parser_.depth_;
    ++count_;
}

// The text is cut into tokens first; a fault of the lexer is kept until the parser reaches it,
// so a fault of the grammar before it is still the first one reported.
Parser::Parser(const QString& text) {
    Lexer lexer(text);
    try {
        do {
            tokens_.push_back(lexer.next());
        } while (tokens_.back().kind != TokenKind::EndOfText);
    } catch (const CompileError& error) {
        pending_ = std::make_unique<CompileError>(error);
        Token end;
        end.line = error.line();
        end.column = error.column();
        tokens_.push_back(end);
    }
}

// Looking past the end gives the last token. The constructor leaves at least one token on either
// path, so the subtraction cannot wrap.
const Token& Parser::lookAhead(int n) const {
    const size_t at = std::min(index_ + static_cast<size_t>(n), tokens_.size() - 1);
    return tokens_[at];
}

// For words such as `forward`, `out`, `set` and `on`, which the lexer delivers as identifiers.
// They act as keywords only where the grammar asks for them and stay usable as names elsewhere.
bool Parser::atWord(const char* word) const {
    return at(TokenKind::Identifier) && current().text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// The last token is handed out but never passed, so current() stays valid at the end of the text
// however often this is called.
Token Parser::take() {
    Token token = current();
    if (index_ + 1 < tokens_.size()) {
        ++index_;
    }
    return token;
}

// At the end of cut-off tokens the grammar would complain about a missing word, though the real
// cause is the lexer fault, so that one is thrown instead.
void Parser::fail(const QString& message) const {
    if (pending_ && at(TokenKind::EndOfText)) {
        throw *pending_;
    }
    throw CompileError(message, current().line, current().column);
}

void Parser::unexpected(const char* what) const {
    if (pending_ && at(TokenKind::EndOfText)) {
        throw *pending_;
    }
    const Token& t = current();
    QString found =
        t.kind == TokenKind::Identifier ? QLatin1Char('\'') + t.text + QLatin1Char('\'') : describe(t.kind);
    // `what` is marked where it is named, or is describe()'s already translated text.
    fail(Texts::tr("%1 expected but %2 found")
             .arg(QCoreApplication::translate("lumeno::script::Parser", what), found));
}

Token Parser::expect(TokenKind kind, const char* what) {
    if (!at(kind)) {
        const QString name = describe(kind);
        // The bytes need a name of their own because unexpected() gets a bare pointer into them;
        // they live until its exception leaves this scope.
        const QByteArray fallback = name.toUtf8();
        unexpected(what ? what : fallback.constData());
    }
    return take();
}

bool Parser::accept(TokenKind kind) {
    if (at(kind)) {
        take();
        return true;
    }
    return false;
}

std::unique_ptr<Program> Parser::parseProgram() {
    auto program = std::make_unique<Program>();
    if (accept(TokenKind::Program)) {
        program->name =
            expect(TokenKind::Identifier, QT_TRANSLATE_NOOP("lumeno::script::Parser", "identifier")).text;
        expect(TokenKind::Semicolon);
    }
    if (accept(TokenKind::Uses)) {
        do {
            expect(TokenKind::Identifier, QT_TRANSLATE_NOOP("lumeno::script::Parser", "unit name"));
        } while (accept(TokenKind::Comma));
        expect(TokenKind::Semicolon);
    }
    parseBlock(program->block, true);
    if (program->block.body) {
        expect(TokenKind::Dot);
    }
    if (!at(TokenKind::EndOfText) || pending_) {
        unexpected(QT_TRANSLATE_NOOP("lumeno::script::Parser", "end of text"));
    }
    return program;
}

std::shared_ptr<Routine> Parser::parseDeclaration() {
    if (!at(TokenKind::Procedure) && !at(TokenKind::Function)) {
        unexpected(QT_TRANSLATE_NOOP("lumeno::script::Parser", "'procedure' or 'function'"));
    }
    auto routine = parseHeading();
    accept(TokenKind::Semicolon);
    if (!at(TokenKind::EndOfText) || pending_) {
        unexpected(QT_TRANSLATE_NOOP("lumeno::script::Parser", "end of text"));
    }
    return routine;
}

void Parser::parseBlock(Block& block, bool main) {
    for (;;) {
        if (at(TokenKind::Var)) {
            take();
            parseVariables(block);
        } else if (at(TokenKind::Const)) {
            take();
            parseConstants(block);
        } else if (at(TokenKind::Type)) {
            take();
            parseTypes(block);
        } else if (at(TokenKind::Procedure) || at(TokenKind::Function)) {
            Depth depth(*this);
            const Token start = current();
            std::shared_ptr<Routine> routine = parseHeading();
            expect(TokenKind::Semicolon);
            if (atWord("forward")) {
                take();
                expect(TokenKind::Semicolon);
                routine->forward = true;
            } else {
                parseBlock(routine->block, false);
                expect(TokenKind::Semicolon);
            }
            Declaration d;
            d.line = start.line;
            d.column = start.column;
            d.kind = Declaration::Kind::Routine;
            d.names << routine->name;
            d.routine = std::move(routine);
            block.declarations.push_back(std::move(d));
        } else {
            break;
        }
    }
    if (main && at(TokenKind::EndOfText)) {
        return; // a script of declarations only has an empty main body
    }
    if (!at(TokenKind::Begin)) {
        unexpected(QT_TRANSLATE_NOOP("lumeno::script::Parser", "'begin'"));
    }
    block.body = parseCompound();
}

void Parser::parseVariables(Block& block) {
    while (at(TokenKind::Identifier)) {
        Declaration d;
        d.line = current().line;
        d.column = current().column;
        d.kind = Declaration::Kind::Variable;
        do {
            d.names << expect(TokenKind::Identifier,
                              QT_TRANSLATE_NOOP("lumeno::script::Parser", "identifier"))
                           .text;
        } while (accept(TokenKind::Comma));
        expect(TokenKind::Colon);
        d.type = parseType();
        if (accept(TokenKind::Equal)) {
            d.value = parseExpression();
        }
        expect(TokenKind::Semicolon);
        block.declarations.push_back(std::move(d));
    }
}

// Each constant is a Declaration with exactly one name. The type is optional and stays null when
// left out, but the value is required.
void Parser::parseConstants(Block& block) {
    while (at(TokenKind::Identifier)) {
        Declaration d;
        d.line = current().line;
        d.column = current().column;
        d.kind = Declaration::Kind::Constant;
        d.names << take().text;
        if (accept(TokenKind::Colon)) {
            d.type = parseType();
        }
        expect(TokenKind::Equal);
        d.value = parseExpression();
        expect(TokenKind::Semicolon);
        block.declarations.push_back(std::move(d));
    }
}

void Parser::parseTypes(Block& block) {
    while (at(TokenKind::Identifier)) {
        Declaration d;
        d.line = current().line;
        d.column = current().column;
        d.kind = Declaration::Kind::Type;
        d.names << take().text;
        expect(TokenKind::Equal);
        d.type = parseType();
        expect(TokenKind::Semicolon);
        block.declarations.push_back(std::move(d));
    }
}

std::shared_ptr<Routine> Parser::parseHeading() {
    auto routine = std::make_shared<Routine>();
    routine->line = current().line;
    routine->column = current().column;
    routine->isFunction = take().kind == TokenKind::Function;
    routine->name =
        expect(TokenKind::Identifier, QT_TRANSLATE_NOOP("lumeno::script::Parser", "identifier")).text;
    if (accept(TokenKind::LeftParen)) {
        if (!accept(TokenKind::RightParen)) {
            parseParameters(*routine);
            expect(TokenKind::RightParen);
        }
    }
    if (routine->isFunction) {
        expect(TokenKind::Colon);
        routine->resultType = parseType();
    }
    return routine;
}

void Parser::parseParameters(Routine& routine) {
    do {
        Parameter::Mode mode = Parameter::Mode::Value;
        if (accept(TokenKind::Const)) {
            mode = Parameter::Mode::Const;
        } else if (accept(TokenKind::Var)) {
            mode = Parameter::Mode::Var;
        } else if (atWord("out") && lookAhead().kind == TokenKind::Identifier) {
            take();
            mode = Parameter::Mode::Out;
        }
        std::vector<Token> names;
        do {
            names.push_back(
                expect(TokenKind::Identifier, QT_TRANSLATE_NOOP("lumeno::script::Parser", "identifier")));
        } while (accept(TokenKind::Comma));
        TypeSyntaxPtr type;
        if (accept(TokenKind::Colon)) {
            type = parseType();
        }
        std::shared_ptr<Expr> defaultValue;
        if (accept(TokenKind::Equal)) {
            defaultValue = parseExpression();
        }
        for (const Token& name : names) {
            Parameter p;
            p.line = name.line;
            p.column = name.column;
            p.name = name.text;
            p.mode = mode;
            p.type = type;
            if (defaultValue) {
                // Each parameter owns its default; literal defaults are all a script uses.
                auto copy = std::make_unique<Expr>();
                copy->kind = defaultValue->kind;
                copy->integer = defaultValue->integer;
                copy->real = defaultValue->real;
                copy->text = defaultValue->text;
                copy->line = defaultValue->line;
                copy->column = defaultValue->column;
                if (defaultValue->kind != Expr::Kind::Integer && defaultValue->kind != Expr::Kind::Float &&
                    defaultValue->kind != Expr::Kind::String &&
                    defaultValue->kind != Expr::Kind::Identifier && defaultValue->kind != Expr::Kind::Nil) {
                    throw CompileError(Texts::tr("Constant expression expected"), defaultValue->line,
                                       defaultValue->column);
                }
                p.defaultValue = std::move(copy);
            }
            routine.parameters.push_back(std::move(p));
        }
    } while (accept(TokenKind::Semicolon));
}

TypeSyntaxPtr Parser::parseType() {
    Depth depth(*this);
    auto type = std::make_shared<TypeSyntax>();
    type->line = current().line;
    type->column = current().column;
    if (accept(TokenKind::Array)) {
        type->kind = TypeSyntax::Kind::Array;
        if (accept(TokenKind::LeftBracket)) {
            // array[a..b, c..d] of T is array[a..b] of array[c..d] of T
            TypeSyntax* level = type.get();
            for (;;) {
                level->low = parseSimpleExpression();
                expect(TokenKind::DotDot);
                level->high = parseSimpleExpression();
                if (!accept(TokenKind::Comma)) {
                    break;
                }
                auto inner = std::make_shared<TypeSyntax>();
                inner->kind = TypeSyntax::Kind::Array;
                inner->line = current().line;
                inner->column = current().column;
                level->element = inner;
                level = inner.get();
            }
            expect(TokenKind::RightBracket);
            expect(TokenKind::Of);
            level->element = parseType();
        } else {
            type->dynamic = true;
            expect(TokenKind::Of);
            if (at(TokenKind::Const)) {
                take();
                type->element = std::make_shared<TypeSyntax>();
                type->element->name = QStringLiteral("Variant");
            } else {
                type->element = parseType();
            }
        }
        return type;
    }
    if (accept(TokenKind::Record)) {
        type->kind = TypeSyntax::Kind::Record;
        while (at(TokenKind::Identifier)) {
            QStringList names;
            do {
                names << expect(TokenKind::Identifier,
                                QT_TRANSLATE_NOOP("lumeno::script::Parser", "identifier"))
                             .text;
            } while (accept(TokenKind::Comma));
            expect(TokenKind::Colon);
            TypeSyntaxPtr fieldType = parseType();
            for (const QString& n : names) {
                type->fields.emplace_back(n, fieldType);
            }
            if (!accept(TokenKind::Semicolon)) {
                break;
            }
        }
        expect(TokenKind::End);
        return type;
    }
    if (at(TokenKind::LeftParen)) {
        take();
        type->kind = TypeSyntax::Kind::Enumeration;
        do {
            type->names << expect(TokenKind::Identifier,
                                  QT_TRANSLATE_NOOP("lumeno::script::Parser", "identifier"))
                               .text;
        } while (accept(TokenKind::Comma));
        expect(TokenKind::RightParen);
        return type;
    }
    if (atWord("set") && lookAhead().kind == TokenKind::Of) {
        take();
        take();
        type->kind = TypeSyntax::Kind::Set;
        type->element = parseType();
        return type;
    }
    if (at(TokenKind::Identifier) && lookAhead().kind != TokenKind::DotDot) {
        type->kind = TypeSyntax::Kind::Named;
        type->name = take().text;
        return type;
    }
    if (at(TokenKind::Identifier) || at(TokenKind::IntegerLiteral) || at(TokenKind::Minus) ||
        at(TokenKind::StringLiteral) || at(TokenKind::Plus)) {
        type->kind = TypeSyntax::Kind::Subrange;
        type->low = parseSimpleExpression();
        expect(TokenKind::DotDot);
        type->high = parseSimpleExpression();
        return type;
    }
    unexpected(QT_TRANSLATE_NOOP("lumeno::script::Parser", "type"));
}

void Parser::parseStatementList(std::vector<StmtPtr>& list, std::initializer_list<TokenKind> ends) {
    auto atEnd = [&] {
        if (at(TokenKind::EndOfText)) {
            return true; // the caller's closing word is missing: it reports that
        }
        for (TokenKind k : ends) {
            if (at(k)) {
                return true;
            }
        }
        return false;
    };
    for (;;) {
        if (atEnd()) {
            return;
        }
        list.push_back(parseStatement());
        if (!accept(TokenKind::Semicolon)) {
            if (!atEnd()) {
                unexpected(QT_TRANSLATE_NOOP("lumeno::script::Parser", "';'"));
            }
            return;
        }
    }
}

StmtPtr Parser::parseStatement() {
    Depth depth(*this);
    switch (current().kind) {
    case TokenKind::Begin:
        return parseCompound();
    case TokenKind::If:
        return parseIf();
    case TokenKind::Case:
        return parseCase();
    case TokenKind::For:
        return parseFor();
    case TokenKind::While:
        return parseWhile();
    case TokenKind::Repeat:
        return parseRepeat();
    case TokenKind::Try:
        return parseTry();
    case TokenKind::With:
        return parseWith();
    case TokenKind::Raise:
        return parseRaise();
    // These tokens can only follow a statement, so they are left in place for the caller. This is
    // what makes `;;` and `if a then else b` valid.
    case TokenKind::Semicolon:
    case TokenKind::End:
    case TokenKind::Until:
    case TokenKind::Except:
    case TokenKind::Finally:
    case TokenKind::Else:
        return node<Stmt>(current()); // empty statement
    default:
        return parseSimpleStatement();
    }
}

StmtPtr Parser::parseCompound() {
    auto s = node<Stmt>(expect(TokenKind::Begin));
    s->kind = Stmt::Kind::Compound;
    parseStatementList(s->body, {TokenKind::End});
    expect(TokenKind::End);
    return s;
}

StmtPtr Parser::parseIf() {
    auto s = node<Stmt>(take());
    s->kind = Stmt::Kind::If;
    s->value = parseExpression();
    expect(TokenKind::Then);
    s->then = parseStatement();
    // The innermost `if` takes the `else`: in `if a then if b then c else d`, d belongs to `if b`.
    // A semicolon before `else` ends the `if`, so inside a case branch that `else` goes to the
    // case.
    if (accept(TokenKind::Else)) {
        s->otherwise = parseStatement();
    }
    return s;
}

StmtPtr Parser::parseCase() {
    auto s = node<Stmt>(take());
    s->kind = Stmt::Kind::Case;
    s->value = parseExpression();
    expect(TokenKind::Of);
    while (!at(TokenKind::Else) && !at(TokenKind::End)) {
        CaseBranch branch;
        do {
            // A range carries the position of its low bound, whereas the other binary nodes carry
            // that of their operator.
            const Token where = current();
            ExprPtr low = parseExpression();
            if (accept(TokenKind::DotDot)) {
                low = binary(TokenKind::DotDot, std::move(low), parseExpression(), where);
            }
            branch.labels.push_back(std::move(low));
        } while (accept(TokenKind::Comma));
        expect(TokenKind::Colon);
        branch.body = parseStatement();
        s->branches.push_back(std::move(branch));
        // Without a semicolon this has to be the last branch, and only `else` or `end` can follow.
        if (!accept(TokenKind::Semicolon)) {
            break;
        }
    }
    if (accept(TokenKind::Else)) {
        parseStatementList(s->elseBody, {TokenKind::End});
    }
    expect(TokenKind::End);
    return s;
}

StmtPtr Parser::parseFor() {
    auto s = node<Stmt>(take());
    s->kind = Stmt::Kind::For;
    const Token name =
        expect(TokenKind::Identifier, QT_TRANSLATE_NOOP("lumeno::script::Parser", "identifier"));
    s->target = node<Expr>(name);
    s->target->kind = Expr::Kind::Identifier;
    s->target->text = name.text;
    expect(TokenKind::Assign);
    s->value = parseExpression();
    if (accept(TokenKind::Downto)) {
        s->downto = true;
    } else {
        expect(TokenKind::To, QT_TRANSLATE_NOOP("lumeno::script::Parser", "'to' or 'downto'"));
    }
    s->limit = parseExpression();
    expect(TokenKind::Do);
    s->then = parseStatement();
    return s;
}

StmtPtr Parser::parseWhile() {
    auto s = node<Stmt>(take());
    s->kind = Stmt::Kind::While;
    s->value = parseExpression();
    expect(TokenKind::Do);
    s->then = parseStatement();
    return s;
}

// The list runs up to `until`, so several statements need no `begin` and `end`.
StmtPtr Parser::parseRepeat() {
    auto s = node<Stmt>(take());
    s->kind = Stmt::Kind::Repeat;
    parseStatementList(s->body, {TokenKind::Until});
    expect(TokenKind::Until);
    s->value = parseExpression();
    return s;
}

StmtPtr Parser::parseTry() {
    auto s = node<Stmt>(take());
    parseStatementList(s->body, {TokenKind::Except, TokenKind::Finally});
    if (accept(TokenKind::Finally)) {
        s->kind = Stmt::Kind::TryFinally;
        parseStatementList(s->elseBody, {TokenKind::End});
        expect(TokenKind::End);
        return s;
    }
    if (!accept(TokenKind::Except)) {
        unexpected(QT_TRANSLATE_NOOP("lumeno::script::Parser", "'except' or 'finally'"));
    }
    s->kind = Stmt::Kind::TryExcept;
    if (atWord("on")) {
        while (atWord("on")) {
            ExceptHandler h;
            h.line = current().line;
            h.column = current().column;
            take();
            const Token first =
                expect(TokenKind::Identifier, QT_TRANSLATE_NOOP("lumeno::script::Parser", "identifier"));
            if (accept(TokenKind::Colon)) {
                h.variable = first.text;
                h.className =
                    expect(TokenKind::Identifier, QT_TRANSLATE_NOOP("lumeno::script::Parser", "identifier"))
                        .text;
            } else {
                h.className = first.text;
            }
            expect(TokenKind::Do);
            h.body = parseStatement();
            s->handlers.push_back(std::move(h));
            if (!accept(TokenKind::Semicolon)) {
                break;
            }
        }
        if (accept(TokenKind::Else)) {
            parseStatementList(s->elseBody, {TokenKind::End});
        }
    } else {
        parseStatementList(s->elseBody, {TokenKind::End});
    }
    expect(TokenKind::End);
    return s;
}

StmtPtr Parser::parseWith() {
    auto s = node<Stmt>(take());
    s->kind = Stmt::Kind::With;
    do {
        s->objects.push_back(parseExpression());
    } while (accept(TokenKind::Comma));
    expect(TokenKind::Do);
    s->then = parseStatement();
    return s;
}

StmtPtr Parser::parseRaise() {
    auto s = node<Stmt>(take());
    s->kind = Stmt::Kind::Raise;
    // A bare `raise` leaves value null. The tokens tested are the ones that parseStatement() takes
    // for an empty statement.
    if (!at(TokenKind::Semicolon) && !at(TokenKind::End) && !at(TokenKind::Else) && !at(TokenKind::Until) &&
        !at(TokenKind::Except) && !at(TokenKind::Finally)) {
        s->value = parseExpression();
    }
    return s;
}

StmtPtr Parser::parseSimpleStatement() {
    const Token start = current();
    if (at(TokenKind::Identifier) && lookAhead().kind != TokenKind::Assign &&
        lookAhead().kind != TokenKind::Dot && lookAhead().kind != TokenKind::LeftBracket) {
        const QString word = start.text.toLower();
        if (word == QLatin1String("break") || word == QLatin1String("continue")) {
            take();
            auto s = node<Stmt>(start);
            s->kind = word == QLatin1String("break") ? Stmt::Kind::Break : Stmt::Kind::Continue;
            return s;
        }
        if (word == QLatin1String("exit")) {
            take();
            auto s = node<Stmt>(start);
            s->kind = Stmt::Kind::Exit;
            if (accept(TokenKind::LeftParen)) {
                if (!at(TokenKind::RightParen)) {
                    s->value = parseExpression();
                }
                expect(TokenKind::RightParen);
            }
            return s;
        }
    }
    if (!at(TokenKind::Identifier) && !at(TokenKind::LeftParen)) {
        unexpected(QT_TRANSLATE_NOOP("lumeno::script::Parser", "statement"));
    }
    ExprPtr target = parseFactor();
    auto s = node<Stmt>(start);
    if (accept(TokenKind::Assign)) {
        s->kind = Stmt::Kind::Assign;
        s->target = std::move(target);
        s->value = parseExpression();
        return s;
    }
    s->kind = Stmt::Kind::Call;
    s->target = std::move(target);
    return s;
}

// Comparisons bind weakest and do not chain: after `a = b` a second `=` is left to the caller. As
// `and` binds tighter, `a = 1 and b = 2` would group as `a = (1 and b)`, so such conditions need
// parentheses.
ExprPtr Parser::parseExpression() {
    Depth depth(*this);
    ExprPtr left = parseSimpleExpression();
    switch (current().kind) {
    case TokenKind::Equal:
    case TokenKind::NotEqual:
    case TokenKind::Less:
    case TokenKind::LessEqual:
    case TokenKind::Greater:
    case TokenKind::GreaterEqual:
    case TokenKind::In:
    case TokenKind::Is: {
        const Token op = take();
        return binary(op.kind, std::move(left), parseSimpleExpression(), op);
    }
    default:
        return left;
    }
}

// Each operator of a chain deepens the tree by one, so it counts as nesting.
ExprPtr Parser::parseSimpleExpression() {
    ExprPtr left = parseTerm();
    Depth chain(*this, false);
    while (at(TokenKind::Plus) || at(TokenKind::Minus) || at(TokenKind::Or) || at(TokenKind::Xor)) {
        // Counted before the operator is taken, so that a nesting fault points at that operator.
        chain.deeper();
        const Token op = take();
        // The tree so far becomes the left operand, which makes the operators group from the left:
        // `10 - 3 - 2` is `(10 - 3) - 2`, giving 5.
        left = binary(op.kind, std::move(left), parseTerm(), op);
    }
    return left;
}

// Sits between parseSimpleExpression() and parseFactor(), so `a + b * c` gets `b * c` as the right
// operand of the plus.
ExprPtr Parser::parseTerm() {
    ExprPtr left = parseFactor();
    Depth chain(*this, false);
    while (at(TokenKind::Star) || at(TokenKind::Slash) || at(TokenKind::Div) || at(TokenKind::Mod) ||
           at(TokenKind::And) || at(TokenKind::Shl) || at(TokenKind::Shr)) {
        chain.deeper();
        const Token op = take();
        left = binary(op.kind, std::move(left), parseFactor(), op);
    }
    return left;
}

ExprPtr Parser::parseFactor() {
    Depth depth(*this);
    const Token t = current();
    switch (t.kind) {
    case TokenKind::Not:
    case TokenKind::Minus:
    case TokenKind::Plus: {
        take();
        auto e = node<Expr>(t);
        e->kind = Expr::Kind::Unary;
        e->op = t.kind;
        e->left = parseFactor();
        return e;
    }
    case TokenKind::At: {
        take();
        auto e = node<Expr>(t);
        e->kind = Expr::Kind::AddressOf;
        e->left = parseFactor();
        return e;
    }
    case TokenKind::IntegerLiteral: {
        take();
        auto e = node<Expr>(t);
        e->kind = Expr::Kind::Integer;
        e->integer = t.integer;
        return e;
    }
    case TokenKind::FloatLiteral: {
        take();
        auto e = node<Expr>(t);
        e->kind = Expr::Kind::Float;
        e->real = t.real;
        return e;
    }
    case TokenKind::StringLiteral: {
        take();
        auto e = node<Expr>(t);
        e->kind = Expr::Kind::String;
        e->text = t.text;
        return e;
    }
    case TokenKind::Nil: {
        take();
        auto e = node<Expr>(t);
        e->kind = Expr::Kind::Nil;
        return e;
    }
    case TokenKind::LeftParen: {
        take();
        ExprPtr inner = parseExpression();
        expect(TokenKind::RightParen);
        return parsePostfix(std::move(inner));
    }
    case TokenKind::LeftBracket:
        return parseSetBuilder();
    case TokenKind::Identifier: {
        take();
        auto e = node<Expr>(t);
        e->kind = Expr::Kind::Identifier;
        e->text = t.text;
        return parsePostfix(std::move(e));
    }
    default:
        unexpected(QT_TRANSLATE_NOOP("lumeno::script::Parser", "expression"));
    }
}

ExprPtr Parser::parsePostfix(ExprPtr base) {
    Depth chain(*this, false);
    for (;;) {
        chain.deeper();
        const Token t = current();
        if (accept(TokenKind::Dot)) {
            auto e = node<Expr>(t);
            e->kind = Expr::Kind::Field;
            e->text =
                expect(TokenKind::Identifier, QT_TRANSLATE_NOOP("lumeno::script::Parser", "identifier")).text;
            e->left = std::move(base);
            base = std::move(e);
        } else if (accept(TokenKind::LeftBracket)) {
            auto e = node<Expr>(t);
            e->kind = Expr::Kind::Index;
            e->left = std::move(base);
            parseArguments(e->args, TokenKind::RightBracket);
            if (e->args.empty()) {
                fail(Texts::tr("Index expected"));
            }
            base = std::move(e);
        } else if (accept(TokenKind::LeftParen)) {
            auto e = node<Expr>(t);
            e->kind = Expr::Kind::Call;
            e->parenthesized = true;
            e->left = std::move(base);
            parseArguments(e->args, TokenKind::RightParen);
            base = std::move(e);
        } else if (accept(TokenKind::Caret)) {
            // dereference is a no-op: objects are references already
        } else {
            return base;
        }
    }
}

// The caller has already taken the opening bracket. An empty list is accepted, which is why
// parsePostfix() tests for a missing index itself.
void Parser::parseArguments(std::vector<ExprPtr>& args, TokenKind close) {
    if (accept(close)) {
        return;
    }
    do {
        args.push_back(parseExpression());
    } while (accept(TokenKind::Comma));
    expect(close);
}

// `[]` gives a node without args. `[1, 3..5]` gives two: the Integer 1 and a DotDot node holding 3
// and 5.
ExprPtr Parser::parseSetBuilder() {
    auto e = node<Expr>(take());
    e->kind = Expr::Kind::SetBuilder;
    if (accept(TokenKind::RightBracket)) {
        return e;
    }
    do {
        const Token where = current();
        ExprPtr item = parseExpression();
        if (accept(TokenKind::DotDot)) {
            item = binary(TokenKind::DotDot, std::move(item), parseExpression(), where);
        }
        e->args.push_back(std::move(item));
    } while (accept(TokenKind::Comma));
    expect(TokenKind::RightBracket);
    return e;
}

} // namespace lumeno::script
