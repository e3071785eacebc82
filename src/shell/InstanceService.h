#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace lumeno::shell {

// One window for many files: the running program owns the name "org.okr.Lumeno2" on the
// session bus (the desktop entry's name) and answers the desktop's org.freedesktop.Application
// interface at /org/okr/Lumeno2; `lumeno2 --reuse FILE…` hands its files over through it and
// ends. Only the user's own session bus reaches it, and what arrives are file addresses the
// window opens as it would from the command line.
inline constexpr const char* kInstanceServiceName = "org.okr.Lumeno2";
inline constexpr const char* kInstanceObjectPath = "/org/okr/Lumeno2";

// The running copy's end.
class InstanceService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    explicit InstanceService(QObject* parent = nullptr);
    ~InstanceService() override;

    // Takes the name on the session bus; false when there is no session bus or another copy
    // holds the name already (that copy then gets the files).
    bool registerOnSessionBus();

public slots:
    // The methods of org.freedesktop.Application; the platform data may carry the launcher's
    // "activation-token" (Wayland) or "desktop-startup-id" (X11).
    void Activate(const QVariantMap& platformData);
    void Open(const QStringList& uris, const QVariantMap& platformData);
    void ActivateAction(const QString& actionName, const QVariantList& parameter,
                        const QVariantMap& platformData);

signals:
    // Local files to open (the addresses that are not local files are left out), and the token
    // that lets the window come to the front; `paths` is empty for a bare activation.
    void openRequested(const QStringList& paths, const QString& activationToken);

private:
    bool registered_ = false;
};

enum class HandOver {
    Handed,     // the running copy took the files
    NoInstance, // none runs (or none answers): start as usual
};

// The starting copy's end: hands `paths` (made absolute here, where they were named) and the
// activation token from the environment of this process to the copy that owns the name.
// Needs a QCoreApplication; waits at most `timeoutMs` for the answer.
HandOver handToRunningInstance(const QStringList& paths, int timeoutMs = 3000);

} // namespace lumeno::shell
