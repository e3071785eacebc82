#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>

namespace lumeno::cli {

struct ConvertOptions {
    QString format = QStringLiteral("png");
    QString outDir; // empty: the current folder
    QStringList files;
    QString registryFile = QStringLiteral("lqformats.ini");
};

// Parses the arguments after the program name; returns an error text, empty when all is well.
QString parseConvertArguments(const QStringList& arguments, ConvertOptions& options);

// Converts every file; a failing file is reported on `errors` and the others still run.
// Returns the process exit status: 0 when every file was written, 1 otherwise.
int runConvert(const ConvertOptions& options, std::FILE* output, std::FILE* errors);

QString convertUsage();

} // namespace lumeno::cli
