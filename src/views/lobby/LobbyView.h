#pragma once

#include "common/views/ViewBase.h"

namespace kestrova {

class BonusCountdown;
class FreerollPanel;
class FunnelLobbyBannerView;
class GamesSideBar;
class LobbyBannerView;
class LobbyController;
class LobbyModel;
class RingBuyInView;
class RoomStrip;

/// The lobby screen: the rooms, the choice of game, quick play, the freeroll meter and the time to the next bonus.
class LobbyView final : public ViewBase {
public:
    LobbyView(Ref<LobbyModel> model, LobbyController& controller);
    ~LobbyView() override;
    void onCreated() override;

    /// Replaces the covers by those of the model's rooms.
    void addRooms();
    void sendFindSeatFromTutorial(bool newUser);
    void removeRingBuyInWindow();
    /// Closes the side bar if it is open.
    void closeGameTypeMenu();

    Ref<LobbyBannerView> lobbyBanner;
    Ref<FunnelLobbyBannerView> funnelLobbyBanner;

protected:
    void onAdded() override;
    void onRemoved() override;

private:
    void layOut();
    void setDailyBonusCounter();
    void showQuickPlay();
    void playFreeroll();

    const Ref<LobbyModel> _model;
    LobbyController& _controller;
    Ref<Clip> _mc;
    std::unique_ptr<RoomStrip> _rooms;
    std::unique_ptr<GamesSideBar> _sideBar;
    std::unique_ptr<FreerollPanel> _freeroll;
    std::unique_ptr<BonusCountdown> _countdown;
    Ref<RingBuyInView> _quickPlay;
};

} // namespace kestrova
