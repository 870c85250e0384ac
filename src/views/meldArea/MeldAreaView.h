#pragma once

#include "common/utils/events/ChangeEvent.h"
#include "common/views/ViewBase.h"

namespace kestrova {

class MeldAreaController;
class MeldAreaModel;
class MeldModel;
class MeldView;

/// The middle of the table: the melds and the table's terms. A tap on it melds the selected cards.
class MeldAreaView : public ViewBase {
public:
    MeldAreaView(Ref<MeldAreaModel> meldArea, MeldAreaController& controller);
    void onCreated() override;

    /// Lets the area and the melds take taps if the user may meld now, and otherwise not.
    void enableButtons();
    virtual void reArrangeMeldArea() = 0;

    const Ref<Clip> mc;
    const Ref<Button> btn;
    /// Holds the meld views in the order in which the melds came.
    const Ref<Container> meldPlaceHolder;

protected:
    virtual Ref<MeldView> makeMeldView(const Ref<MeldModel>& meld) = 0;
    void onRemoved() override;

    MeldAreaController& _ctrl;

private:
    void showMeldArea() { enableButtons(); }
    void addMeld(const ChangeEvent& event);
    void removeMeld(const ChangeEvent& event);
    void clearMelds();
    void writePoolPrize();
    void writeGoal();
    void writeViewText();

    /// The prize of the game that is being played.
    std::optional<double> _pool;
};

} // namespace kestrova
