#pragma once

// The files the crash writer produces and how the killing test checks them.

#include "core/IniFile.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace crash {

inline constexpr int kOutputs = 8;
inline constexpr int kSettingsKeys = 400;

QString settingsPath(const QString& folder);
QString outputPath(const QString& folder, int output);

void fillSettings(lumeno::core::IniFile& settings, long generation);
// The generation every key of the file holds, or nothing when any key is missing or differs.
std::optional<long> settingsGeneration(const QString& path);

QByteArray outputContent(long generation, int output);
// The generation of a complete output file, or nothing when it is torn, altered or missing.
std::optional<long> outputGeneration(const QString& path, int output);

} // namespace crash
