#pragma once

#include "platform/events/Handle.h"

#include <string_view>

namespace kestrova {

class Container;

/// The one picture that a holder shows above its own first child. Each of these replaces the picture before.
namespace PlayerPicture {

void clear(Container& holder);
void showDefault(Container& holder);
/// A picture whose handle has been dropped never arrives.
Handle load(Container& holder, std::string_view skinId, std::string_view avatarId);

} // namespace PlayerPicture
} // namespace kestrova
