#pragma once

#include "controllers/ComController.h"

namespace kestrova {

/// Holds a channel's busy mark until it is released or destroyed: as a local for a handler's run, or moved into a
/// member for the length of an animation.
class [[nodiscard]] BusyMark {
public:
    BusyMark() = default;
    explicit BusyMark(ComController& channel) : _channel(channel._markAnchor) { channel.setCOMMAND_IN_PROCESS(true); }
    BusyMark(BusyMark&&) noexcept = default;
    /// The new mark takes the place of the old one, which is not released.
    BusyMark& operator=(BusyMark&&) noexcept = default;
    ~BusyMark() { release(); }

    /// The next waiting message runs inside this call. A second call does nothing.
    void release() {
        const std::weak_ptr<ComController*> held = std::exchange(_channel, {});
        if (ComController* const channel = held.expired() ? nullptr : *held.lock())
            channel->setCOMMAND_IN_PROCESS(false);
    }

private:
    std::weak_ptr<ComController*> _channel;
};

} // namespace kestrova
