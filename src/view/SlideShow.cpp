/*
 * Turns each timeout of a repeating timer into the signal that asks for the next picture.
 */
#include "SlideShow.h"

namespace lumeno::view {

SlideShow::SlideShow(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("slideShow"));
    timer_.setObjectName(QStringLiteral("slideShowTimer"));
    connect(&timer_, &QTimer::timeout, this, &SlideShow::nextDue);
}

} // namespace lumeno::view
