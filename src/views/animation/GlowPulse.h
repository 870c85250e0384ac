#pragma once

#include "platform/events/Handle.h"

namespace kestrova {

class DisplayObject;

/// Three white pulses around `target`, 1.8 seconds in all. Cancelling leaves the glow as it is.
Handle pulseGlow(DisplayObject& target, Callback onComplete = {});

} // namespace kestrova
