#include "models/SeatModel.h"

#include "common/Consts.h"

namespace kestrova {

void SeatModel::setPlayer(Ref<PlayerModel> player) {
    if (player == _player)
        return;
    // After the swap the argument keeps the player who leaves alive while the listeners let go of it.
    _player.swap(player);
    if (_player)
        updateUnlessBlocked(Consts::ADD_PLAYER_TO_SEAT, _player);
    else
        updateUnlessBlocked(Consts::REMOVE_PLAYER_FROM_SEAT);
}

} // namespace kestrova
