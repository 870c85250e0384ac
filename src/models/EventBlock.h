#pragma once

#include <utility>

namespace kestrova {

/// Silences most changes of the table's models for as long as it lives, so that a bulk change is drawn once, after it.
/// What is silenced is lost, not delayed.
class EventBlock {
public:
    EventBlock() : _wasBlocked(std::exchange(BLOCK_EVENTS, true)) {}
    EventBlock(const EventBlock&) = delete;
    EventBlock& operator=(const EventBlock&) = delete;
    ~EventBlock() { BLOCK_EVENTS = _wasBlocked; }

    static inline bool BLOCK_EVENTS = false;

private:
    bool _wasBlocked;
};

} // namespace kestrova
