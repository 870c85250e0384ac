/*
 * Stores what changes for the user and then raises the matching event, so listeners already read
 * the new value.
 */
#include "models/ActivePlayerModel.h"

namespace kestrova {

void ActivePlayerModel::setBalance(double balance) {
    // Raised before the event, so that a listener sees the new version with the new balance.
    ++_balanceVersion;
    _balance = balance;
    update(Consts::PLAYER_DATA_UPDATE, balance);
}

void ActivePlayerModel::addToBalance(double amount) {
    // Before the first setBalance the sum stays not a number.
    _balance += amount;
    update(Consts::PLAYER_DATA_UPDATE, _balance);
}

void ActivePlayerModel::setFreerollMeterBalance(int balance) {
    _freerollMeterBalance = balance;
    update(Consts::PLAYER_DATA_UPDATE);
}

void ActivePlayerModel::setPickedUpCard(std::string codes) {
    _pickedUpCard = std::move(codes);
    update(Consts::PICKUP_CARD_UPDATE, _pickedUpCard);
}

void ActivePlayerModel::setDrawOrPickupInitiated(bool initiated) {
    _drawOrPickupInitiated = initiated;
    update(Consts::DRAW_PICKUP_INITIATED, initiated);
}

void ActivePlayerModel::setPassStatus(int status) {
    _passStatus = status;
    // An EventBlock holds back the event, not the stored status.
    updateUnlessBlocked(Consts::PLAYER_PASS_STATUS_CHANGED, status);
}

} // namespace kestrova
