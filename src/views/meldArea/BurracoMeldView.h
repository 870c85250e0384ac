#pragma once

#include "views/meldArea/MeldView.h"

namespace kestrova {

/// A meld of Burraco or Canasta: a squeezed column that opens under a resting finger. Only the user's own takes taps.
class BurracoMeldView : public MeldView {
public:
    using MeldView::MeldView;
    void onCreated() override;

    bool isOwn() const;
    /// From one card's top to the next one's in the column.
    double cardStep() const;

protected:
    void rearrangeMeldCards() override;

private:
    void showFullMeld();
    void hideFullMeld();

    Handle _hoverTimer;
};

} // namespace kestrova
