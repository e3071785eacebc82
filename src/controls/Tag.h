#pragma once

#include <QObject>
#include <QVariant>
#include <type_traits>

namespace lumeno::controls {

// Controls of one kind share one handler and are told apart by an integer tag, kept as the
// dynamic property "Tag" so any widget (tool button, label, own control) can carry one.
inline void setTag(QObject* object, int tag) {
    object->setProperty("Tag", tag);
}

// A tag named by an enumeration (a `Command`, a batch mode, …): its value is the tag.
template <typename Named>
requires std::is_enum_v<Named>
inline void setTag(QObject* object, Named tag) {
    setTag(object, static_cast<int>(tag));
}

inline int tagOf(const QObject* object) {
    return object ? object->property("Tag").toInt() : 0;
}

} // namespace lumeno::controls
