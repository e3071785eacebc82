/*
 * Runs a function on a second thread while the calling thread spins a local event loop, so windows
 * keep repainting but user input waits. The worker's failure text is read only after the thread
 * has been joined, which is why it needs no lock.
 */
#include "BusyWork.h"

#include "core/ErrorReport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <memory>

namespace lumeno::view {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::view::BusyWork)
};

// Short work ends before the window would appear, so it does not flash.
constexpr int kIndicatorDelayMs = 300;

} // namespace

std::optional<QString> runWhileBusy(QWidget* parent, const QString& text, std::function<void()> work) {
    std::optional<QString> failure;
    // Everything is caught here, because an exception leaving the thread's function would end the
    // program.
    std::unique_ptr<QThread> thread(QThread::create([&work, &failure] {
        try {
            work();
        } catch (const std::exception& error) {
            failure = core::errorText(error);
        } catch (...) {
            failure = Texts::tr("Unknown error");
        }
    }));
    thread->setObjectName(QStringLiteral("busyWork"));

    // The null button text leaves out the cancel button, and the range 0 to 0 shows a moving bar
    // without a percentage.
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
    // Connected before the start, so even work that ends at once still stops the loop.
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    thread->start();
    showLater.start(kIndicatorDelayMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The finished signal comes shortly before the thread has really ended, and destroying a
    // running QThread is fatal.
    thread->wait();
    QApplication::restoreOverrideCursor();
    return failure;
}

} // namespace lumeno::view
