#pragma once

#include "views/table/HandView.h"

namespace kestrova {

class PlayerModel;
class SeatModel;

/// Another player's hand: a row of backs around the seat's hand anchor, in the table's coordinates.
class OpponentHandview : public HandView {
public:
    /// The seat must have a player.
    explicit OpponentHandview(Ref<SeatModel> seat);

    void showHand() override;
    void drawRedThreeReplacment() override;

private:
    /// At the top and the bottom.
    void centerOnAnchor();
    /// At the sides.
    void fitUnderPlate();
    void replaceRedThree(const std::string& redThree);

    Ref<SeatModel> _seat;
    Ref<PlayerModel> _player;
};

} // namespace kestrova
