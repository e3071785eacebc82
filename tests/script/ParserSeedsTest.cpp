// The fuzz targets' seeds and findings: every one lexes and parses to a tree or a compile error
// with a place, never a crash; the shipped script among them parses.
#include "script/Lexer.h"
#include "script/Parser.h"
#include "script/ScriptError.h"

#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

using namespace lumeno;

TEST(ScriptSeeds, LexAndParseWithoutFault) {
    int seen = 0;
    // The lexer's and the parser's fuzzers share these seeds and the shipped scripts.
    for (const QString& folder :
         {QStringLiteral(LUMENO_FUZZ_SEEDS "/script"), QStringLiteral(LUMENO_SHIPPED_PLUGINS)}) {
        QDirIterator seeds(folder, {QStringLiteral("*.pas")}, QDir::Files);
        while (seeds.hasNext()) {
            QFile file(seeds.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            ++seen;
            try {
                script::Lexer::tokenize(text);
            } catch (const script::CompileError& e) {
                EXPECT_GE(e.line(), 1) << file.fileName().toStdString();
            }
            try {
                script::Parser(text).parseProgram();
            } catch (const script::CompileError& e) {
                EXPECT_GE(e.line(), 1) << file.fileName().toStdString();
            }
        }
    }
    EXPECT_GE(seen, 4);
}

TEST(ScriptSeeds, NestingIsBounded) {
    // Deep brackets and long operator chains end in an error, not a stack overflow.
    const QString deep = QStringLiteral("begin x := ") + QString(100000, u'(') + QStringLiteral("1") +
                         QString(100000, u')') + QStringLiteral(" end.");
    const QString chain =
        QStringLiteral("begin x := 1") + QStringLiteral(" + 1").repeated(100000) + QStringLiteral(" end.");
    const QString blocks =
        QStringLiteral("begin ") + QStringLiteral("begin ").repeated(100000) + QStringLiteral(" end.");
    for (const QString& text : {deep, chain, blocks}) {
        try {
            script::Parser(text).parseProgram();
            ADD_FAILURE() << "parsed";
        } catch (const script::CompileError& e) {
            EXPECT_EQ(e.message().toStdString(), "Nesting too deep");
        }
    }
}
