#pragma once

#include "PdfPageView.h"

#include <QPointer>
#include <QWidget>

class QSpinBox;
class QToolButton;

namespace lumeno::media {

// The PDF reader page `TS_PDF`: the tool bar `Panel32` over the host panel `PDF_pn`, which holds
// one view per opened document. The tool buttons carry the main window's command tags; the
// window's shared handler calls back into the commands below.
class PdfReaderPage : public QWidget {
    Q_OBJECT
public:
    explicit PdfReaderPage(QWidget* parent = nullptr);

    // Replaces the view by a new one on `fileName`. A load that fails throws core::UserError with
    // the engine's message; the new, empty view stays and the selector keeps its values.
    void openDocument(const QString& fileName);

    // The commands; each does nothing without a view.
    void previousPage();  // 600
    void nextPage();      // 601
    void nextFitMode();   // 602
    void PDF_se_pageselectorChange(int value);

    // The view of the document opened last (none before the first open).
    PdfPageView* view() const { return view_; }
    // The tagged tool buttons, for the window's shared handler.
    QList<QToolButton*> commandButtons() const;

    // The open dialog's filter.
    static QString openDialogFilter() { return QStringLiteral("PDF (*.pdf)"); }

    QWidget* Panel32;
    QToolButton* PDF_sb_open;
    QToolButton* PDF_sb_prevpage;
    QToolButton* PDF_sb_nextpage;
    QSpinBox* PDF_se_pageselector;
    QToolButton* PDF_sb_scale;
    QToolButton* PDF_sb_print;
    QWidget* PDF_pn;

signals:
    // A web or mail address clicked in the view, for the system's default program.
    void webLinkClicked(const QString& address);

private:
    QToolButton* addButton(const char* name, int tag, const QString& text, const QString& hint);

    QPointer<PdfPageView> view_;
};

} // namespace lumeno::media
