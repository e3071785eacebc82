#include "OrganizeArguments.h"

#include "core/UserError.h"
#include "process/ExactToolWord.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace lumeno::batch {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::batch::OrganizeArguments)
};

// The folder pattern goes through the date format, where "%%" is a "%", and then through the
// tool's file name codes (%d, %f, %e, %c with their modifiers), which have no escape at all: a
// folder whose name holds one of those cannot be named to the tool.
QString literalInDatePattern(const QString& text) {
    static const QRegularExpression fileNameCode(QStringLiteral("%[-+]?\\d*\\.?\\d*:?\\d*[dDfFeEcC]"));
    const QRegularExpressionMatch code = fileNameCode.match(text);
    if (code.hasMatch()) {
        throw core::UserError(
            Texts::tr("The output folder cannot be used for organizing: its name holds \"%1\".")
                .arg(code.captured()));
    }
    QString escaped = text;
    escaped.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return escaped;
}

} // namespace

QStringList organizeArguments(const OrganizeRequest& request) {
    if (request.inputDir.isEmpty()) {
        throw core::UserError(Texts::tr("Choose the folder to organize first."));
    }
    QStringList arguments;
    if (request.includeSubDirs) {
        arguments << QStringLiteral("-r");
    }
    if (request.copyFiles) {
        arguments << QStringLiteral("-o") << QStringLiteral(".");
    }
    // Without a separator the year would run into the folder's own name.
    QString outputDir = request.outputDir;
    if (!outputDir.isEmpty() && !outputDir.endsWith(QLatin1Char('/'))) {
        outputDir += QLatin1Char('/');
    }
    arguments << QStringLiteral("-d")
              << process::exactToolWord(literalInDatePattern(outputDir) + QStringLiteral("%Y/%m/%d"));
    arguments << QStringLiteral("\"-directory<filemodifydate\"")
              << QStringLiteral("\"-directory<createdate\"")
              << QStringLiteral("\"-directory<datetimeoriginal\"");
    // A folder named like an option must not be read as one.
    QString inputDir = request.inputDir;
    if (inputDir.startsWith(QLatin1Char('-'))) {
        inputDir.prepend(QStringLiteral("./"));
    }
    arguments << process::exactToolWord(inputDir);
    return arguments;
}

} // namespace lumeno::batch
