/*
 * Sends out the high cards together, then lets the winner's landing start the glow and the glow's
 * end start the clean-up and the callback. The flights keep the handles of the timer and the glow.
 * The cards are held weakly, so one may be gone before the clean-up.
 */
#include "views/animation/HighCardAnimation.h"

#include "controllers/TableController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "models/SeatModel.h"
#include "views/animation/GlowPulse.h"
#include "views/animation/TablePlaces.h"
#include "views/components/CardView.h"

#include <algorithm>

namespace kestrova {

HighCardAnimation::HighCardAnimation(const std::vector<RoundPlayer>& players, CardFlights& flights, Callback callBack)
    : _flights(flights), _callBack(std::move(callBack)) {
    const auto winner = std::ranges::find_if(players, &RoundPlayer::wonDraw);
    if (winner == players.end()) {
        // The zero delay keeps the callback from running inside the constructor.
        _flights.keep(after(0ms, [this] { end(); }));
        return;
    }

    for (const RoundPlayer& player : players) {
        if (!player.dealtIn())
            continue;
        const Flight flight{.card = player.highCard,
                            .from = TablePlaces::stock(),
                            .to = TablePlaces::hand(Manager::C().tableController->getSeatByID(player.oldSeat)->dir),
                            .duration = 1s,
                            .ease = Ease::cubicOut,
                            .stays = true};
        // The addresses match only because the loop goes by reference over the vector that the
        // winner was found in.
        if (&player == &*winner)
            _winningCard = _animatedCardArray.emplace_back(_flights.fly(flight, [this] { glow(); }));
        else
            _animatedCardArray.push_back(_flights.fly(flight));
    }
}

void HighCardAnimation::glow() {
    // The flight that has just landed still holds its card.
    _flights.keep(pulseGlow(*_winningCard.lock(), [this] { end(); }));
}

void HighCardAnimation::end() {
    for (const auto& shown : _animatedCardArray)
        if (const auto card = shown.lock())
            card->removeFromParent();
    if (_callBack)
        _callBack();
}

} // namespace kestrova
