#pragma once

#include "models/PlayerModel.h"

namespace kestrova {

/// One of the four places of the table screen, and who is shown there.
class SeatModel : public BlockableModel {
public:
    SeatModel(std::string_view place, int id) : dir(place), seatId(id) {}

    const Ref<PlayerModel>& player() const { return _player; }
    /// A change raises `ADD_PLAYER_TO_SEAT` with the `Ref<PlayerModel>`, or for null `REMOVE_PLAYER_FROM_SEAT` without
    /// a value; blockable.
    void setPlayer(Ref<PlayerModel> player);

    /// `DIR_BOTTOM`, `DIR_LEFT`, `DIR_TOP` or `DIR_RIGHT`.
    std::string dir;
    /// The server's number of the seat. It moves with its player when the seats are rotated.
    int seatId;

private:
    Ref<PlayerModel> _player;
};

} // namespace kestrova
