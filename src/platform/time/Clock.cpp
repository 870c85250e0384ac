/*
 * Schedules timers and frame ticks on one time line and runs them one at a time. Timers sit in a
 * multimap sorted by due time, while all tickers share `_nextFrame`. A derived clock asks
 * `nextDue` when to wake and then calls `runNext`; `rescheduled` tells it when a new timer or
 * ticker may have moved that moment. Both run methods settle the next due time before they call
 * back, so a callback may start or cancel anything.
 */
#include "platform/time/Clock.h"

#include "platform/events/EventLoop.h"

#include <algorithm>

namespace kestrova {

class Clock::Timer final : public Task {
public:
    Timer(Clock& owner, Millis interval, std::optional<int> total, std::function<void(int)> callback)
        : clock(owner), period(interval), count(total), tick(make<std::function<void(int)>>(std::move(callback))) {}

    Clock& clock;
    const Millis period;
    // Empty for a timer that repeats until it is cancelled.
    const std::optional<int> count;
    /// Shared with a running call, so that an ended timer can let go of what it captured.
    Ref<std::function<void(int)>> tick;
    int ticks = 0;
    // The timer's own entry in `_timers`, kept current at every move because `onEnd` erases
    // through it.
    std::multimap<Millis, Ref<Timer>>::iterator place;

private:
    void onEnd() override {
        // This may drop the map's last hold on the timer, so whoever calls `end` has to hold a
        // reference.
        clock._timers.erase(place);
        tick.reset();
    }
};

class Clock::Ticker final : public Task {
public:
    Ticker(Clock& owner, Callback callback) : clock(owner), tick(make<Callback>(std::move(callback))) {}

    Clock& clock;
    Ref<Callback> tick;

private:
    void onEnd() override {
        std::erase_if(clock._tickers, [this](const Ref<Ticker>& held) { return held.get() == this; });
        tick.reset();
    }
};

Clock::~Clock() {
    // Handles can outlive the clock while their tasks refer to it, so the tasks are ended while
    // both containers still exist. Each `end` removes its own entry, which is what finishes the
    // loops; the temporary Ref keeps the task alive meanwhile.
    while (!_timers.empty())
        Ref<Timer> {
            _timers.begin()->second
            } -> end();
    while (!_tickers.empty())
        Ref<Ticker> {
            _tickers.back()
            } -> end();
}

std::optional<Millis> Clock::nextDue() const {
    if (_timers.empty())
        return animating() ? std::optional{_nextFrame} : std::nullopt;
    const Millis timer = _timers.begin()->first;
    return animating() ? std::min(timer, _nextFrame) : timer;
}

bool Clock::runNext() {
    const std::optional<Millis> due = nextDue();
    if (!due || *due > now())
        return false;
    // `due` is a copy of one of the two times, so exact comparison works. On a tie the timer goes
    // first and the frame follows on the next call.
    if (!_timers.empty() && _timers.begin()->first == *due)
        runTimer();
    else
        runFrame();
    return true;
}

// With a period of 100 ms and a tick due at 200, running at 210 sets the next one to 300, but
// running at 950 sets it to 1050 and drops the ticks between.
void Clock::runTimer() {
    const Millis due = _timers.begin()->first;
    const Ref<Timer> timer = _timers.begin()->second;
    const auto callback = timer->tick;
    const int tick = ++timer->ticks;
    // An empty count equals no number, so an endless timer takes the other branch each time.
    if (tick == timer->count) {
        timer->end();
    } else {
        // A timer keeps its rhythm, but after a stall (a device asleep) it does not fire in a burst.
        const Millis next = due + timer->period > now() ? due + timer->period : now() + timer->period;
        _timers.erase(timer->place);
        timer->place = _timers.emplace(next, timer);
    }
    EventLoop::call([&] { (*callback)(tick); });
}

void Clock::runFrame() {
    // Moved on before the callbacks, by the same rule as a repeating timer: missed frames are
    // skipped, not made up.
    _nextFrame = _nextFrame + FRAME_PERIOD > now() ? _nextFrame + FRAME_PERIOD : now() + FRAME_PERIOD;
    // Callbacks may add or end tickers, so the loop walks a copy. A ticker ended earlier in this
    // frame has lost its `tick` and is skipped; one added now waits for the next frame.
    for (const Ref<Ticker>& ticker : std::vector{_tickers})
        if (const Ref<Callback> callback = ticker->tick)
            EventLoop::call(*callback);
}

Handle Clock::startTimer(Millis period, std::optional<int> count, std::function<void(int)> tick) {
    // Periods come from the servers: not-a-number counts as the shortest, and a repeating timer never spins.
    const Millis shortest = count == 1 ? 0ms : 1ms;
    // Comparing with not-a-number gives false, which picks `shortest`. std::max(period, shortest)
    // would let it through, and such a key would break the map's order.
    period = period > shortest ? period : shortest;
    auto timer = std::make_shared<Timer>(*this, period, count, std::move(tick));
    // Equal keys keep their order of insertion, so timers due at the same moment run in the order
    // they were started.
    timer->place = _timers.emplace(now() + period, timer);
    rescheduled();
    return Handle{std::move(timer)};
}

Handle Clock::startTicker(Callback tick) {
    // A frame time left over from an earlier animation is moved ahead. One that still lies in the
    // future is kept, so new tickers join the running rhythm.
    if (!animating() && _nextFrame <= now())
        _nextFrame = now() + FRAME_PERIOD;
    Handle handle{_tickers.emplace_back(std::make_shared<Ticker>(*this, std::move(tick)))};
    rescheduled();
    return handle;
}

Handle after(Millis delay, Callback callback) {
    return Clock::current().startTimer(delay, 1, [call = std::move(callback)](int) { call(); });
}

Handle every(Millis period, Callback callback) {
    return Clock::current().startTimer(period, std::nullopt, [call = std::move(callback)](int) { call(); });
}

Handle repeat(int count, Millis period, std::function<void(int)> tick) {
    // A count of 0 must not reach the timer: its first tick is number 1, so it would never match
    // and would run on.
    return count > 0 ? Clock::current().startTimer(period, count, std::move(tick)) : Handle{};
}

Handle everyFrame(Callback callback) {
    return Clock::current().startTicker(std::move(callback));
}

} // namespace kestrova
