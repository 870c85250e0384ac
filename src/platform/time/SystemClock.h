#pragma once

#include "platform/time/Clock.h"

class QTimer;

namespace kestrova {

/// The real time. It wakes the event loop only when a timer or a frame is due.
class SystemClock final : public Clock {
public:
    SystemClock();
    ~SystemClock() override;

    Millis now() const override;
    std::int64_t unixMillis() const override;

private:
    void rescheduled() override;
    void wake();

    const std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    std::unique_ptr<QTimer> _alarm;
};

} // namespace kestrova
