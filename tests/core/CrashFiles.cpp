/*
 * Builds file contents stamped with a generation number and later tells whether a file holds one
 * complete generation. fillSettings and outputContent produce the content; settingsGeneration and
 * outputGeneration read it back and return the number, or nullopt if the file is absent, damaged
 * or mixed. Both sides share key names and byte layout, so they must change together.
 */
#include "CrashFiles.h"

#include <QFile>

namespace crash {

namespace {
const QString kSection = QStringLiteral("Converter");
}

QString settingsPath(const QString& folder) {
    return folder + QStringLiteral("/settings.ini");
}

QString outputPath(const QString& folder, int output) {
    return folder + QStringLiteral("/output-%1.bin").arg(output);
}

void fillSettings(lumeno::core::IniFile& settings, long generation) {
    for (int key = 0; key < kSettingsKeys; ++key) {
        settings.writeString(kSection, QStringLiteral("Key%1").arg(key),
                             QStringLiteral("%1 ").arg(generation) + QString(200, QLatin1Char('v')));
    }
}

std::optional<long> settingsGeneration(const QString& path) {
    if (!QFile::exists(path)) {
        return std::nullopt;
    }
    const lumeno::core::IniFile settings(path);
    std::optional<long> generation;
    for (int key = 0; key < kSettingsKeys; ++key) {
        const QString value = settings.readString(kSection, QStringLiteral("Key%1").arg(key), QString());
        bool ok = false;
        const long g = value.section(QLatin1Char(' '), 0, 0).toLong(&ok);
        // A missing key reads as an empty string, which toLong rejects. The first key sets the
        // generation and the others must match it.
        if (!ok || (generation && *generation != g)) {
            return std::nullopt;
        }
        generation = g;
    }
    return generation;
}

QByteArray outputContent(long generation, int output) {
    QByteArray bytes = QByteArray("generation ") + QByteArray::number(qlonglong(generation)) + '\n';
    // A filling that differs between neighbouring generations, so a mix of two shows.
    bytes.append(QByteArray(96 * 1024, char('a' + (generation + output) % 26)));
    bytes.append("\nend\n");
    return bytes;
}

std::optional<long> outputGeneration(const QString& path, int output) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    const QByteArray first = bytes.left(bytes.indexOf('\n'));
    bool ok = false;
    // sizeof counts the terminating null, giving 11, the length of "generation " with its space;
    // "generation 42" leaves "42".
    const long generation = first.mid(int(sizeof("generation"))).toLong(&ok);
    // Rebuilding the expected bytes exposes truncation as well as mixing.
    if (!first.startsWith("generation ") || !ok || bytes != outputContent(generation, output)) {
        return std::nullopt;
    }
    return generation;
}

} // namespace crash
