#include "BusyWork.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <exception>
#include <memory>

namespace lumeno::view {

namespace {

// Short work ends before the window would appear, so it does not flash.
constexpr int kIndicatorDelayMs = 300;

} // namespace

void runWhileBusy(QWidget* parent, const QString& text, std::function<void()> work) {
    std::exception_ptr failure;
    std::unique_ptr<QThread> thread(QThread::create([&work, &failure] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    thread->setObjectName(QStringLiteral("busyWork"));

    QProgressDialog indicator(text, QString(), 0, 0, parent);
    indicator.setObjectName(QStringLiteral("busyIndicator"));
    indicator.setWindowTitle(text);
    indicator.setAutoReset(false);
    indicator.setAutoClose(false);
    QTimer showLater;
    showLater.setSingleShot(true);
    QObject::connect(&showLater, &QTimer::timeout, &indicator, [&indicator] {
        indicator.show();
        indicator.raise();
    });

    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    thread->start();
    showLater.start(kIndicatorDelayMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    thread->wait();
    QApplication::restoreOverrideCursor();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace lumeno::view
