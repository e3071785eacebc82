#pragma once

#include "core/AppState.h"

#include <QStackedWidget>

namespace lumeno::explorer {
class ExplorerPage;
}

namespace lumeno::view {
class IconViewerPage;
class ImageViewPage;
} // namespace lumeno::view

namespace lumeno::media {
class PdfReaderPage;
class PlayerPage;
} // namespace lumeno::media

namespace lumeno::shell {

class SettingsPage;

// The main window's pages, one showing at a time: the explorer with its metadata table and tool
// output, the icon viewer, the image view, the settings, the player, the PDF reader and the page
// the album wizard is shown in.
class PageHost : public QStackedWidget {
    Q_OBJECT
public:
    explicit PageHost(core::AppState& state, QWidget* parent = nullptr);

    explorer::ExplorerPage& explorerPage() const { return *explorerPage_; }
    view::ImageViewPage& imageViewPage() const { return *imageViewPage_; }
    view::IconViewerPage& iconViewerPage() const { return *iconViewerPage_; }
    SettingsPage& settingsPage() const { return *settingsPage_; }
    media::PdfReaderPage& pdfReaderPage() const { return *pdfReaderPage_; }
    media::PlayerPage& playerPage() const { return *playerPage_; }
    QWidget& albumPage() const { return *albumPage_; }

    void showPage(QWidget& page) { setCurrentWidget(&page); }

private:
    explorer::ExplorerPage* explorerPage_ = nullptr;
    QWidget* exifPage_ = nullptr;
    QWidget* toolOutputPage_ = nullptr;
    view::IconViewerPage* iconViewerPage_ = nullptr;
    view::ImageViewPage* imageViewPage_ = nullptr;
    SettingsPage* settingsPage_ = nullptr;
    QWidget* sparePage_ = nullptr;
    media::PlayerPage* playerPage_ = nullptr;
    media::PdfReaderPage* pdfReaderPage_ = nullptr;
    QWidget* albumPage_ = nullptr;
};

} // namespace lumeno::shell
