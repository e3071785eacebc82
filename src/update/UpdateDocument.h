#pragma once

#include <QByteArray>
#include <QString>

namespace lumeno::update {

// What a fetch found for one product and platform.
struct UpdateInfo {
    QString version = QStringLiteral("0.0.0.0"); // never newer than any own version
    QString downloadAddress;
    QString notes;
};

// Walks the update document: every product whose first attribute (attributes counted in
// ascending order of name) is `product`, and in it every build whose first attribute is
// `platform`; the build's second attribute is the download address, its third the version, its
// first child node the release notes. Each match overwrites `info`, so the last one wins; a build
// without child nodes keeps the notes. Elements with too few attributes are passed over.
// Returns the XML reader's error text for a document that is not well-formed (then `info` is
// left as it was), an empty string otherwise.
QString readUpdateDocument(const QByteArray& xml, const QString& product, const QString& platform,
                           UpdateInfo& info);

} // namespace lumeno::update
