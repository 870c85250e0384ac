#pragma once

#include "views/table/SeatView.h"

namespace kestrova {

class ActivePlayerHandView;
class TableModel;

/// The seat at the bottom, which is the user's: besides what every seat shows it has the user's hand, the tile stand
/// and the buttons. Each `show...` decides from the models whether its button shows.
class SeatBottomView : public SeatView {
public:
    SeatBottomView(Ref<SeatModel> seat, SeatController& controller, std::string_view dir, Ref<Clip> clip);

    /// Null unless the user sits here.
    Ref<ActivePlayerHandView> activePlayerHandView() const;

    void startTurn() override;
    void endTurn() override;

    void showTakeSeatBtn();
    void showJoinNextRoundBtn();
    void showImBackBtn();
    void showPassBtn();
    void showDoneBtn();
    void showUndoPickup();
    void showUndoBtn();
    void hideUndoBtn();

    /// Puts the I'm-back button above or below the user's hand.
    void swapButtonDepth(bool buttonOnCards);

    /// Each holds a button `btn` and its label.
    const Ref<Clip> done;
    const Ref<Clip> undo;
    const Ref<Clip> takeSeat;
    const Ref<Clip> joinNextRound;
    const Ref<Clip> imBack;
    const Ref<Clip> pass;
    const Ref<Clip> undoPickup;
    const Ref<Clip> big_kub_stand;

protected:
    void addHandView() override;
    void updateGui() override;
    void playerStatusChanged() override;
    bool wasDealt() const override;

private:
    Ref<Clip> linkButton(std::string_view holderName, void (SeatController::*onTap)());
    void showBigKubStand();
    void refreshButtons();
    bool holdsUser() const;
    bool userHasStatus(std::string_view status) const;
    bool userMayMove() const;

    Ref<TableModel> _table;
    bool _joinedTrainer = false;
};

} // namespace kestrova
