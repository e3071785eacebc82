#pragma once

#include "UpdateDocument.h"

#include <QString>
#include <QUrl>

namespace lumeno::update {

// The update server unless the settings name another: [Update] "Server" in the settings file.
// The document "update_v2.xml" is looked for at the server's root.
QUrl updateDocumentAddress(const QString& cfgFile);

// Only web addresses are fetched from or handed to the browser: the document comes from outside,
// and its download address must not make the program open local files or run anything.
bool isWebAddress(const QUrl& address);

struct FetchResult {
    enum class Outcome {
        Found,       // status 100–299 and a well-formed document (a match or not)
        NoAnswer,    // no connection, timeout, status outside 100–299, not a web address
        BadDocument, // the body is not well-formed XML (or too large to be the update document)
    };
    Outcome outcome = Outcome::NoAnswer;
    int status = 0;
    UpdateInfo info;
    QString error; // the reader's message for BadDocument, the network's for NoAnswer
};

// HTTP GET of `address` on the calling thread (a local event loop), given up after `timeoutMs`.
FetchResult fetchUpdate(const QUrl& address, const QString& product, const QString& platform,
                        int timeoutMs = 15000);

} // namespace lumeno::update
