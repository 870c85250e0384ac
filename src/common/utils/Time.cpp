/*
 * Turns the current clock time into a UTC day number and a remaining span into countdown text.
 */
#include "common/utils/Time.h"

#include "common/utils/Str.h"
#include "platform/time/Clock.h"

namespace kestrova::Time {

std::int64_t today() {
    return std::chrono::floor<std::chrono::days>(std::chrono::milliseconds{Clock::current().unixMillis()}).count();
}

std::string countdownText(std::chrono::seconds left) {
    const auto twoDigits = [](std::int64_t number) { return Str::padFront(Str::of(number), "0", 2); };
    // 14829 seconds give 4 hours, then 429 seconds give "07" and 9 give "09".
    return ' ' + Str::of(left / 1h) + ':' + twoDigits(left % 1h / 1min) + ':' + twoDigits(left % 1min / 1s);
}

} // namespace kestrova::Time
