#include "UpdateVersion.h"

#include <QStringList>

namespace lumeno::update {

std::optional<Version> parseVersion(const QString& text) {
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4) {
        return std::nullopt;
    }
    Version v{};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const int n = parts[i].toInt(&ok);
        if (!ok || n < 0 || parts[i].startsWith(QLatin1Char('+'))) {
            return std::nullopt;
        }
        v[static_cast<std::size_t>(i)] = n;
    }
    return v;
}

bool isNewer(const QString& own, const QString& server) {
    const auto a = parseVersion(own);
    const auto b = parseVersion(server);
    if (!a || !b) {
        return false;
    }
    // Major first: a server 2.3.x is older than 2.4.y whatever the build numbers say, so an
    // older release is never offered as an update.
    return *a < *b;
}

QString ownVersion() {
    QStringList parts = QStringLiteral(LUMENO_VERSION).split(QLatin1Char('.'));
    while (parts.size() < 4) {
        parts << QStringLiteral("0");
    }
    return parts.mid(0, 4).join(QLatin1Char('.'));
}

} // namespace lumeno::update
