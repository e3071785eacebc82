#include "LinkAddress.h"

#include <QRegularExpression>

namespace lumeno::script {

namespace {

// Two or more dot-separated names after "www.", the last of letters: "www.example.org".
bool isWebHost(const QString& host) {
    static const QRegularExpression pattern(QStringLiteral("^www(\\.[a-z0-9-]+)+\\.[a-z]{2,}$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(host).hasMatch();
}

QUrl withScheme(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid()) {
        return {};
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        return url.host().isEmpty() ? QUrl() : url;
    }
    if (scheme == QLatin1String("mailto")) {
        // "mailto:" without an @ in the path is treated as plain text.
        return url.path().contains(u'@') ? url : QUrl();
    }
    if (scheme == QLatin1String("file")) {
        return url.path().isEmpty() ? QUrl() : url;
    }
    return {};
}

} // namespace

QUrl linkAddress(const QString& text) {
    const QString t = text.trimmed();
    // A blank inside the trimmed text rules it out at once.
    if (t.isEmpty() || t.contains(QRegularExpression(QStringLiteral("\\s")))) {
        return {};
    }
    if (t.startsWith(QLatin1String("www."), Qt::CaseInsensitive)) {
        const QUrl url(QStringLiteral("http://") + t, QUrl::StrictMode);
        return url.isValid() && isWebHost(url.host()) ? url : QUrl();
    }
    static const QRegularExpression scheme(QStringLiteral("^[a-z][a-z0-9+.-]*:"),
                                           QRegularExpression::CaseInsensitiveOption);
    // A caption such as "Note:" also matches this pattern, but withScheme() turns it down.
    return scheme.match(t).hasMatch() ? withScheme(t) : QUrl();
}

} // namespace lumeno::script
