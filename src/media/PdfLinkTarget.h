#pragma once

#include <QString>
#include <QUrl>

namespace lumeno::media {

// What a click on a link of the page does.
struct PdfLinkAction {
    enum Kind { None, GoToPage, OpenAddress };
    Kind kind = None;
    int page = -1;   // GoToPage: 0-based page inside the document
    QString address; // OpenAddress: the web or mail address for the system's default program
};

// Decides what a link does: an in-document target jumps to its page (clamped to the document's
// `pageCount` pages); a web or mail address (http, https, mailto) is handed to the system. A
// document is outside input, so any other scheme (file:, a program's own handler, …) is ignored
// rather than handed to the system's "open" action.
PdfLinkAction linkAction(int targetPage, const QUrl& url, int pageCount);

} // namespace lumeno::media
