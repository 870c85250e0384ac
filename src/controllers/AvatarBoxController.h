#pragma once

#include "platform/Ref.h"

namespace kestrova {

class SeatModel;

/// Takes the tap on a seat's picture. This client has no profiles, so it leads nowhere.
class AvatarBoxController {
public:
    explicit AvatarBoxController(Ref<SeatModel> seat) : _model(std::move(seat)) {}

    void openProfile() {}

private:
    Ref<SeatModel> _model;
};

} // namespace kestrova
