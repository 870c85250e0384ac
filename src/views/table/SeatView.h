#pragma once

#include "common/views/ViewBase.h"
#include "views/components/AvatarBoxView.h"
#include "views/components/DataPanelView.h"

namespace kestrova {

class HandView;
class SeatController;

/// One place at the table: who sits there, whether it is their turn, their hand and their red threes.
class SeatView : public ViewBase {
public:
    SeatView(Ref<SeatModel> seat, SeatController& controller, std::string_view dir, Ref<Clip> clip);
    void onCreated() override;

    void removeListeners();

    virtual void startTurn();
    virtual void endTurn();
    /// From the start of the turn to the move that ends it. The table model names the seat until the next turn starts.
    bool hasTurn() const { return _hasTurn; }
    void addRedThree(std::string_view cardStr);
    /// Takes away what a round has left at the seat: the turn and the red threes.
    void clearRound();

    const Ref<Clip> mc;
    const Ref<DataPanelView> dataPanel;
    AvatarBoxView avatarBox;
    const Ref<Container> canastaRedThree;

protected:
    virtual void addHandView();
    virtual void updateGui();
    virtual void playerStatusChanged();
    /// Whether a deal has brought the seat a hand to show.
    virtual bool wasDealt() const;
    void onRemoved() override;

    const Ref<SeatModel> _seat;
    SeatController& _ctrl;
    /// Null while the seat is empty.
    Ref<HandView> _handView;

private:
    void addPlayer();
    void removePlayer();
    void removeHandView();
    void handleSetupMessage();
    void onDealAnimationEnd();
    void showInOutPanel();
    void showPlayerGlow();
    bool playerIsReady() const;

    const std::string _dir;
    bool _hasTurn = false;
    ListenerGroup _playerListeners;
};

} // namespace kestrova
