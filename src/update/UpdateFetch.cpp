/*
 * Finds the update document's address, fetches it over HTTP and has it parsed, while the caller
 * waits in a local event loop. Failures are returned in the result: its outcome starts as NoAnswer
 * and changes only once a usable status has come back or the body has passed the size limit. Size
 * and time are both bounded, and both limits work by aborting the reply.
 */
#include "UpdateFetch.h"

#include "core/IniFile.h"
#include "core/Trace.h"
#include "core/VendorLinks.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace lumeno::update {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::update::UpdateFetch)
};

} // namespace
namespace {
// The update document is a few kilobytes; a body far larger is not it.
constexpr qint64 kMaxDocumentBytes = 1 << 20;
} // namespace

QUrl updateDocumentAddress(const QString& cfgFile) {
    QString server = core::IniReadString(QStringLiteral("Update"), QStringLiteral("Server"),
                                         core::vendor::kUpdateServer, cfgFile)
                         .trimmed();
    if (!server.endsWith(QLatin1Char('/'))) {
        server += QLatin1Char('/');
    }
    // The leading slash makes this replace the whole path, so a server setting that ends in /a/b/
    // still leads to the document at the root.
    return QUrl(server).resolved(QUrl(QStringLiteral("/update_v2.xml")));
}

// The host is required too, because a URL can be valid and carry the right scheme without naming
// any server.
bool isWebAddress(const QUrl& address) {
    const QString scheme = address.scheme().toLower();
    return address.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !address.host().isEmpty();
}

FetchResult fetchUpdate(const QUrl& address, const QString& product, const QString& platform, int timeoutMs) {
    FetchResult result;
    if (!isWebAddress(address)) {
        result.error = Texts::tr("Not a web address: %1").arg(address.toString());
        core::debugTrace(QStringLiteral("Update - Error"));
        core::debugTrace(result.error);
        return result;
    }

    QNetworkAccessManager manager;
    QNetworkRequest request(address);
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = manager.get(request); // freed with the manager
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A body running past the limit is cut off rather than held in memory.
    bool tooLarge = false;
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [reply, &tooLarge](qint64 received, qint64) {
                         // The limit is 1,048,576 bytes. abort() finishes the reply with an error,
                         // and the flag tells this case from a network failure.
                         if (received > kMaxDocumentBytes) {
                             tooLarge = true;
                             reply->abort();
                         }
                     });
    // Beside the transfer timeout, which only counts idle time: a server trickling bytes is cut too.
    QTimer::singleShot(timeoutMs * 2, reply, [reply] { reply->abort(); });
    // A reply that has already finished will not emit its signal again, and waiting for it would
    // never end.
    if (!reply->isFinished()) {
        // The loop ends on the finished signal, which abort() also raises; with a timeout of 15000
        // the wait is cut after about 30 seconds. User input is held back meanwhile.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

    // Without an HTTP answer the attribute is empty and converts to 0, which the range check below
    // rejects.
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An oversized body is let through here although its reply carries the abort error, so that it
    // ends as BadDocument below.
    if (!tooLarge &&
        (reply->error() != QNetworkReply::NoError || result.status < 100 || result.status > 299)) {
        result.error = reply->errorString();
        core::debugTrace(QStringLiteral("Update - Error"));
        core::debugTrace(QString::number(result.status));
        return result;
    }
    const QByteArray body = tooLarge ? QByteArray() : reply->readAll();

    core::debugTrace(QStringLiteral("Connect to update server..."));
    core::debugTrace(QString::number(result.status));
    if (tooLarge) {
        result.outcome = FetchResult::Outcome::BadDocument;
        result.error = Texts::tr("The update document is too large.");
        return result;
    }
    result.error = readUpdateDocument(body, product, platform, result.info);
    result.outcome = result.error.isEmpty() ? FetchResult::Outcome::Found : FetchResult::Outcome::BadDocument;
    return result;
}

} // namespace lumeno::update
