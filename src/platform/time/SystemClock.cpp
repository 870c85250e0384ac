#include "platform/time/SystemClock.h"

#include <QDateTime>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace kestrova {

SystemClock::SystemClock() : _alarm(std::make_unique<QTimer>()) {
    _alarm->setSingleShot(true);
    _alarm->setTimerType(Qt::PreciseTimer);
    _alarm->callOnTimeout([this] { wake(); });
}

SystemClock::~SystemClock() = default;

Millis SystemClock::now() const {
    return std::chrono::steady_clock::now() - _start;
}

std::int64_t SystemClock::unixMillis() const {
    return QDateTime::currentMSecsSinceEpoch();
}

void SystemClock::rescheduled() {
    if (const std::optional<Millis> due = nextDue())
        _alarm->start(static_cast<int>(std::ceil(std::clamp<Millis>(*due - now(), 0ms, 24h).count())));
    else
        _alarm->stop();
}

void SystemClock::wake() {
    // Only what was due on entry, so that a chain of immediate timers lets input and painting through.
    const Millis entered = now();
    for (auto due = nextDue(); due && *due <= entered; due = nextDue())
        runNext();
    rescheduled();
}

} // namespace kestrova
