/*
 * Alternates real Qt event handling with zero-length steps of the manual clock, so that socket
 * traffic and due clock work can feed each other until the condition holds.
 */
#include "support/waitUntil.h"

#include <QCoreApplication>
#include <QTimer>

namespace kestrova {

bool waitUntil(ManualClock& clock, const std::function<bool()>& condition, std::chrono::milliseconds realTime) {
    clock.advance(0ms);
    if (condition())
        return true;
    QTimer patience;
    patience.setSingleShot(true);
    patience.start(realTime);
    for (; !condition(); clock.advance(0ms)) {
        if (!patience.isActive())
            return false;
        // Blocks until some event comes; the running timer guarantees one.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

} // namespace kestrova
