/*
 * Holds the side bar's rules as functions without widgets or stored state: the next state after a
 * button press, and the file mask built from extension keys and split back into patterns.
 */
#include "SideBarRule.h"

namespace lumeno::view {

SideBarState pressSideBarButton(SideBarState state, SideBarPage page) {
    if (page != SideBarPage::Scan && page != SideBarPage::Print && page != SideBarPage::FileList) {
        return state;
    }
    state.width = page == SideBarPage::Print ? 450 : 226;
    state.visible = !state.visible;
    state.page = page;
    return state;
}

QString fileListMask(const QStringList& registryKeys) {
    QString mask;
    for (const QString& key : registryKeys) {
        mask += QLatin1Char('*') + key + QLatin1Char(';');
    }
    return mask;
}

QStringList maskPatterns(const QString& mask) {
    // Skipping empty parts drops the piece after the final semicolon.
    return mask.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

} // namespace lumeno::view
