#include "PdfDocumentThread.h"

#include <QMetaObject>
#include <QPdfDocument>
#include <QThread>
#include <atomic>

namespace lumeno::media {

// What the handle and the thread share: the newest tickets (compared before each piece of work
// and again when its answer arrives) and whether a piece of work runs right now.
struct PdfThreadTickets {
    std::atomic<quint64> open{0};
    std::atomic<quint64> render{0};
    std::atomic<bool> working{false};
};

namespace {

// Marks the thread as working for as long as it lives: set before the tickets are compared, so
// a handle that finds the thread idle knows that anything starting later sees its new tickets.
class WorkingScope {
public:
    explicit WorkingScope(PdfThreadTickets& tickets) : tickets_(tickets) { tickets_.working = true; }
    ~WorkingScope() { tickets_.working = false; }
    WorkingScope(const WorkingScope&) = delete;
    WorkingScope& operator=(const WorkingScope&) = delete;

private:
    PdfThreadTickets& tickets_;
};

} // namespace

// Lives on the thread, with the document as its child.
class PdfDocumentWorker : public QObject {
    Q_OBJECT
public:
    PdfDocumentWorker(std::shared_ptr<PdfThreadTickets> tickets, PdfDocumentThread::Load load)
        : tickets_(std::move(tickets)), load_(std::move(load)) {}

    void open(const QString& fileName, quint64 ticket) {
        const WorkingScope working(*tickets_);
        if (tickets_->open.load() != ticket) {
            return;
        }
        delete document_;
        document_ = new QPdfDocument(this);
        const PdfDocumentFacts facts = load_(*document_, fileName);
        emit opened(ticket, facts);
    }

    void render(int page, QSize pixels, quint64 openTicket, quint64 ticket) {
        const WorkingScope working(*tickets_);
        if (tickets_->open.load() != openTicket || tickets_->render.load() != ticket || !document_) {
            return;
        }
        emit rendered(ticket, renderPdfPage(*document_, page, pixels));
    }

signals:
    void opened(quint64 ticket, const lumeno::media::PdfDocumentFacts& facts);
    void rendered(quint64 ticket, const lumeno::media::RenderedPdfPage& page);

private:
    std::shared_ptr<PdfThreadTickets> tickets_;
    PdfDocumentThread::Load load_;
    QPdfDocument* document_ = nullptr;
};

PdfDocumentThread::PdfDocumentThread(Load load, QObject* parent)
    : QObject(parent), tickets_(std::make_shared<PdfThreadTickets>()), thread_(new QThread),
      worker_(new PdfDocumentWorker(tickets_, std::move(load))) {
    qRegisterMetaType<PdfDocumentFacts>();
    qRegisterMetaType<RenderedPdfPage>();
    thread_->setObjectName(QStringLiteral("PdfDocumentThread"));
    worker_->moveToThread(thread_);
    // The worker and its document go on their own thread as it ends.
    connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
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
        worker_, [worker = worker_, fileName, ticket] { worker->open(fileName, ticket); }, Qt::QueuedConnection);
}

void PdfDocumentThread::render(int page, QSize pixels) {
    const quint64 openTicket = tickets_->open.load();
    const quint64 ticket = ++tickets_->render;
    rendering_ = true;
    QMetaObject::invokeMethod(
        worker_,
        [worker = worker_, page, pixels, openTicket, ticket] { worker->render(page, pixels, openTicket, ticket); },
        Qt::QueuedConnection);
}

void PdfDocumentThread::cancelRenders() {
    ++tickets_->render;
    rendering_ = false;
}

} // namespace lumeno::media

#include "PdfDocumentThread.moc"
