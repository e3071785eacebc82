#pragma once

#include <QString>
#include <QStringList>

namespace lumeno::imaging {

// The image view's side bar buttons, by tag.
enum SideBarTag : int { sbScan = 5, sbPrint = 6, sbFileList = 7 };

// What the side bar shows: visible or not, its width and the notebook page (0 scan, 1 print,
// 2 file list).
struct SideBarState {
    bool visible = false;
    int width = 226;
    int page = 0;
    friend bool operator==(const SideBarState&, const SideBarState&) = default;
};

// A side bar button pressed: the width of its page, the visibility toggled (so a button of
// another page hides the bar while switching the page behind it), the page selected. Unknown
// tags change nothing.
SideBarState pressSideBarButton(SideBarState state, int tag);

// The file list's mask from the registry keys in file order: "*" + key + ";" for each key.
QString fileListMask(const QStringList& registryKeys);

// The name patterns of a mask, for the file list; empty for an empty mask (every file).
QStringList maskPatterns(const QString& mask);

} // namespace lumeno::imaging
