/*
 * Draws a start-up picture in code and shows it in a frameless window that records when its
 * minimum time is over. The constructor lays out the picture and title and prepares a timer; the
 * first showEvent starts it, and its timeout sets the flag behind completed(). The window does not
 * close itself: startUp polls completed() while processing events, then hides it. Without a first
 * show and a running event loop the flag stays false.
 */
#include "SplashWindow.h"

#include "core/WindowSystem.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QScreen>

namespace lumeno::shell {

// All measures are fractions of the size, so the drawing scales. At 800 by 524 the glow is centred
// near (240, 341) with a radius of 480.
QImage splashPicture(QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(QPointF(size.width() * 0.3, size.height() * 0.65), size.width() * 0.6);
    glow.setColorAt(0.0, QColor(0x3a, 0x5c, 0x8c));
    glow.setColorAt(0.55, QColor(0x14, 0x1c, 0x2c));
    glow.setColorAt(1.0, Qt::black);
    p.fillRect(image.rect(), glow);
    // A few translucent "lens" discs: a viewer's mark without any stored artwork.
    const QColor tints[] = {QColor(255, 196, 90, 70), QColor(90, 170, 255, 60), QColor(255, 110, 140, 50)};
    // Each disc is larger and lies further right and higher than the one before: at 800 by 524 the
    // radii are about 115, 152 and 189, centred at x 200, 296 and 392.
    for (int i = 0; i < 3; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(tints[i]);
        const double r = size.height() * (0.22 + 0.07 * i);
        p.drawEllipse(QPointF(size.width() * (0.25 + 0.12 * i), size.height() * (0.62 - 0.05 * i)), r, r);
    }
    p.setPen(QColor(255, 255, 255, 200));
    QFont font = p.font();
    font.setPixelSize(size.height() / 9);
    font.setBold(true);
    p.setFont(font);
    // Right-aligned in a box that ends 40 pixels before the edge; at 800 by 524 it starts at y
    // 393.
    p.drawText(QRect(0, size.height() * 3 / 4, size.width() - 40, size.height() / 5),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Lumeno 2"));
    return image;
}

SplashWindow::SplashWindow(int minimumMs, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), picture_(new QLabel(this)),
      appName_(new QLabel(QStringLiteral("OKR :: Lumeno2"), this)) {
    setObjectName(QStringLiteral("splashWindow"));
    picture_->setObjectName(QStringLiteral("picture"));
    appName_->setObjectName(QStringLiteral("appName"));
    minimumTimer_.setObjectName(QStringLiteral("minimumTimer"));
    // Comes before rect(), size() and width() are used below, so they already give the final size.
    setFixedSize(800, 524);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    picture_->setGeometry(rect());
    picture_->setPixmap(QPixmap::fromImage(splashPicture(size())));
    picture_->setScaledContents(true);

    QFont bold = appName_->font();
    bold.setBold(true);
    appName_->setFont(bold);
    appName_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    // The label must take its size from the bold text first, as the next line uses its width to
    // leave 16 pixels at the right.
    appName_->adjustSize();
    appName_->move(width() - appName_->width() - 16, 12);

    minimumTimer_.setSingleShot(true);
    minimumTimer_.setTimerType(Qt::PreciseTimer);
    minimumTimer_.setInterval(minimumMs);
    connect(&minimumTimer_, &QTimer::timeout, this, [this] {
        minimumTimer_.stop();
        completed_ = true;
    });

    // Centred by the program where it may place its windows; a Wayland compositor places it.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // On a 1920 by 1080 screen at the origin the centres are (959, 539) and (399, 261), which puts
    // the window at (560, 278).
    if (screen && !core::windowSystemPlacesWindows()) {
        move(screen->geometry().center() - rect().center());
    }
}

// The time counts from the first show and not from construction. Later shows neither restart the
// timer nor clear the flag.
void SplashWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shownOnce_) {
        return;
    }
    shownOnce_ = true;
    completed_ = false;
    minimumTimer_.start();
}

} // namespace lumeno::shell
