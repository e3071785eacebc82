#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace lumeno::view {

class FolderSequence;

// The neighbours of the shown picture to hold decoded, most wanted first: the next, then the
// previous (the way users mostly step is forwards). `wrap` lets them go round the ends.
QStringList preloadNeighbours(const FolderSequence& sequence, bool wrap);

// What to hold after the shown picture changed.
struct PreloadPlan {
    QStringList keep;   // neighbours to hold, within the budget
    QStringList decode; // those of `keep` not held yet, in the order to decode them
};

// Walks `wanted` in order and keeps each neighbour whose bytes (what it holds now, else
// `estimate`, 0 when unknown) still fit in `budget` beside those kept before it; a neighbour
// that does not fit is skipped. Everything held and not kept is to be dropped.
PreloadPlan planPreload(const QStringList& wanted, const QHash<QString, qint64>& held,
                        const std::function<qint64(const QString&)>& estimate, qint64 budget);

} // namespace lumeno::view
