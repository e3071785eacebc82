#include "OrganizeArguments.h"

#include "ExactToolWord.h"

#include "app/UserError.h"

namespace lumeno::batch {

namespace {

// The folder pattern goes through the date format and then through the tool's file name codes;
// both read "%%" as "%", so a literal "%" has to be written four times.
QString literalInDatePattern(const QString& text) {
    QString escaped = text;
    escaped.replace(QLatin1Char('%'), QStringLiteral("%%%%"));
    return escaped;
}

} // namespace

QStringList organizeArguments(const OrganizeRequest& request) {
    if (request.inputDir.isEmpty()) {
        throw app::UserError(QStringLiteral("Choose the folder to organize first."));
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
    arguments << QStringLiteral("-d") << exactToolWord(literalInDatePattern(outputDir) + QStringLiteral("%Y/%m/%d"));
    arguments << QStringLiteral("\"-directory<filemodifydate\"") << QStringLiteral("\"-directory<createdate\"")
              << QStringLiteral("\"-directory<datetimeoriginal\"");
    // A folder named like an option must not be read as one.
    QString inputDir = request.inputDir;
    if (inputDir.startsWith(QLatin1Char('-'))) {
        inputDir.prepend(QStringLiteral("./"));
    }
    arguments << exactToolWord(inputDir);
    return arguments;
}

} // namespace lumeno::batch
