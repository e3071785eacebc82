// libFuzzer entry for one reader of outside input other than pictures, chosen at build time by
// LUMENO_FUZZ_INPUT: the settings store's parser, the update document, the album's archives, the
// plug-in settings scripts' lexer and parser.
#include "album/AssetArchive.h"
#include "core/IniFile.h"
#include "core/UserError.h"
#include "script/Interpreter.h"
#include "script/Lexer.h"
#include "script/RuntimeLibrary.h"
#include "script/ScriptError.h"
#include "update/UpdateDocument.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>

using namespace lumeno;

namespace {

// Parsing, reads, and a write that must read back after a trip through the text.
void settings(const QByteArray& data) {
    core::IniFile ini = core::IniFile::fromText(QString::fromUtf8(data));
    const QString section = QStringLiteral("Settings");
    for (const auto& [key, value] : ini.sectionEntries(section)) {
        ini.readInteger(section, key, 0);
        ini.readBool(section, key, false);
    }
    ini.writeString(section, QStringLiteral("FuzzKey"), QStringLiteral("value"));
    ini.writeInteger(QStringLiteral("Fuzz"), QStringLiteral("Number"), 42);
    const core::IniFile again = core::IniFile::fromText(ini.toText());
    if (again.readString(section, QStringLiteral("FuzzKey"), {}) != QStringLiteral("value") ||
        again.readInteger(QStringLiteral("Fuzz"), QStringLiteral("Number"), 0) != 42) {
        std::abort(); // a written value did not survive the rewrite
    }
}

void updateDocument(const QByteArray& data) {
    update::UpdateInfo info;
    update::readUpdateDocument(data, QStringLiteral("Lumeno2"), QStringLiteral("Linux"), info);
}

// Extraction must write nothing outside its folder, whatever the archive says.
void archive(const QByteArray& data) {
    static QTemporaryDir base(QDir::tempPath() + QStringLiteral("/fuzz-archive-XXXXXX"));
    const QString zipPath = base.filePath(QStringLiteral("in.zip"));
    const QString folder = base.filePath(QStringLiteral("out"));
    {
        QFile zip(zipPath);
        if (!zip.open(QIODevice::WriteOnly | QIODevice::Truncate) || zip.write(data) != data.size()) {
            return;
        }
    }
    QDir().mkpath(folder);
    try {
        album::extractArchive(zipPath, folder);
    } catch (const core::UserError&) {
        // a refused archive is the right answer to a hostile one
    }
    const QStringList around =
        QDir(base.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (around.size() != 2) {
        std::abort(); // something landed beside the extraction folder
    }
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (it.nextFileInfo().isSymLink()) {
            std::abort(); // a link could lead a later write outside
        }
    }
    QDir(folder).removeRecursively();
}

// Script text is cut into tokens that lie inside it, or refused with a place inside it.
void scriptLexer(const QByteArray& data) {
    const QString text = QString::fromUtf8(data);
    const qsizetype lines = text.count(u'\n') + 1;
    try {
        for (const script::Token& token : script::Lexer::tokenize(text)) {
            if (token.line < 1 || token.line > lines || token.column < 1) {
                std::abort(); // a token placed outside the text
            }
        }
    } catch (const script::CompileError& error) {
        if (error.line() < 1 || error.line() > lines || error.column() < 1) {
            std::abort(); // a fault placed outside the text
        }
    }
}

// Parsing and the name check of a whole script, with the run-time library's names known.
void scriptParser(const QByteArray& data) {
    static script::Interpreter* engine = [] {
        auto* e = new script::Interpreter;
        script::addRuntimeLibrary(*e);
        return e;
    }();
    try {
        engine->compile(QString::fromUtf8(data));
    } catch (const script::CompileError& error) {
        if (error.line() < 1 || error.column() < 1) {
            std::abort(); // a fault without a place
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QByteArray data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    const char* input = LUMENO_FUZZ_INPUT;
    try {
        if (std::strcmp(input, "ini") == 0) {
            settings(data);
        } else if (std::strcmp(input, "update") == 0) {
            updateDocument(data);
        } else if (std::strcmp(input, "archive") == 0) {
            archive(data);
        } else if (std::strcmp(input, "script_lexer") == 0) {
            scriptLexer(data);
        } else if (std::strcmp(input, "script_parser") == 0) {
            scriptParser(data);
        }
    } catch (const core::UserError&) {
    }
    return 0;
}
