#pragma once

#include <QObject>
#include <QVariant>

namespace lumeno::controls {

// Controls of one kind share one handler and are told apart by an integer tag, kept as the
// dynamic property "Tag" so any widget (tool button, label, own control) can carry one.
inline void setTag(QObject* object, int tag) {
    object->setProperty("Tag", tag);
}

inline int tagOf(const QObject* object) {
    return object ? object->property("Tag").toInt() : 0;
}

} // namespace lumeno::controls
