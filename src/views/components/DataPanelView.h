#pragma once

#include "common/views/ViewBase.h"

namespace kestrova {

class DataPanelController;
class SeatModel;

/// The plate of a seat: its player's name, points, card count and rank.
class DataPanelView : public ViewBase {
public:
    DataPanelView(Ref<Clip> panel, Ref<SeatModel> seat, DataPanelController& controller);

    /// Draws the panel anew; an empty seat has none.
    void show();
    void showRankIcon();
    /// Shows for a moment, in place of name and points, that the player has passed.
    void showPassIndicator();

    const Ref<TextField> txtName;

private:
    void showPassed(bool passed);

    Ref<SeatModel> _seat;
    Ref<Clip> _mc;
    Handle _passTimer;
};

} // namespace kestrova
