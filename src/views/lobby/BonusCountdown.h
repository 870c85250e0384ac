#pragma once

#include "platform/time/Clock.h"

#include <string_view>

namespace kestrova {

class TextField;

/// Counts down to the server's midnight, when the next daily bonus is due.
class BonusCountdown {
public:
    explicit BonusCountdown(Ref<TextField> label) : _label(std::move(label)) {}

    /// Starts anew from a time such as "Sat Dec 26 19:05:33 UTC 2026"; one without a fourth word is ignored.
    void start(std::string_view serverTime);

private:
    void tick();

    const Ref<TextField> _label;
    std::chrono::seconds _left{};
    std::int64_t _lastCountedSecond = 0;
    Handle _timer;
};

} // namespace kestrova
