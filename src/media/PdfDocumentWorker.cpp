#include "PdfDocumentWorker.h"

#include <QPdfDocument>

namespace lumeno::media {

namespace {

// Marks the thread as working for as long as it lives: set before the tickets are compared, so
// a handle that finds the thread idle knows that anything starting later sees its new tickets.
class WorkingScope {
public:
    explicit WorkingScope(PdfThreadTickets& tickets) : tickets_(tickets) { tickets_.working = true; }
    ~WorkingScope() { tickets_.working = false; }
    WorkingScope(const WorkingScope&) = delete;
    WorkingScope& operator=(const WorkingScope&) = delete;
    WorkingScope(WorkingScope&&) = delete;
    WorkingScope& operator=(WorkingScope&&) = delete;

private:
    PdfThreadTickets& tickets_;
};

} // namespace

PdfDocumentWorker::PdfDocumentWorker(std::shared_ptr<PdfThreadTickets> tickets, PdfDocumentLoad load)
    : tickets_(std::move(tickets)), load_(std::move(load)) {}

void PdfDocumentWorker::open(const QString& fileName, quint64 ticket) {
    const WorkingScope working(*tickets_);
    if (tickets_->open.load() != ticket) {
        return;
    }
    delete document_;
    document_ = new QPdfDocument(this);
    const PdfDocumentFacts facts = load_(*document_, fileName);
    emit opened(ticket, facts);
}

void PdfDocumentWorker::render(int page, QSize pixels, quint64 openTicket, quint64 ticket) {
    const WorkingScope working(*tickets_);
    if (tickets_->open.load() != openTicket || tickets_->render.load() != ticket || !document_) {
        return;
    }
    emit rendered(ticket, renderPdfPage(*document_, page, pixels));
}

} // namespace lumeno::media
