#pragma once

#include <QString>
#include <array>
#include <optional>

namespace lumeno::update {

using Version = std::array<int, 4>;

// Four non-negative numbers separated by points; anything else is no version.
std::optional<Version> parseVersion(const QString& text);

// True when `server` is a later release than `own`. Texts that are not versions are never newer.
bool isNewer(const QString& own, const QString& server);

// The program's own version as four numbers ("2.0.0" becomes "2.0.0.0").
QString ownVersion();

} // namespace lumeno::update
