#include "PageHost.h"

#include "SettingsPage.h"
#include "explorer/ExplorerPage.h"
#include "media/PdfReaderPage.h"
#include "media/PlayerPage.h"
#include "view/IconViewerPage.h"
#include "view/ImageViewPage.h"

#include <QVBoxLayout>

namespace lumeno::shell {

namespace {

QWidget* namedPage(const char* name) {
    auto* page = new QWidget;
    page->setObjectName(QLatin1String(name));
    return page;
}

} // namespace

PageHost::PageHost(core::AppState& state, QWidget* parent) : QStackedWidget(parent) {
    setObjectName(QStringLiteral("pages"));
    explorerPage_ = new explorer::ExplorerPage(state);
    // The metadata table and the hidden tool output page belong to the explorer, which fills them.
    exifPage_ = explorerPage_->exifPage();
    toolOutputPage_ = explorerPage_->toolOutputPage();
    iconViewerPage_ = new view::IconViewerPage;
    imageViewPage_ = new view::ImageViewPage(state.currentPicture);
    settingsPage_ = new SettingsPage;
    sparePage_ = namedPage("sparePage");
    playerPage_ = new media::PlayerPage;
    pdfReaderPage_ = new media::PdfReaderPage;
    albumPage_ = namedPage("albumPage");
    albumPage_->setLayout(new QVBoxLayout);
    albumPage_->layout()->setContentsMargins(0, 0, 0, 0);
    for (QWidget* page :
         {static_cast<QWidget*>(explorerPage_), exifPage_, toolOutputPage_,
          static_cast<QWidget*>(iconViewerPage_), static_cast<QWidget*>(imageViewPage_),
          static_cast<QWidget*>(settingsPage_), sparePage_, static_cast<QWidget*>(playerPage_),
          static_cast<QWidget*>(pdfReaderPage_), albumPage_}) {
        addWidget(page);
    }
    connect(settingsPage_, &SettingsPage::thumbnailSettingsChanged, explorerPage_,
            &explorer::ExplorerPage::setThumbnailSettings);
    // The image view is the page that is active until the start page is chosen.
    setCurrentWidget(imageViewPage_);
}

} // namespace lumeno::shell
