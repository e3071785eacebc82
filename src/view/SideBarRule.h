#pragma once

#include <QString>
#include <QStringList>

namespace lumeno::view {

// The image view's side-bar pages, in the order of its notebook.
enum class SideBarPage : int { Scan, Print, FileList };

// What the side bar shows: visible or not, its width and the notebook page.
struct SideBarState {
    bool visible = false;
    int width = 226;
    SideBarPage page = SideBarPage::Scan;
    friend bool operator==(const SideBarState&, const SideBarState&) = default;
};

// A side bar button pressed: the width of its page, the visibility toggled (so a button of
// another page hides the bar while switching the page behind it), the page selected. Values
// outside the enumeration change nothing.
SideBarState pressSideBarButton(SideBarState state, SideBarPage page);

// The file list's mask from the registry keys in file order: "*" + key + ";" for each key.
QString fileListMask(const QStringList& registryKeys);

// The name patterns of a mask, for the file list; empty for an empty mask (every file).
QStringList maskPatterns(const QString& mask);

} // namespace lumeno::view
