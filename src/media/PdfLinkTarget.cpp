/*
 * Turns a link's address or target page into the one action a click may take; a valid address
 * takes precedence over the page.
 */
#include "PdfLinkTarget.h"

#include <algorithm>

namespace lumeno::media {

PdfLinkAction linkAction(int targetPage, const QUrl& url, int pageCount) {
    PdfLinkAction action;
    if (url.isValid() && !url.isEmpty()) {
        const QString scheme = url.scheme().toLower();
        const bool web =
            (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
        const bool mail = scheme == QLatin1String("mailto") && !url.path().isEmpty();
        if (web || mail) {
            action.kind = PdfLinkAction::OpenAddress;
            action.address = url.toString(QUrl::FullyEncoded);
        }
        // Returns even when the address was refused, so such a link does not fall back to its
        // page.
        return action;
    }
    if (targetPage >= 0 && pageCount > 0) {
        action.kind = PdfLinkAction::GoToPage;
        // Index 12 in a 5-page document becomes 4.
        action.page = std::min(targetPage, pageCount - 1);
    }
    return action;
}

} // namespace lumeno::media
