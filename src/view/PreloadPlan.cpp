/*
 * Turns the shown picture's place in its folder into a short list of files, then cuts that list to
 * a memory budget; no picture is held or decoded here.
 */
#include "PreloadPlan.h"

#include "FolderSequence.h"

namespace lumeno::view {

QStringList preloadNeighbours(const FolderSequence& sequence, bool wrap) {
    QStringList neighbours;
    for (Step step : {Step::Next, Step::Previous}) {
        const QString path = sequence.stepTarget(step, wrap);
        // Both steps can lead to the same file, which is then listed once.
        if (!path.isEmpty() && !neighbours.contains(path)) {
            neighbours << path;
        }
    }
    return neighbours;
}

PreloadPlan planPreload(const QStringList& wanted, const QHash<QString, qint64>& held,
                        const std::function<qint64(const QString&)>& estimate, qint64 budget) {
    PreloadPlan plan;
    qint64 used = 0;
    for (const QString& path : wanted) {
        if (plan.keep.contains(path)) {
            continue;
        }
        const auto found = held.constFind(path);
        const bool isHeld = found != held.constEnd();
        const qint64 bytes = isHeld ? *found : (estimate ? estimate(path) : 0);
        // Skipping, not stopping, lets a smaller neighbour in later: with a budget of 100, sizes
        // 60, 50 and 30 keep the first and the third.
        if (used + bytes > budget) {
            continue;
        }
        used += bytes;
        plan.keep << path;
        if (!isHeld) {
            plan.decode << path;
        }
    }
    return plan;
}

} // namespace lumeno::view
