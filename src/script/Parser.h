#pragma once

#include "ScriptError.h"
#include "SyntaxTree.h"
#include "Token.h"

#include <QString>
#include <memory>
#include <vector>

namespace lumeno::script {

// Builds the syntax tree of a script, or of one routine declaration (the host routines are
// declared in script text). Throws CompileError at the first fault, with its line and column.
// Nesting is bounded, so hostile text cannot exhaust the stack.
class Parser {
public:
    explicit Parser(const QString& text);

    std::unique_ptr<Program> parseProgram();
    // "procedure Name(params);" or "function Name(params): Type;" (the last ";" optional).
    std::shared_ptr<Routine> parseDeclaration();

    static constexpr int kMaxNesting = 200;

private:
    const Token& current() const { return tokens_[index_]; }
    const Token& lookAhead(int n = 1) const;
    bool at(TokenKind kind) const { return current().kind == kind; }
    bool atWord(const char* word) const; // an identifier spelled so, any case
    Token take();
    Token expect(TokenKind kind, const char* what = nullptr);
    bool accept(TokenKind kind);
    [[noreturn]] void fail(const QString& message) const;
    [[noreturn]] void unexpected(const char* what) const;

    void parseBlock(Block& block, bool main);
    void parseVariables(Block& block);
    void parseConstants(Block& block);
    void parseTypes(Block& block);
    std::shared_ptr<Routine> parseHeading();
    void parseParameters(Routine& routine);
    TypeSyntaxPtr parseType();

    StmtPtr parseStatement();
    void parseStatementList(std::vector<StmtPtr>& list, std::initializer_list<TokenKind> ends);
    StmtPtr parseCompound();
    StmtPtr parseIf();
    StmtPtr parseCase();
    StmtPtr parseFor();
    StmtPtr parseWhile();
    StmtPtr parseRepeat();
    StmtPtr parseTry();
    StmtPtr parseWith();
    StmtPtr parseRaise();
    StmtPtr parseSimpleStatement();

    ExprPtr parseExpression();
    ExprPtr parseSimpleExpression();
    ExprPtr parseTerm();
    ExprPtr parseFactor();
    ExprPtr parsePostfix(ExprPtr base);
    ExprPtr parseSetBuilder();
    void parseArguments(std::vector<ExprPtr>& args, TokenKind close);

    // Counts nesting while a statement, expression or type is being read.
    class Depth {
    public:
        explicit Depth(Parser& parser, bool counted = true);
        ~Depth() { parser_.depth_ -= count_; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
        void deeper(); // one more level under the same guard

    private:
        Parser& parser_;
        int count_ = 0;
    };

    std::vector<Token> tokens_;
    std::unique_ptr<CompileError> pending_; // the lexer's fault at the last token
    size_t index_ = 0;
    int depth_ = 0;
};

} // namespace lumeno::script
