#include "ScreenCapture.h"

#include "OsServices.h"
#include "ScreenshotPortal.h"
#include "core/Dialogs.h"
#include "core/UserError.h"
#include "imaging/codecs/JpegCodec.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace lumeno::explorer {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::explorer::ScreenCapture)
};

// An X server lets any client copy the screen; a Wayland compositor lets none, and the desktop's
// screenshot portal takes the picture instead.
bool grabsFromX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb") &&
           QGuiApplication::primaryScreen() != nullptr;
}

QImage grabX11Screen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen->virtualGeometry();
    return screen->grabWindow(0, desktop.x(), desktop.y(), desktop.width(), desktop.height()).toImage();
}

// The portal may first ask the user whether the program may take screenshots.
constexpr int kPortalAnswerMs = 60000;

// The portal's picture, or an empty one with the reason in `refusal` (empty when the user
// cancelled in the portal's own dialog, which needs no word from us).
QImage portalScreenshot(QString* refusal) {
    const ScreenshotPortal::Result result = ScreenshotPortal::take(kPortalAnswerMs);
    switch (result.outcome) {
    case ScreenshotPortal::Outcome::Taken: {
        QImage shot(result.fileName);
        if (shot.isNull()) {
            *refusal = Texts::tr("The screenshot portal's picture cannot be read.");
        }
        return shot;
    }
    case ScreenshotPortal::Outcome::Cancelled:
        return {};
    case ScreenshotPortal::Outcome::Failed:
        *refusal = Texts::tr("The screenshot portal took no screenshot.");
        return {};
    case ScreenshotPortal::Outcome::NoPortal:
        break;
    }
    *refusal = Texts::tr("No screenshot portal answered, so the screen cannot be captured.");
    return {};
}

} // namespace

QString captureScreen(QWidget* mainWindow, int delayMs) {
    const bool fromX11 = grabsFromX11();
    if (!fromX11 && !ScreenshotPortal::present()) {
        core::showMessage(Texts::tr("No screenshot portal answered, so the screen cannot be captured."),
                          mainWindow);
        return {};
    }
    const bool wasVisible = mainWindow != nullptr && mainWindow->isVisible();
    if (wasVisible) {
        mainWindow->hide();
    }
    // Let the window system take the window away before the picture is taken.
    QEventLoop wait;
    QTimer::singleShot(delayMs, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);

    QString refusal;
    QImage shot = fromX11 ? grabX11Screen() : portalScreenshot(&refusal);
    if (fromX11 && shot.isNull()) {
        refusal = Texts::tr("The X server gave no picture of the screen.");
    }
    // The window comes back whatever happens next, so a failed save never leaves it hidden.
    if (wasVisible) {
        mainWindow->show();
    }
    if (shot.isNull()) {
        if (!refusal.isEmpty()) {
            core::showMessage(refusal, mainWindow);
        }
        return {};
    }
    shot = shot.convertToFormat(QImage::Format_ARGB32);
    const QString folder = specialFolderPath(kPicturesFolder);
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        throw core::UserError(Texts::tr("The Pictures folder cannot be created."));
    }
    QString path = folder + QLatin1Char('/') + screenshotFileName(QDateTime::currentDateTime());
    imaging::codecs::encodeJpeg(shot, path, 100);
    core::Dialogs::current().showMessage(mainWindow, Texts::tr(kScreenCaptureDescription));
    return path;
}

} // namespace lumeno::explorer
