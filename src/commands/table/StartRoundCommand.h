#pragma once

#include "commands/table/TableCommand.h"
#include "views/animation/DealAnimation.h"
#include "views/animation/HighCardAnimation.h"

namespace kestrova {

/// "B7": a round starts. The high-card draw seats the players anew, the deal follows, and only then is the table
/// filled. Other messages wait all that time.
class StartRoundCommand final : public TableCommand {
    void apply(const Message& message, BusyMark& busy) override;
    void onHighCardAnimationEnd();
    void onDealAnimationEnd();

    void reassignSeats() const;
    void fillMiddle() const;
    void fillUserHand() const;
    int cardsPerPlayer() const;

    Message _message{"B7"};
    std::vector<RoundPlayer> _players;
    BusyMark _busy;
    std::optional<HighCardAnimation> _highCardDraw;
    std::optional<DealAnimation> _deal;
};

} // namespace kestrova
