/*
 * Turns the clock's frame ticks into eased progress. An animation waits on a timer if it has a
 * delay, then on a frame ticker, and `_driver` holds whichever of the two is running. Progress is
 * computed from the time since `_start`, not from a count of frames, so late or dropped frames do
 * not lengthen it.
 */
#include "platform/time/Animation.h"

#include <QEasingCurve>

#include <array>

namespace kestrova {
namespace {

class Animation final : public Task, public std::enable_shared_from_this<Animation> {
public:
    Animation(const Timing& timing, std::function<void(double)> step, Callback onComplete)
        : _timing(timing), _start(Clock::current().now() + timing.delay),
          _work(std::make_shared<Work>(Work{std::move(step), std::move(onComplete)})) {
        // Neither branch calls `tick` from here, which matters because shared_from_this throws
        // until make_shared has finished.
        if (timing.delay > 0ms)
            _driver = after(timing.delay, [this] { run(); });
        else
            run();
    }

private:
    struct Work {
        std::function<void(double)> step;
        Callback onComplete;
    };

    void run() {
        _driver = everyFrame([this] { tick(); });
    }

    void tick() {
        // Either callback may cancel the animation or destroy its owner.
        const Ref<Animation> self = shared_from_this();
        // Ending the animation resets `_work`; this reference keeps the running function alive
        // until it returns.
        const Ref<Work> work = _work;
        constexpr Millis rounding{1e-6};
        const Millis elapsed = Clock::current().now() - _start;
        // A duration of 0 fails this test on the first tick, so the division never sees a zero.
        if (elapsed + rounding < _timing.duration)
            return work->step(eased(_timing.ease, elapsed / _timing.duration));

        _driver.cancel();
        work->step(1);
        // If the last step cancelled the animation, `onComplete` is not called.
        if (!active())
            return;
        // Ended before the callback, so that `onComplete` already finds the animation inactive.
        end();
        if (work->onComplete)
            work->onComplete();
    }

    void onEnd() override {
        _driver.cancel();
        _work.reset();
    }

    const Timing _timing;
    const Millis _start;
    Ref<Work> _work;
    Handle _driver;
};

} // namespace

double eased(Ease ease, double fraction) {
    // In the order of the `Ease` enumerators, which serve as indexes; a new one needs its curve at
    // the same place. OutBack passes 1 on its way before it settles.
    static const std::array<QEasingCurve, 6> curves{QEasingCurve::Linear,   QEasingCurve::InQuad,
                                                    QEasingCurve::OutQuad,  QEasingCurve::InOutQuad,
                                                    QEasingCurve::OutCubic, QEasingCurve::OutBack};
    return curves.at(static_cast<std::size_t>(ease)).valueForProgress(fraction);
}

Handle animate(const Timing& timing, std::function<void(double)> step, Callback onComplete) {
    return Handle{std::make_shared<Animation>(timing, std::move(step), std::move(onComplete))};
}

} // namespace kestrova
