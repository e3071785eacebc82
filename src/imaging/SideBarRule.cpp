/*
 * Turns side bar button presses into a new state, and registry keys into a file mask that splits
 * back into patterns.
 */
#include "SideBarRule.h"

namespace lumeno::imaging {

SideBarState pressSideBarButton(SideBarState state, int tag) {
    if (tag != sbScan && tag != sbPrint && tag != sbFileList) {
        return state;
    }
    state.width = tag == sbPrint ? 450 : 226;
    state.visible = !state.visible;
    // The tags run on from sbScan, so print gives 6 - 5 = page 1.
    state.page = tag - sbScan;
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
    return mask.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

} // namespace lumeno::imaging
