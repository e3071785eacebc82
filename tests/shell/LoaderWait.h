#pragma once

#include "media/PdfPageView.h"
#include "media/PdfReaderPage.h"
#include "shell/FileOpener.h"
#include "shell/MainWindow.h"
#include "support/EventWait.h"
#include "view/IconViewerPage.h"
#include "view/ImageViewPage.h"
#include "view/Preloader.h"

namespace lumeno::test {

// Runs events until what the main window was asked to open has arrived: the pictures of its
// loaders, an animated cursor, an icon library's icons, a PDF document and its page, a PDF's print
// job, a pasted picture. Each answer is an event, so the loop wakes as it comes (never a sleep).
inline void waitForPictures(shell::MainWindow& window) {
    const auto* icons = window.findChild<view::IconViewerPage*>(QStringLiteral("iconViewerPage"));
    const auto* pdf = window.findChild<media::PdfReaderPage*>(QStringLiteral("pdfReaderPage"));
    const auto* viewer = window.findChild<view::ImageViewPage*>(QStringLiteral("imageViewPage"));
    runEventsWhile([&] {
        return window.fileOpener().isLoading() || (icons && icons->isLoading()) ||
               (pdf && (pdf->isLoading() || pdf->isPrinting())) || (viewer && viewer->isPasting());
    });
}

// The same for one PDF view: its document loaded and its current page drawn.
inline void waitForPage(const media::PdfPageView& view) {
    runEventsWhile([&] { return view.isLoading(); });
}

// The same for the viewer's decodes ahead: runs events until every neighbour wanted is decoded
// (or left), the shown picture's own request first.
inline void waitForNeighbours(shell::MainWindow& window) {
    waitForPictures(window);
    runEventsWhile(
        [&] { return window.fileOpener().preloader().isBusy() || window.fileOpener().isLoading(); });
}

} // namespace lumeno::test
