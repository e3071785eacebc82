#include "ConvertCommand.h"

#include "batch/OutputNaming.h"
#include "imaging/FileDecoder.h"
#include "imaging/codecs/Writers.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

namespace lumeno::cli {

namespace {

void print(std::FILE* stream, const QString& line) {
    const QByteArray bytes = line.toLocal8Bit() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

QString normalisedFormat(const QString& name) {
    const imaging::codecs::OutputFormat* format = imaging::codecs::findOutputFormat(name);
    return format ? QString::fromLatin1(format->name) : name.toLower();
}

QString formatNames() {
    QStringList names;
    for (const imaging::codecs::OutputFormat& f : imaging::codecs::outputFormats()) {
        names << QString::fromLatin1(f.name);
    }
    return names.join(QLatin1Char('|'));
}

} // namespace

QString convertUsage() {
    return QStringLiteral("usage: lumeno2-convert [--format %1] [--out DIR] FILE...").arg(formatNames());
}

QString parseConvertArguments(const QStringList& arguments, ConvertOptions& options) {
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        auto value = [&](const QString& name, QString& target) -> bool {
            if (a == name) {
                if (i + 1 >= arguments.size()) {
                    return false;
                }
                target = arguments[++i];
                return true;
            }
            target = a.mid(name.size() + 1);
            return true;
        };
        if (a == QLatin1String("--format") || a.startsWith(QLatin1String("--format="))) {
            if (!value(QStringLiteral("--format"), options.format)) {
                return QStringLiteral("--format needs a value");
            }
            options.format = normalisedFormat(options.format);
            if (!imaging::codecs::findOutputFormat(options.format)) {
                return QStringLiteral("unknown output format \"%1\" (%2)").arg(options.format, formatNames());
            }
        } else if (a == QLatin1String("--out") || a.startsWith(QLatin1String("--out="))) {
            if (!value(QStringLiteral("--out"), options.outDir)) {
                return QStringLiteral("--out needs a folder");
            }
        } else if (a == QLatin1String("--")) {
            options.files << arguments.mid(i + 1);
            break;
        } else if (a.startsWith(QLatin1String("--"))) {
            return QStringLiteral("unknown option %1").arg(a);
        } else {
            options.files << a;
        }
    }
    if (options.files.isEmpty()) {
        return QStringLiteral("no input files");
    }
    return {};
}

int runConvert(const ConvertOptions& options, std::FILE* output, std::FILE* errors) {
    const imaging::FormatRegistry registry(options.registryFile);
    const QString outDir = options.outDir.isEmpty() ? QDir::currentPath() : options.outDir;
    if (!QDir().mkpath(outDir)) {
        print(errors, QStringLiteral("lumeno2-convert: cannot create the folder \"%1\"").arg(outDir));
        return 1;
    }
    const imaging::codecs::OutputFormat* format = imaging::codecs::findOutputFormat(options.format);
    if (!format) {
        print(errors, QStringLiteral("lumeno2-convert: unknown output format \"%1\"").arg(options.format));
        return 1;
    }
    // The encoders' own defaults, except the JPEG quality this command has always used.
    imaging::codecs::WriteOptions writeOptions;
    writeOptions.jpeg.quality = 90;
    int failures = 0;
    for (const QString& file : options.files) {
        const QString name = QFileInfo(file).fileName();
        const QString target = QDir(outDir).filePath(batch::replaceExtension(name, QString::fromLatin1(format->extension)));
        try {
            const QImage picture = imaging::decodeByRegistry(file, registry);
            imaging::codecs::encodeByFormat(options.format, picture, target, writeOptions);
            print(output, QStringLiteral("%1 -> %2").arg(file, target));
        } catch (const std::exception& error) {
            ++failures;
            print(errors, QStringLiteral("lumeno2-convert: %1: %2").arg(file, QString::fromLocal8Bit(error.what())));
        }
    }
    return failures == 0 ? 0 : 1;
}

} // namespace lumeno::cli
