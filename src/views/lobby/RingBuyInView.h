#pragma once

#include "common/views/ViewBase.h"

namespace kestrova {

class LobbyModel;

/// Quick play: the player picks the stake of a ring game, and plays or, short of chips, goes to the cashier.
class RingBuyInView final : public ViewBase {
public:
    explicit RingBuyInView(Ref<LobbyModel> model);

protected:
    void onAdded() override;

private:
    void subscribe();
    int stake() const;
    void showStake();
    /// Chooses the stake at `pos`, or the nearest one, and puts the handle there.
    void snapTo(int pos);

    void grabHandle();
    void followHandle();
    void dropHandle();

    void play();
    void buyChips();
    void close();

    const Ref<Clip> _mc;
    const Ref<DisplayObject> _handle;
    /// An index of `Consts::VALID_RINGS_STAKES`.
    int _pos = 0;
    ListenerGroup _dragListeners;
};

} // namespace kestrova
