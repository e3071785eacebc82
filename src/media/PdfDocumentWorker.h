#pragma once

#include "PdfPageRender.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <atomic>
#include <memory>

class QPdfDocument;

namespace lumeno::media {

// What a PdfDocumentThread and its worker share: the newest tickets (compared before each piece
// of work and again when its answer arrives) and whether a piece of work runs right now.
struct PdfThreadTickets {
    std::atomic<quint64> open{0};
    std::atomic<quint64> render{0};
    std::atomic<bool> working{false};
};

// The object on a PdfDocumentThread's thread, with the document as its child: it loads and
// renders what it is asked for unless a newer ticket has taken the place of the request's.
class PdfDocumentWorker : public QObject {
    Q_OBJECT
public:
    PdfDocumentWorker(std::shared_ptr<PdfThreadTickets> tickets, PdfDocumentLoad load);

    void open(const QString& fileName, quint64 ticket);
    void render(int page, QSize pixels, quint64 openTicket, quint64 ticket);

signals:
    void opened(quint64 ticket, const lumeno::media::PdfDocumentFacts& facts);
    void rendered(quint64 ticket, const lumeno::media::RenderedPdfPage& page);

private:
    std::shared_ptr<PdfThreadTickets> tickets_;
    PdfDocumentLoad load_;
    QPdfDocument* document_ = nullptr;
};

} // namespace lumeno::media
