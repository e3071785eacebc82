#include "ScreenCapture.h"

#include "OsServices.h"
#include "core/Dialogs.h"
#include "core/UserError.h"
#include "imaging/codecs/JpegCodec.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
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

// Only a real window system has a screen to copy; elsewhere a grab would be a made-up picture.
bool screenCanBeGrabbed() {
    return QGuiApplication::platformName() == QLatin1String("xcb") &&
           QGuiApplication::primaryScreen() != nullptr;
}

} // namespace

QString captureScreen(QWidget* mainWindow, int delayMs) {
    if (!screenCanBeGrabbed()) {
        core::showMessage(Texts::tr("The screen cannot be captured on this display."), mainWindow);
        return {};
    }
    const bool wasVisible = mainWindow != nullptr && mainWindow->isVisible();
    if (wasVisible) {
        mainWindow->hide();
    }
    // Let the window system take the window away before the grab.
    QEventLoop wait;
    QTimer::singleShot(delayMs, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);

    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen->virtualGeometry();
    const QImage shot = screen->grabWindow(0, desktop.x(), desktop.y(), desktop.width(), desktop.height())
                            .toImage()
                            .convertToFormat(QImage::Format_ARGB32);
    // The window comes back whatever happens next, so a failed save never leaves it hidden.
    if (wasVisible) {
        mainWindow->show();
    }
    if (shot.isNull()) {
        core::showMessage(Texts::tr("The screen cannot be captured on this display."), mainWindow);
        return {};
    }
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
