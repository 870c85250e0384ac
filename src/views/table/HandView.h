#pragma once

#include "common/views/ViewBase.h"

namespace kestrova {

/// What a seat asks of the hand that it shows, the user's or an opponent's.
class HandView : public ViewBase {
public:
    using ViewBase::ViewBase;

    /// Shows the cards that the models hold.
    virtual void showHand() = 0;

    /// Canasta: lays the red threes of the deal down one by one, each as its replacement flies in from the stock.
    virtual void drawRedThreeReplacment() = 0;

    /// Begins that half a second from now.
    void scheduleRedThreeReplacment();

protected:
    /// Calls `step` with the numbers from 0 to `count` - 1, one every half second.
    void forEachRedThree(int count, const std::function<void(int)>& step);
    void flyReplacement(Point target, Callback onLanding);

    void onRemoved() override;

private:
    /// The step, to be run only if this view is still on the screen by then.
    Callback whileShown(Callback step);
};

} // namespace kestrova
