/*
 * Hands open and render requests to a worker on its own thread as queued calls and passes its
 * answers on as signals. Each request takes a new number from counters shared with the worker;
 * both sides compare it, so a superseded request is skipped or its answer dropped.
 */
#include "PdfDocumentThread.h"

#include "PdfDocumentWorker.h"

#include <QMetaObject>
#include <QThread>

namespace lumeno::media {

PdfDocumentThread::PdfDocumentThread(Load load, QObject* parent)
    : QObject(parent), tickets_(std::make_shared<PdfThreadTickets>()), thread_(new QThread),
      worker_(new PdfDocumentWorker(tickets_, std::move(load))) {
    qRegisterMetaType<PdfDocumentFacts>();
    qRegisterMetaType<RenderedPdfPage>();
    thread_->setObjectName(QStringLiteral("PdfDocumentThread"));
    worker_->moveToThread(thread_);
    // The worker and its document go on their own thread as it ends.
    connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    // The worker emits on its own thread, so with `this` as context the answer is queued to the
    // handle's thread, where alone `opening_` and `rendering_` change. If open 2 follows open 1,
    // answer 1 no longer matches and `opening_` stays true.
    connect(worker_, &PdfDocumentWorker::opened, this, [this](quint64 ticket, const PdfDocumentFacts& facts) {
        if (ticket == tickets_->open.load()) {
            opening_ = false;
            emit opened(facts);
        }
    });
    connect(worker_, &PdfDocumentWorker::rendered, this, [this](quint64 ticket, const RenderedPdfPage& page) {
        if (ticket == tickets_->render.load()) {
            rendering_ = false;
            emit rendered(page);
        }
    });
    thread_->start();
}

PdfDocumentThread::~PdfDocumentThread() {
    // Everything still queued is skipped from here on.
    ++tickets_->open;
    ++tickets_->render;
    // Read after both increments: if no work runs now, whatever starts later finds its ticket
    // outdated, so the wait below is short.
    if (tickets_->working.load()) {
        // A load or render runs: the thread ends after it, and is deleted then.
        connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
        thread_->quit();
        return;
    }
    thread_->quit();
    thread_->wait();
    delete thread_;
}

void PdfDocumentThread::open(const QString& fileName) {
    const quint64 ticket = ++tickets_->open;
    ++tickets_->render;
    opening_ = true;
    rendering_ = false;
    QMetaObject::invokeMethod(
        worker_, [worker = worker_, fileName, ticket] { worker->open(fileName, ticket); },
        Qt::QueuedConnection);
}

void PdfDocumentThread::render(int page, QSize pixels) {
    // Only read, not raised: the render belongs to the newest open and, queued behind it, runs
    // once that load is done.
    const quint64 openTicket = tickets_->open.load();
    const quint64 ticket = ++tickets_->render;
    rendering_ = true;
    QMetaObject::invokeMethod(
        worker_,
        [worker = worker_, page, pixels, openTicket, ticket] {
            worker->render(page, pixels, openTicket, ticket);
        },
        Qt::QueuedConnection);
}

void PdfDocumentThread::cancelRenders() {
    ++tickets_->render;
    rendering_ = false;
}

} // namespace lumeno::media
