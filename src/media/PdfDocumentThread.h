#pragma once

#include "PdfPageRender.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <memory>

class QThread;

namespace lumeno::media {

class PdfDocumentWorker;
struct PdfThreadTickets;

// One view's document on a thread of its own: loaded once there, its pages rendered there on
// request, the answers handed back as plain values on the thread the handle lives on. The engine's
// document never leaves that thread. A newer open supersedes everything before it, a newer render
// the renders before it: their answers never come, and work still queued for them is skipped.
class PdfDocumentThread : public QObject {
    Q_OBJECT
public:
    // How the thread loads a file into its document (loadPdfDocument; tests put in one they hold
    // until they release it).
    using Load = PdfDocumentLoad;

    explicit PdfDocumentThread(Load load, QObject* parent = nullptr);
    // Never waits for a load or render still running: the thread then ends on its own after it.
    ~PdfDocumentThread() override;
    PdfDocumentThread(const PdfDocumentThread&) = delete;
    PdfDocumentThread& operator=(const PdfDocumentThread&) = delete;

    void open(const QString& fileName);
    // `page` (0-based) of the document opened last, at exactly `pixels`.
    void render(int page, QSize pixels);
    // Drops the renders asked for, keeping the document.
    void cancelRenders();

    // Whether the newest open or render has still to answer.
    bool isOpening() const { return opening_; }
    bool isRendering() const { return rendering_; }

signals:
    void opened(const lumeno::media::PdfDocumentFacts& facts);
    void rendered(const lumeno::media::RenderedPdfPage& page);

private:
    std::shared_ptr<PdfThreadTickets> tickets_;
    QThread* thread_;
    PdfDocumentWorker* worker_;
    bool opening_ = false;
    bool rendering_ = false;
};

} // namespace lumeno::media
