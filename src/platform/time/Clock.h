#pragma once

#include "platform/Current.h"
#include "platform/events/Handle.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>

namespace kestrova {

using namespace std::chrono_literals;
using Millis = std::chrono::duration<double, std::milli>;

/// The one source of the date, of timers and of frame ticks. `SystemClock` follows the real time and `ManualClock`
/// the time that a test gives it.
class Clock : public Current<Clock> {
public:
    static constexpr Millis FRAME_PERIOD{1000.0 / 60};

    virtual ~Clock();

    /// The time since the clock was made; it never goes back.
    virtual Millis now() const = 0;
    /// The date, in milliseconds since 1970.
    virtual std::int64_t unixMillis() const = 0;
    std::int64_t unixSeconds() const { return unixMillis() / 1000; }

    /// Whether anything waits for a frame tick.
    bool animating() const { return !_tickers.empty(); }

protected:
    /// When `runNext` will next have work, if ever.
    std::optional<Millis> nextDue() const;
    /// Runs the earliest timer or frame tick if it is due, and tells whether it was.
    bool runNext();
    /// `nextDue` may have changed.
    virtual void rescheduled() {}

private:
    class Timer;
    class Ticker;
    friend Handle after(Millis, Callback);
    friend Handle every(Millis, Callback);
    friend Handle repeat(int, Millis, std::function<void(int)>);
    friend Handle everyFrame(Callback);

    Handle startTimer(Millis period, std::optional<int> count, std::function<void(int)> tick);
    Handle startTicker(Callback tick);
    void runTimer();
    void runFrame();

    std::multimap<Millis, Ref<Timer>> _timers;
    std::vector<Ref<Ticker>> _tickers;
    Millis _nextFrame{};
};

/// Calls back once. A delay of 0 means the next turn of the event loop.
Handle after(Millis delay, Callback callback);
/// Calls back once per period until cancelled.
Handle every(Millis period, Callback callback);
/// Calls back `count` times, once per period, with the number of the tick from 1.
Handle repeat(int count, Millis period, std::function<void(int)> tick);
/// Calls back sixty times a second until cancelled.
Handle everyFrame(Callback callback);

} // namespace kestrova
