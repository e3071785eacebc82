/*
 * Holds both ends of handing files from a newly started process to one already running, over the
 * session bus. The running end exports an object, takes the name, and turns each incoming call
 * into one openRequested signal with local paths and a token; opening them is left to whoever is
 * connected. The starting end looks for an owner of the name, sends its paths as encoded URLs with
 * the tokens from its environment, and blocks for the reply that decides the result.
 */
#include "InstanceService.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFileInfo>
#include <QUrl>

namespace lumeno::shell {

namespace {

const QString kActivationToken = QStringLiteral("activation-token");
const QString kStartupId = QStringLiteral("desktop-startup-id");

// The activation token wins; the startup ID counts only when that is missing or empty. With
// neither, the result is an empty string.
QString tokenOf(const QVariantMap& platformData) {
    const QString token = platformData.value(kActivationToken).toString();
    return token.isEmpty() ? platformData.value(kStartupId).toString() : token;
}

} // namespace

InstanceService::InstanceService(QObject* parent) : QObject(parent) {}

InstanceService::~InstanceService() {
    if (registered_) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.unregisterObject(QLatin1String(kInstanceObjectPath));
        bus.unregisterService(QLatin1String(kInstanceServiceName));
    }
}

bool InstanceService::registerOnSessionBus() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return false;
    }
    // The object is exported before the name is taken, so a caller that sees the name finds
    // something answering behind it.
    if (!bus.registerObject(QLatin1String(kInstanceObjectPath), this, QDBusConnection::ExportAllSlots)) {
        return false;
    }
    if (!bus.registerService(QLatin1String(kInstanceServiceName))) {
        bus.unregisterObject(QLatin1String(kInstanceObjectPath));
        return false;
    }
    registered_ = true;
    return true;
}

void InstanceService::Activate(const QVariantMap& platformData) {
    emit openRequested({}, tokenOf(platformData));
}

void InstanceService::Open(const QStringList& uris, const QVariantMap& platformData) {
    QStringList paths;
    for (const QString& uri : uris) {
        const QUrl url(uri);
        // When no address is local, the signal still goes out with an empty list and acts as a
        // bare activation.
        if (url.isLocalFile()) {
            paths << url.toLocalFile();
        }
    }
    emit openRequested(paths, tokenOf(platformData));
}

void InstanceService::ActivateAction(const QString&, const QVariantList&, const QVariantMap& platformData) {
    // The desktop entry names no actions; a call still brings the window up.
    emit openRequested({}, tokenOf(platformData));
}

HandOver handToRunningInstance(const QStringList& paths, int timeoutMs) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface() ||
        !bus.interface()->isServiceRegistered(QLatin1String(kInstanceServiceName))) {
        return HandOver::NoInstance;
    }
    QStringList uris;
    for (const QString& path : paths) {
        // The running copy has its own working directory, so relative paths would miss there: "a
        // b.jpg" named in /tmp travels as /tmp/a%20b.jpg.
        uris << QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded);
    }
    QVariantMap platformData;
    // What the launcher gave this process to bring a window to the front with.
    const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    if (!token.isEmpty()) {
        platformData.insert(kActivationToken, token);
    }
    const QString startupId = qEnvironmentVariable("DESKTOP_STARTUP_ID");
    if (!startupId.isEmpty()) {
        platformData.insert(kStartupId, startupId);
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(kInstanceServiceName), QLatin1String(kInstanceObjectPath),
        QStringLiteral("org.freedesktop.Application"),
        uris.isEmpty() ? QStringLiteral("Activate") : QStringLiteral("Open"));
    // The arguments must match the slot called: Activate takes the platform data alone, Open the
    // addresses first.
    if (uris.isEmpty()) {
        call << platformData;
    } else {
        call << uris << platformData;
    }
    // An error reply and a timeout both count as NoInstance.
    const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage ? HandOver::Handed : HandOver::NoInstance;
}

} // namespace lumeno::shell
