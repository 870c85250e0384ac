#pragma once

#include "platform/display/Container.h"

namespace kestrova {

/// A chip that flies to the header and adds an amount to the balance there. It puts itself on the front layer and
/// leaves it when it is done.
class ChipAnimationView final : public Container {
public:
    /// `startPoint` is a point of the front layer. `callback` runs when the chip arrives, just before the balance
    /// rises. The amount goes only to the balance of the flight's start: one that the server tells meanwhile
    /// already holds it.
    ChipAnimationView(Point startPoint, int addedAmount, Callback callback = {});
    void onCreated() override;

private:
    /// Plays `burst` at `place` up to `lastFrame`, takes it away and goes on with `next`.
    void playBurst(const Ref<Clip>& burst, Point place, int lastFrame, void (ChipAnimationView::*next)());
    void fly();
    void land();
    void addToBalance();

    const Point _startPoint;
    const Point _endPoint;
    const int _addedAmount;
    const unsigned _balanceVersion;
    const Callback _callback;
    Handle _step;
};

} // namespace kestrova
