/*
 * Builds the lobby out of one clip and hands its areas to helpers for the side bar, the freeroll
 * meter, the countdown and the strip of rooms. onCreated puts them together and, through layOut,
 * makes the strip, so it has to run before addRooms or a removal from the screen. Coming on the
 * screen shows the header, refreshes the freeroll panel and waits for the server's time; leaving
 * hides the header and pulls the strip back between its borders. Seat searches from the tutorial
 * and the freeroll button go straight to the controller.
 */
#include "views/lobby/LobbyView.h"

#include "controllers/LobbyController.h"
#include "controllers/promotion/FunnelLobbyBannerView.h"
#include "controllers/promotion/LobbyBannerView.h"
#include "core/Manager.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/ActivePlayerModel.h"
#include "models/AssetsModel.h"
#include "models/LobbyModel.h"
#include "platform/display/Button.h"
#include "platform/input/PointerEvent.h"
#include "views/Labels.h"
#include "views/Screen.h"
#include "views/lobby/BonusCountdown.h"
#include "views/lobby/FreerollPanel.h"
#include "views/lobby/GamesSideBar.h"
#include "views/lobby/HeaderView.h"
#include "views/lobby/RingBuyInView.h"
#include "views/lobby/RoomStrip.h"

namespace kestrova {
namespace {

// From the screen's edges to the borders of the strip of rooms.
constexpr double STRIP_LEFT_MARGIN = 120;
constexpr double STRIP_RIGHT_MARGIN = 100;

constexpr int TRAINER_STAKE = 200;
constexpr char FREEROLL_CATEGORY[] = "J";

} // namespace

LobbyView::LobbyView(Ref<LobbyModel> model, LobbyController& controller)
    : ViewBase(model), _model(std::move(model)), _controller(controller) {}

LobbyView::~LobbyView() = default;

void LobbyView::onCreated() {
    ViewBase::onCreated();
    _controller.view = ref<LobbyView>();
    _mc = AssetsModel::LobbyView_mc.create();
    addChild(_mc);
    lobbyBanner = make<LobbyBannerView>();
    // The side bar's shade covers it too.
    _mc->addChildAt(lobbyBanner, _mc->getChildIndex(*_mc->child("modal_btn")));
    funnelLobbyBanner = add<FunnelLobbyBannerView>();
    Labels::bind(*_mc, {{"quickPlay_lbl"},
                        {"quickPlayShadow_lbl", "quickPlay_lbl"},
                        {"nextBonus_lbl"},
                        {"freerollMeter_lbl"},
                        {"gameType_lbl"},
                        {"playFreeroll_lbl"},
                        {"playFreerollShadow_lbl", "playFreeroll_lbl"}});

    _sideBar = std::make_unique<GamesSideBar>(*_mc, *_model);
    _freeroll = std::make_unique<FreerollPanel>(_mc, *Manager::M().activePlayerModel);
    _countdown = std::make_unique<BonusCountdown>(_mc->label("nextBonusTimer_txt"));
    layOut();
    listeners.add({this, &LobbyView::showQuickPlay}, *_mc->button("quickPlay_btn"), PointerEvent::CLICK);
    listeners.add({this, &LobbyView::playFreeroll}, *_mc->button("freerollPlay_btn"), PointerEvent::CLICK);
}

void LobbyView::addRooms() {
    _rooms->showRooms(*_model);
}

void LobbyView::sendFindSeatFromTutorial(bool newUser) {
    // A new user is sent to trainer mode at a stake of 200, and a returning one to practice mode
    // at the first valid ring stake.
    _controller.findSeat({.type = newUser ? Consts::FIND_SEAT_TRAINER_MODE : Consts::FIND_SEAT_PRACTICE_MODE,
                          .gameType = Consts::GAME_TYPE_RING,
                          .stake = newUser ? TRAINER_STAKE : Consts::VALID_RINGS_STAKES.front()});
}

void LobbyView::removeRingBuyInWindow() {
    // The window exists only after the first quick play, hence the check. _quickPlay keeps its
    // reference, so the window may ask for its own removal from inside one of its handlers.
    if (_quickPlay)
        _quickPlay->removeFromParent();
}

void LobbyView::closeGameTypeMenu() {
    _sideBar->close();
}

void LobbyView::onAdded() {
    ViewBase::onAdded();
    HeaderView& header = *Manager::V().headerView;
    header.setVisible(true);
    header.switchHeaderMode(Consts::LOBBY_HEADER_MODE);
    listeners.add({this, &LobbyView::setDailyBonusCounter}, *_model, Consts::UPDATE_SERVER_TIME);
    _freeroll->update();
}

void LobbyView::onRemoved() {
    Manager::V().headerView->setVisible(false);
    _rooms->pullWithinBorders();
    ViewBase::onRemoved();
}

void LobbyView::layOut() {
    Screen::place(*_mc);
    Screen::span(*_mc->child("bottomBar_mc"));
    Screen::span(*_mc->child("modal_btn"));
    // Positions in the clip count from the middle of the screen. With a width of 1000 the edge is
    // 500, and the strip runs from -500 + 120 = -380 to 500 - 100 = 400.
    const double edge = Screen::width() / 2;
    _mc->child("gamesSideBar_mc")->setX(-edge);
    _rooms = std::make_unique<RoomStrip>(_mc->clip("roomsLayer"), _controller, -edge + STRIP_LEFT_MARGIN,
                                         edge - STRIP_RIGHT_MARGIN);
}

/// Only the first time that the server tells after the lobby has come on the screen counts.
void LobbyView::setDailyBonusCounter() {
    // The removal names only the event type, so the button listeners in the same group stay.
    // onAdded adds this one anew.
    listeners.remove({.type = Consts::UPDATE_SERVER_TIME});
    _countdown->start(_model->serverTime());
}

void LobbyView::showQuickPlay() {
    closeGameTypeMenu();
    // Made at the first tap and then reused, so the window opens again at the stake that was last
    // chosen.
    if (!_quickPlay)
        _quickPlay = make<RingBuyInView>(_model);
    addChild(_quickPlay);
}

void LobbyView::playFreeroll() {
    // The side bar has to switch the game first, because the request below names no game of its
    // own.
    _sideBar->choose(Consts::GAME_ID_RUMMY51);
    _controller.findSeat({.type = Consts::FIND_SEAT_PRACTICE_MODE,
                          .gameType = Consts::GAME_TYPE_PROMOTION,
                          .category = FREEROLL_CATEGORY});
}

} // namespace kestrova
