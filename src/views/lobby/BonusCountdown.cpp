/*
 * Works out the time left until midnight from a server time of day, then takes a second off
 * whenever the clock has moved on, and writes the rest to the label. A new start() replaces the
 * remainder and the timer.
 */
#include "views/lobby/BonusCountdown.h"

#include "common/utils/Str.h"
#include "common/utils/Time.h"
#include "platform/display/TextField.h"

#include <algorithm>

namespace kestrova {
namespace {

constexpr Millis TICK = 250ms;
constexpr std::size_t TIME_OF_DAY_WORD = 3;

/// How far a field of the time of day is from its last value.
int leftOf(std::string_view field, int last) {
    return last - std::clamp(Number::integer(field), 0, last);
}

} // namespace

void BonusCountdown::start(std::string_view serverTime) {
    const std::vector<std::string> words = Str::split(serverTime, ' ');
    if (words.size() <= TIME_OF_DAY_WORD)
        return;
    std::vector<std::string> fields = Str::split(words[TIME_OF_DAY_WORD], ':');
    fields.resize(2);
    // 19:05 leaves 23 - 19 = 4 hours and 59 - 5 = 54 minutes.
    _left = std::chrono::hours{leftOf(fields[0], 23)} + std::chrono::minutes{leftOf(fields[1], 59)};
    _lastCountedSecond = Clock::current().unixSeconds();
    _timer = every(TICK, [this] { tick(); });
}

void BonusCountdown::tick() {
    const std::int64_t second = Clock::current().unixSeconds();
    // Several ticks fall within one second, and only the first may count.
    if (second <= _lastCountedSecond)
        return;
    _lastCountedSecond = second;
    // Adding a day first keeps the remainder from going negative: 0 becomes 23:59:59.
    _left = (_left + 24h - 1s) % 24h;
    _label->setText(Time::countdownText(_left));
}

} // namespace kestrova
