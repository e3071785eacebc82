#pragma once

#include "SideBarRule.h"

#include <QWidget>

class QStackedWidget;

namespace lumeno::view {

class PrintPage;
class ScanPage;
class SideBarFileList;

// The image view's side bar at the left of the picture: one of its scan, print and file list
// pages, shown and switched by the tool bar's buttons (`pressSideBarButton`).
class SideBar : public QWidget {
    Q_OBJECT
public:
    // Takes the scan and print pages, which the page makes with what they need of the picture.
    SideBar(ScanPage* scanPage, PrintPage* printPage, QWidget* parent = nullptr);

    SideBarState state() const;
    // A page's button pressed: returns whether anything changed. The file list reads the
    // registry's extensions each time it is opened.
    bool press(SideBarPage page);

    ScanPage* scanPage() const { return scanPage_; }
    PrintPage* printPage() const { return printPage_; }
    SideBarFileList& fileList() const { return *fileListPage_; }

private:
    QStackedWidget* sideBarPages_;
    ScanPage* scanPage_;
    PrintPage* printPage_;
    SideBarFileList* fileListPage_;
};

} // namespace lumeno::view
