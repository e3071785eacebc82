/*
 * Predicts the words a tool would get from a Windows command line. toolWords joins the program and
 * arguments into one line, splits that line again and drops the program. Words can therefore
 * change on the way: quotes inside an argument are taken as syntax, and an empty argument
 * disappears.
 */
#include "CommandLineWords.h"

namespace lumeno::process {

namespace {

QString quotedIfNeeded(const QString& word) {
    // A word that already has a quote is left alone: -x="a b" goes in as it stands and the split
    // turns it into the single word -x=a b.
    if (word.contains(QLatin1Char(' ')) && !word.contains(QLatin1Char('"'))) {
        return QLatin1Char('"') + word + QLatin1Char('"');
    }
    return word;
}

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

} // namespace

QString joinCommandLine(const QString& executable, const QStringList& arguments) {
    QString line = quotedIfNeeded(executable);
    for (const QString& argument : arguments) {
        line += QLatin1Char(' ') + quotedIfNeeded(argument);
    }
    return line;
}

QStringList splitCommandLineMsvc(const QString& commandLine) {
    QStringList words;
    const qsizetype n = commandLine.size();
    qsizetype i = 0;

    // The program name: up to the closing quote when it starts with one, else up to a blank.
    // Backslashes mean nothing here.
    QString program;
    if (i < n && commandLine[i] == QLatin1Char('"')) {
        ++i;
        while (i < n && commandLine[i] != QLatin1Char('"')) {
            program += commandLine[i++];
        }
        if (i < n) {
            ++i;
        }
    } else {
        while (i < n && !isBlank(commandLine[i])) {
            program += commandLine[i++];
        }
    }
    // The program is added even when it is empty, so the result has at least one word and
    // toolWords can remove the first.
    words << program;

    for (;;) {
        while (i < n && isBlank(commandLine[i])) {
            ++i;
        }
        if (i >= n) {
            break;
        }
        // The word is added even if it stays empty, so a pair of quotes standing alone gives an
        // empty argument, while trailing blanks give none.
        QString word;
        bool inQuotes = false;
        while (i < n) {
            const QChar c = commandLine[i];
            if (c == QLatin1Char('\\')) {
                qsizetype slashes = 0;
                while (i < n && commandLine[i] == QLatin1Char('\\')) {
                    ++slashes;
                    ++i;
                }
                if (i < n && commandLine[i] == QLatin1Char('"')) {
                    // 2n backslashes + quote: n backslashes, the quote delimits;
                    // 2n+1 backslashes + quote: n backslashes and a literal quote.
                    word += QString(slashes / 2, QLatin1Char('\\'));
                    // With an even count the index stays on the quote, and the next pass treats it
                    // as a delimiter. Three backslashes and a quote give \" as text; two give one
                    // backslash and then open or close a quoted part.
                    if (slashes % 2 == 1) {
                        word += QLatin1Char('"');
                        ++i;
                    }
                } else {
                    word += QString(slashes, QLatin1Char('\\'));
                }
                continue;
            }
            if (c == QLatin1Char('"')) {
                if (inQuotes && i + 1 < n && commandLine[i + 1] == QLatin1Char('"')) {
                    // Two quotes inside a quoted part: one literal quote, still quoted.
                    word += QLatin1Char('"');
                    i += 2;
                    continue;
                }
                inQuotes = !inQuotes;
                ++i;
                continue;
            }
            // Blanks end a word outside quotes; inside them they are ordinary text.
            if (!inQuotes && isBlank(c)) {
                break;
            }
            word += c;
            ++i;
        }
        words << word;
    }
    return words;
}

QStringList toolWords(const QString& executable, const QStringList& arguments) {
    QStringList words = splitCommandLineMsvc(joinCommandLine(executable, arguments));
    words.removeFirst();
    return words;
}

} // namespace lumeno::process
