/*
 * Stacks the three pages in one fixed-width widget that starts hidden. A button press is decided
 * by pressSideBarButton on a snapshot of the widget's state, and the result is then applied to the
 * widget.
 */
#include "SideBar.h"

#include "PrintPage.h"
#include "ScanPage.h"
#include "SideBarFileList.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace lumeno::view {

SideBar::SideBar(ScanPage* scanPage, PrintPage* printPage, QWidget* parent)
    : QWidget(parent), sideBarPages_(new QStackedWidget(this)), scanPage_(scanPage), printPage_(printPage),
      fileListPage_(new SideBarFileList) {
    setObjectName(QStringLiteral("sideBar"));
    sideBarPages_->setObjectName(QStringLiteral("sideBarPages"));
    hide();
    setFixedWidth(226);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sideBarPages_);
    // In the order of `SideBarPage`.
    sideBarPages_->addWidget(scanPage_);
    sideBarPages_->addWidget(printPage_);
    sideBarPages_->addWidget(fileListPage_);
}

SideBarState SideBar::state() const {
    // Uses isHidden, as isVisible would also be false while the parent window is not shown.
    return {!isHidden(), width(), static_cast<SideBarPage>(sideBarPages_->currentIndex())};
}

bool SideBar::press(SideBarPage page) {
    const SideBarState before = state();
    const SideBarState after = pressSideBarButton(before, page);
    // Visibility flips for each valid page, so equal states mean the page was out of range.
    if (after == before) {
        return false;
    }
    setFixedWidth(after.width);
    setVisible(after.visible);
    sideBarPages_->setCurrentIndex(static_cast<int>(after.page));
    if (page == SideBarPage::FileList) {
        fileListPage_->filterByRegistry();
    }
    return true;
}

} // namespace lumeno::view
