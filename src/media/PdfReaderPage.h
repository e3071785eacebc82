#pragma once

#include "PdfPageView.h"
#include "controls/Command.h"
#include "core/NewestWork.h"

#include <QPointer>
#include <QWidget>
#include <list>

class QSpinBox;
class QToolButton;

namespace lumeno::media {

// The PDF reader page: the tool bar over the host panel, which holds one view per opened
// document. The tool buttons carry the main window's command tags; the
// window's shared handler calls back into the commands below.
class PdfReaderPage : public QWidget {
    Q_OBJECT
public:
    explicit PdfReaderPage(QWidget* parent = nullptr);

    // Replaces the view by a new one on `fileName`, which loads the file on a worker. The page
    // asks to be shown (showRequested) once: when the load takes a while and the view says it is
    // loading, else when the document is loaded; a load that fails shows the engine's message in
    // the error box, the new, empty view stays and the selector keeps its values.
    void openDocument(const QString& fileName);

    // The commands; each does nothing without a view.
    void previousPage();
    void nextPage();
    void nextFitMode();
    // The print dialog with a page range, then the chosen pages on the chosen printer, the
    // job named after the file, rendered and sent on a worker (a failure is reported when the job
    // ends). Nothing without an open document or when the dialog is cancelled.
    void printDocument();
    // Whether a print job is still being rendered or sent.
    bool isPrinting() const;
    // The page selector changed to `value` (1-based; values beyond the document are clamped).
    void goToSelectorValue(int value);

    // How the views read their documents (tests put in one they hold until they release it).
    void setDocumentLoad(PdfDocumentThread::Load load) { loadDocument_ = std::move(load); }
    // Whether the document opened last is still loading, or its page rendering.
    bool isLoading() const;
    // The view of the document opened last (none before the first open).
    PdfPageView* view() const { return view_; }
    // The tagged tool buttons, for the window's shared handler.
    QList<QToolButton*> commandButtons() const;

    // The open dialog's filter.
    static QString openDialogFilter() { return QStringLiteral("PDF (*.pdf)"); }

signals:
    // A web or mail address clicked in the view, for the system's default program.
    void webLinkClicked(const QString& address);
    // The page wants to be the one shown.
    void showRequested();

private:
    void documentLoaded(const QString& fileName, int code);
    QToolButton* addButton(const char* name, controls::Command command, const QString& text,
                           const QString& hint);

    QWidget* toolBar_ = nullptr;
    QToolButton* openPdfButton_ = nullptr;
    QToolButton* previousPageButton_ = nullptr;
    QToolButton* nextPageButton_ = nullptr;
    QSpinBox* pageSelector_ = nullptr;
    QToolButton* fitModeButton_ = nullptr;
    QToolButton* printPdfButton_ = nullptr;
    QWidget* viewHost_ = nullptr; // holds the view of the open document
    QPointer<PdfPageView> view_;
    QString fileName_; // of the document the view holds; empty when its load failed
    PdfDocumentThread::Load loadDocument_ = &loadPdfDocument;
    bool shownForLoad_ = false; // the page came forward to say the document is loading
    std::list<core::NewestWork<bool>> printJobs_;
};

} // namespace lumeno::media
