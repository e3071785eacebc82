/*
 * Keeps a page index within a fixed page count; each move reports whether the index changed, so a
 * caller can skip redrawing.
 */
#include "PdfNavigation.h"

#include <algorithm>

namespace lumeno::media {

// pageCount_ is declared before current_ and so set first; current_ then tests the clamped count.
PdfNavigation::PdfNavigation(int pageCount)
    : pageCount_(std::max(0, pageCount)), current_(pageCount_ > 0 ? 0 : -1) {}

bool PdfNavigation::previous() {
    if (current_ <= 0) {
        return false;
    }
    --current_;
    return true;
}

bool PdfNavigation::next() {
    if (current_ < 0 || current_ >= pageCount_ - 1) {
        return false;
    }
    ++current_;
    return true;
}

// Value 1 gives index 0; value 0 gives −1, which goToPage raises to 0.
bool PdfNavigation::goToSelectorValue(int value) {
    // Computed in long long so the selector's extreme values cannot overflow.
    return goToPage(int(std::clamp<long long>(static_cast<long long>(value) - 1, -1, pageCount_)));
}

bool PdfNavigation::goToPage(int page) {
    if (pageCount_ <= 0) {
        return false;
    }
    const int target = std::clamp(page, 0, pageCount_ - 1);
    if (target == current_) {
        return false;
    }
    current_ = target;
    return true;
}

} // namespace lumeno::media
