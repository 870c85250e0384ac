/*
 * Keeps one seat's display in step with its seat model, its player and the dispatcher's messages.
 * Subscriptions come in two groups: listeners lasts as long as the view, while _playerListeners
 * belongs to the player who sits here and is rebuilt on each arrival. An arrival replaces the hand
 * view, a departure removes it along with the traces of the round, and both end in updateGui. The
 * turn is set from outside through startTurn and endTurn, and the glow follows from it.
 */
#include "views/table/SeatView.h"

#include "controllers/SeatController.h"
#include "controllers/SoundController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/TableModel.h"
#include "platform/display/Clip.h"
#include "views/components/CardView.h"
#include "views/table/OpponentHandview.h"

namespace kestrova {
namespace {

constexpr double RED_THREE_STEP = 72;
// The places run from 0 to 3, and the bottom seat fills them from 3 down.
constexpr int LAST_RED_THREE = 3;

} // namespace

// Members are built in the order of their declaration: mc comes before the parts that look up
// their clips in it, and seat is moved from only after the data panel and the avatar box have used
// it.
SeatView::SeatView(Ref<SeatModel> seat, SeatController& controller, std::string_view dir, Ref<Clip> clip)
    : ViewBase(seat), mc(std::move(clip)),
      dataPanel(make<DataPanelView>(mc->clip("playerDataPanel"), seat, *controller.dataPanelCtrl)),
      avatarBox(mc->clip("avatarBox"), seat, *controller.avatarBoxCtrl),
      canastaRedThree(mc->clip("redThreePlaceHolder")), _seat(std::move(seat)), _ctrl(controller), _dir(dir) {
    EventDispatcher& bus = Manager::dispatcher();
    listeners.add({this, &SeatView::handleSetupMessage}, bus, "B2");
    listeners.add({this, &SeatView::addPlayer}, bus, Consts::REASSIGN_SEAT_PLAYER);
    listeners.add({this, &SeatView::updateGui}, bus, Consts::END_HIGH_CARD_ANIM);
    listeners.add({this, &SeatView::onDealAnimationEnd}, bus, Consts::END_DEAL_ANIM);
    listeners.add({this, &SeatView::addPlayer}, *_seat, Consts::ADD_PLAYER_TO_SEAT);
    listeners.add({this, &SeatView::removePlayer}, *_seat, Consts::REMOVE_PLAYER_FROM_SEAT);
}

void SeatView::onCreated() {
    _ctrl.view = ref<SeatView>();
}

void SeatView::removeListeners() {
    listeners.remove();
    _playerListeners.remove();
}

void SeatView::onRemoved() {
    removeListeners();
    ViewBase::onRemoved();
}

void SeatView::addPlayer() {
    const Ref<PlayerModel>& player = _seat->player();
    if (!player)
        return;
    // This can run again for the same player, on setup or reassignment; without the removal each
    // change would then be handled twice.
    _playerListeners.remove();
    for (const char* change :
         {Consts::PLAYER_POINTS_CHANGED, Consts::UPDATE_PLAYER_RANK, Consts::PLAYER_NUM_CARDS_UPDATE})
        _playerListeners.add({dataPanel.get(), &DataPanelView::show}, *player, change);
    _playerListeners.add({this, &SeatView::playerStatusChanged}, *player, Consts::PLAYER_STATUS_CHANGED);
    _playerListeners.add({&avatarBox, &AvatarBoxView::addPlayerGift}, *player, Consts::UPDATE_PLAYER_GIFT);
    removeHandView();
    addHandView();
    updateGui();
}

void SeatView::removePlayer() {
    _playerListeners.remove();
    removeHandView();
    // Ends the turn through the virtual endTurn, so the bottom seat also hides its turn buttons.
    clearRound();
    updateGui();
}

void SeatView::addHandView() {
    _handView = add<OpponentHandview>(_seat);
}

void SeatView::removeHandView() {
    // The member is emptied before the hand leaves its parent, and an empty seat passes through
    // without effect.
    if (const Ref<HandView> hand = std::exchange(_handView, nullptr))
        hand->removeFromParent();
}

void SeatView::handleSetupMessage() {
    // Answers only the first setup message. A second one would lay the same red threes again
    // beside those already there.
    listeners.remove({.type = "B2"});
    if (const Ref<PlayerModel>& player = _seat->player()) {
        addPlayer();
        // addPlayer has just made the hand view, so it is not null here.
        _handView->showHand();
        for (const std::string& redThree : CardCode::split(player->redThree))
            addRedThree(redThree);
    }
    showPlayerGlow();
}

void SeatView::updateGui() {
    dataPanel->show();
    avatarBox.show();
    showPlayerGlow();
    showInOutPanel();
}

bool SeatView::wasDealt() const {
    return _seat->player() && _seat->player()->numberOfCards() > 0;
}

void SeatView::onDealAnimationEnd() {
    if (!_handView || !wasDealt())
        return;
    // The cards of the deal animation lie in a shared layer under the seat's direction as their
    // name. They go before the real hand is shown.
    if (const Ref<DisplayObject> dealtCards = Manager::V().animLayer->find(_dir))
        dealtCards->removeFromParent();
    _handView->showHand();
    if (Manager::M().tableModel->gameId == Consts::GAME_ID_CANASTA)
        _handView->scheduleRedThreeReplacment();
}

void SeatView::playerStatusChanged() {
    showInOutPanel();
    showPlayerGlow();
}

bool SeatView::playerIsReady() const {
    return _seat->player() && _seat->player()->status() == Consts::PLAYER_STATUS_NEXT;
}

// The sound plays on each call that finds the player ready, whether it comes from a status change
// or from updateGui.
void SeatView::showInOutPanel() {
    if (playerIsReady())
        Manager::C().soundController->playFx("In");
}

void SeatView::showPlayerGlow() {
    const std::string& state = Manager::M().tableModel->tableState();
    // Between rounds the glow marks the players who are ready; during a round it marks only the
    // turn.
    const bool betweenRounds = state == Consts::STATE_WAITING || state == Consts::STATE_COUNTDOWN;
    mc->child("playerGlow_mc")->setVisible(_hasTurn || (betweenRounds && playerIsReady()));
}

void SeatView::startTurn() {
    // An empty seat does not take the turn, even when it is told to start one.
    _hasTurn = _seat->player() != nullptr;
    avatarBox.startTurn();
    showPlayerGlow();
}

void SeatView::endTurn() {
    _hasTurn = false;
    avatarBox.endTurn();
    showPlayerGlow();
}

// The number of cards already laid gives the next place. The bottom seat goes from right to left,
// x = 216, 144, 72, 0; the others go 0, 72, 144, 216.
void SeatView::addRedThree(std::string_view cardStr) {
    const int laid = canastaRedThree->numChildren();
    const bool leftwards = _dir == Consts::DIR_BOTTOM;
    const auto card = make<CardView>(cardStr, Consts::MID_CARD_TYPE);
    card->setX((leftwards ? LAST_RED_THREE - laid : laid) * RED_THREE_STEP);
    // Each card lies on the one to its left, so that every index shows.
    canastaRedThree->addChildAt(card, leftwards ? 0 : laid);
}

void SeatView::clearRound() {
    endTurn();
    canastaRedThree->removeChildren();
}

} // namespace kestrova
