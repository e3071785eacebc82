#pragma once

namespace lumeno::media {

// The current page of a document of `pageCount` pages, 0-based; the page selector shows it
// 1-based. Every move stays inside the document; an empty document has no current page (-1).
class PdfNavigation {
public:
    PdfNavigation() = default;
    explicit PdfNavigation(int pageCount);

    int pageCount() const { return pageCount_; }
    int currentPage() const { return current_; }

    // The previous / next page; nothing at the first / last page. True when the page changed.
    bool previous();
    bool next();
    // The page the selector's 1-based `value` names, clamped to the document's pages.
    bool goToSelectorValue(int value);
    // A 0-based page (a link target), clamped the same way.
    bool goToPage(int page);

private:
    int pageCount_ = 0;
    int current_ = -1;
};

} // namespace lumeno::media
