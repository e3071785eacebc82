#include "ScreenshotPortal.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>

namespace lumeno::explorer {

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");

// The request object the portal will make for `token`: its path is fixed by the caller's unique
// bus name, so the answer can be listened for before the call, and none is missed.
QString requestPath(const QDBusConnection& bus, const QString& token) {
    QString sender = bus.baseService();
    sender.remove(0, 1); // the leading ':'
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return kPortalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

} // namespace

void ScreenshotPortal::onResponse(uint response, const QVariantMap& results) {
    // 0: done, 1: cancelled by the user, anything else: ended some other way.
    const QUrl uri(results.value(QStringLiteral("uri")).toString());
    if (response == 0 && uri.isLocalFile()) {
        result_ = {Outcome::Taken, uri.toLocalFile()};
    } else {
        result_ = {response == 1 ? Outcome::Cancelled : Outcome::Failed, {}};
    }
    answered_ = true;
    emit answered();
}

bool ScreenshotPortal::present() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusConnectionInterface* names = bus.isConnected() ? bus.interface() : nullptr;
    if (!names) {
        return false;
    }
    if (names->isServiceRegistered(kPortalService)) {
        return true;
    }
    const QDBusReply<QStringList> startable = names->call(QStringLiteral("ListActivatableNames"));
    return startable.isValid() && startable.value().contains(kPortalService);
}

ScreenshotPortal::Result ScreenshotPortal::take(int timeoutMs) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return {};
    }
    ScreenshotPortal listener;
    QEventLoop wait;
    const QString token = QStringLiteral("lumeno2_%1").arg(QRandomGenerator::global()->generate());
    QString path = requestPath(bus, token);
    const auto listen = [&](const QString& objectPath) {
        return bus.connect(kPortalService, objectPath, kRequestInterface, QStringLiteral("Response"),
                           &listener, SLOT(onResponse(uint, QVariantMap)));
    };
    if (!listen(path)) {
        return {};
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath,
                                                       QStringLiteral("org.freedesktop.portal.Screenshot"),
                                                       QStringLiteral("Screenshot"));
    // No parent window: Qt gives a Wayland client no exported handle of its own window.
    call << QString()
         << QVariantMap{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("interactive"), false},
                        {QStringLiteral("modal"), true}};
    bool refused = false;
    QDBusPendingCallWatcher watcher(bus.asyncCall(call, timeoutMs));
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &wait, [&] {
        const QDBusPendingReply<QDBusObjectPath> reply = watcher;
        if (reply.isError()) {
            // No portal on the bus, or one without a screenshot back end.
            refused = true;
            wait.quit();
            return;
        }
        // Portals older than the handle token choose the path themselves.
        const QString granted = reply.value().path();
        if (granted != path) {
            bus.disconnect(kPortalService, path, kRequestInterface, QStringLiteral("Response"), &listener,
                           SLOT(onResponse(uint, QVariantMap)));
            path = granted;
            listen(path);
        }
    });
    QObject::connect(&listener, &ScreenshotPortal::answered, &wait, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    bus.disconnect(kPortalService, path, kRequestInterface, QStringLiteral("Response"), &listener,
                   SLOT(onResponse(uint, QVariantMap)));
    if (refused || !listener.answered_) {
        return {};
    }
    return listener.result_;
}

} // namespace lumeno::explorer
