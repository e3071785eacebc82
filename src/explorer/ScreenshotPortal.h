#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

namespace lumeno::explorer {

// The desktop's screenshot portal (org.freedesktop.portal.Screenshot of xdg-desktop-portal on the
// session bus), the way a Wayland client gets a picture of the screen: the portal answers a
// request with a Response signal on a request object whose path the caller can know in advance.
class ScreenshotPortal : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        Taken,     // `fileName` holds the portal's picture of the screen
        Cancelled, // the user said no in the portal's own dialog
        Failed,    // the portal answered but took no picture
        NoPortal,  // no session bus, no portal on it, or no answer in time
    };
    struct Result {
        Outcome outcome = Outcome::NoPortal;
        QString fileName;
    };

    // Whether the session bus has the portal running or can start it; asked before the window is
    // hidden, so a session without one is told at once.
    static bool present();

    // Asks for a picture of the whole screen without the portal's choice dialog and waits for the
    // answer, at most `timeoutMs`, in a local event loop that keeps the program painting but holds
    // its user input back.
    static Result take(int timeoutMs);

signals:
    void answered();

private slots:
    void onResponse(uint response, const QVariantMap& results);

private:
    ScreenshotPortal() = default;
    bool answered_ = false;
    Result result_;
};

} // namespace lumeno::explorer
