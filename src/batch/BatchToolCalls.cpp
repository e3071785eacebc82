#include "BatchToolCalls.h"

#include "process/ExactToolWord.h"

#include <QRegularExpression>

namespace lumeno::batch {

namespace {

struct Values {
    QString outputDir;
    QString files;
    QString program; // null: "{Lumeno}" is left as it stands
};

// Replaces every placeholder of `piece` in one pass, so a substituted text is never searched.
QString substitute(const QString& piece, const Values& values) {
    static const QRegularExpression placeholder(QStringLiteral("\\{(OutputDir|FILES|Lumeno)\\}"),
                                                QRegularExpression::CaseInsensitiveOption);
    QString result;
    qsizetype from = 0;
    for (auto it = placeholder.globalMatch(piece); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += piece.mid(from, match.capturedStart() - from);
        const QString name = match.captured(1).toLower();
        if (name == QLatin1String("outputdir")) {
            result += values.outputDir;
        } else if (name == QLatin1String("files")) {
            result += values.files;
        } else if (!values.program.isNull()) {
            result += values.program;
        } else {
            result += match.captured();
        }
        from = match.capturedEnd();
    }
    return result + piece.mid(from);
}

bool hasPlaceholder(const QString& piece) {
    static const QRegularExpression placeholder(QStringLiteral("\\{(OutputDir|FILES|Lumeno)\\}"),
                                                QRegularExpression::CaseInsensitiveOption);
    return placeholder.match(piece).hasMatch();
}

// A value inside a piece that keeps the template's own quotes: its quotes and the backslashes
// before them are escaped, so it cannot close or open a quoted part.
QString escapedForQuotes(const QString& value) {
    const QString quoted = process::exactToolWord(value);
    return quoted.mid(1, quoted.size() - 2);
}

QStringList callArguments(const QStringList& pieces, const Values& plain, bool filesAreWords,
                          const QStringList& entries) {
    QStringList arguments;
    for (const QString& piece : pieces) {
        if (!hasPlaceholder(piece)) {
            arguments << piece;
        } else if (piece.contains(QLatin1Char('"'))) {
            Values escaped = plain;
            escaped.outputDir = escapedForQuotes(plain.outputDir);
            escaped.program = plain.program.isNull() ? QString() : escapedForQuotes(plain.program);
            QStringList files;
            for (const QString& entry : entries) {
                files << (filesAreWords ? process::exactToolWord(entry) : escapedForQuotes(entry));
            }
            escaped.files = files.join(QLatin1Char(' '));
            arguments << substitute(piece, escaped);
        } else if (filesAreWords && piece.contains(QStringLiteral("{FILES}"), Qt::CaseInsensitive)) {
            // The entries become words of their own; so do the folder and the program here, as
            // the piece is now split at its blanks.
            Values words;
            words.outputDir = process::exactToolWord(plain.outputDir);
            words.program = plain.program.isNull() ? QString() : process::exactToolWord(plain.program);
            QStringList files;
            for (const QString& entry : entries) {
                files << process::exactToolWord(entry);
            }
            words.files = files.join(QLatin1Char(' '));
            arguments << substitute(piece, words);
        } else {
            arguments << process::exactToolWord(substitute(piece, plain));
        }
    }
    return arguments;
}

} // namespace

QList<QStringList> batchToolCalls(const BatchTool& tool, const QStringList& entries, const QString& outputDir,
                                  const QString& programPath) {
    static const QRegularExpression cut(QStringLiteral("[/#]"));
    const QStringList pieces = tool.argumentTemplate.split(cut, Qt::SkipEmptyParts);
    QList<QStringList> calls;
    if (tool.executeMode == 0) {
        for (const QString& entry : entries) {
            calls << callArguments(pieces, {outputDir, entry, QString()}, false, {entry});
        }
    } else if (tool.executeMode == 1) {
        calls << callArguments(pieces, {outputDir, QString(), programPath}, true, entries);
    }
    return calls;
}

} // namespace lumeno::batch
