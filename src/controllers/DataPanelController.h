#pragma once

#include "platform/Ref.h"

namespace kestrova {

class SeatModel;

/// Takes the taps on a seat's data panel. This client has neither a gift shop nor profiles, so they lead nowhere.
class DataPanelController {
public:
    explicit DataPanelController(Ref<SeatModel> seat) : _model(std::move(seat)) {}

    void openGiftshop() {}
    void openProfile() {}

private:
    Ref<SeatModel> _model;
};

} // namespace kestrova
