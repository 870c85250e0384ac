/*
 * Turns the user's moves into "BA" messages, after the rules have judged a pickup, a discard or a
 * knock. Two flags pace the turn: `_openingSent` lets a single opening move out, and `_turnHeld`
 * is set by every closing command; `releaseTurn` clears both. Staged switches, adds and melds wait
 * in the meld area's model until a closing command sends them ahead of itself. One button serves
 * both for picking up and for discarding, and whether the user has drawn decides which of the two
 * a press means.
 */
#include "controllers/MidCardsController.h"

#include "controllers/ComController.h"
#include "controllers/DragAndDropTableController.h"
#include "controllers/MeldAreaController.h"
#include "controllers/SoundController.h"
#include "controllers/TableController.h"
#include "controllers/TableRules.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "gameEngine/GinGameLogic.h"
#include "models/ActivePlayerModel.h"
#include "models/MidCardsModel.h"
#include "models/TableModel.h"
#include "platform/display/Button.h"
#include "views/midCards/MidCardsGinView.h"
#include "views/table/SeatBottomView.h"
#include "views/windows/MessageDialogWindow.h"

namespace kestrova {

using namespace Consts;

namespace {

constexpr int GIN_KNOCK_THRESHOLD = 10;

void play(const char* effect) {
    Manager::C().soundController->playFx(effect);
}

void enable(Button& button, bool enabled) {
    button.setEnabled(enabled);
    button.mouseEnabled = enabled;
}

bool userHasDrawn() {
    return Manager::M().activePlayerModel->drawOrPickupInitiated();
}

Cards selectedCards() {
    return Manager::C().tableController->selectedCards();
}

} // namespace

void MidCardsController::addCardsToDiscard(std::string_view cards) {
    for (const std::string& card : CardCode::split(cards))
        model->addCardToDiscard(card);
}

void MidCardsController::setKnockThreshold(std::string_view cards) {
    // Gin has a fixed threshold and ignores the cards. Oklahoma scores the first card code, even
    // when several are passed. Other games leave the model's threshold untouched.
    const int gameId = Manager::M().tableModel->gameId;
    if (gameId == GAME_ID_GIN)
        model->setKnockThreshold(GIN_KNOCK_THRESHOLD);
    else if (gameId == GAME_ID_OKLAHOMA)
        model->setKnockThreshold(GameLogic::getCardScore(CardModel{cards.substr(0, CardCode::LENGTH)}, false));
}

// Mirrors `canPickup`: both need the same button enabled, but `userHasDrawn` must be true here and
// false there, so at most one of them holds at a time.
bool MidCardsController::canDiscard() const {
    return discardButtonEnabled() && userHasDrawn() && !_turnHeld;
}

bool MidCardsController::canDraw() const {
    const auto shown = view.lock();
    return shown && shown->stoke_btn->enabled() && !_openingSent;
}

bool MidCardsController::canPickup() const {
    return discardButtonEnabled() && !userHasDrawn() && !_openingSent;
}

void MidCardsController::drawCard() {
    // Tested before the button is touched, so a second tap while an opening move is out has no
    // effect at all.
    if (_openingSent)
        return;
    play("MidCards");
    if (const auto shown = view.lock())
        enable(*shown->stoke_btn, false);
    sendOpening(CMD_DRAW);
}

bool MidCardsController::pickupOrDiscard() {
    if (!userHasDrawn())
        return pickup();
    return !_turnHeld && discard();
}

bool MidCardsController::pickup() {
    if (_openingSent)
        return false;
    enableDiscardButton(false);
    play("MidCards");
    const Cards& pile = model->discardPileArray;
    if (pile.empty())
        return false;

    const GameLogic::Result result = TableRules::current().validatePickup(pile);
    // Burraco names the whole pile and the other games just its last card: for a pile of four, the
    // command carries four codes in Burraco and one elsewhere.
    if (result == VALIDATION_SUCSSES)
        sendOpening(CMD_PICKUP,
                    {Manager::M().tableModel->gameId == GAME_ID_BURRACO ? codesOf(pile) : pile.back()->cardStr});
    else if (result == ERROR_PICKUP_BLOCKED)
        TableRules::showRefusal(result);
    return result == VALIDATION_SUCSSES;
}

// True also when a question has merely been opened, before anything is sent. The button stays
// disabled while the question is up, so the same discard cannot be started twice; a refusal
// enables it again.
bool MidCardsController::discard() {
    enableDiscardButton(false);
    play("Discard");
    switch (const GameLogic::Result result = TableRules::current().validateDiscard(selectedCards())) {
    case VALIDATION_SUCSSES: sendDiscardCommand(); return true;
    case VALIDATION_SUCSSES_DISCARD_JOKER: askBeforeDiscard("jokerDiscardMessage_txt"); return true;
    case VALIDATION_SUCSSES_DISCARD_WILDCARD: askBeforeDiscard("specialDiscardMessage_txt"); return true;
    default:
        TableRules::showRefusal(result);
        enableDiscardButton(true);
        return false;
    }
}

void MidCardsController::askBeforeDiscard(const char* question) {
    const Callback confirm = [this] { sendDiscardCommand(); };
    const Callback cancel = [this] { enableDiscardButton(true); };
    const auto window =
        Window::open<MessageDialogWindow>(MESSAGE_WINDOW_TYPE_ALERT, question, TextParams{}, confirm, cancel);
    // The window's cross has to count as a cancel too, otherwise the discard button would stay
    // disabled after the question is gone.
    window->onCross = cancel;
    _question = window;
}

bool MidCardsController::knock() {
    const auto ginView = std::dynamic_pointer_cast<MidCardsGinView>(view.lock());
    const auto* gin = TableRules::as<GinGameLogic>();
    if (!ginView || !gin || _turnHeld)
        return false;
    play("Discard");
    const Cards selected = selectedCards();
    // A nonzero result is the reason for the refusal and zero means the knock is accepted. Past
    // this point the selection must hold a card, since its first one is sent with the command.
    if (const GameLogic::Result refusal = gin->validateKnock(selected)) {
        TableRules::showRefusal(refusal);
        return false;
    }

    enable(*ginView->knock_btn, false);
    // The melds have to leave before `sendClosing`, which holds the turn: `sendMelds` returns at
    // once in a held turn, so the other order would send the knock without them.
    sendMelds();
    sendClosing(CMD_KNOCK, {selected.front()->cardStr});
    return true;
}

void MidCardsController::sendDiscardCommand() {
    // The selection is read again because a question may have been open since the rules accepted
    // it. If it has become empty, nothing is sent and the button is enabled for another try.
    const Cards selected = selectedCards();
    if (selected.empty())
        return enableDiscardButton(true);
    sendSwitches();
    sendAdds();
    sendMelds();
    sendClosing(CMD_DISCARD, {selected.front()->cardStr});
}

void MidCardsController::sendDoneCommand() {
    sendAdds();
    sendMelds();
    sendClosing(CMD_DONE);
}

void MidCardsController::sendBurracoGetSideStockCommand() {
    sendSwitches();
    sendAdds();
    sendMelds();
    sendClosing(CMD_MOVE_SIDE_STOCK);
}

void MidCardsController::sendCanastaValidatePickupCommand() {
    sendAdds();
    sendMelds();
    sendClosing(CMD_VALIDATE_PICKUP);
}

void MidCardsController::sendSwitches() const {
    // Marking a record as sent while testing it keeps several commands of one turn from repeating
    // it. If two adds went out with a pickup validation and a third is staged later, the discard
    // sends just the third. The records stay in the list, and an undo removes the unsent ones
    // alone.
    for (AddRecord& record : Manager::M().meldAraeModel->tempSwitches)
        if (!std::exchange(record.sent, true))
            sendMove(CMD_SWITCH, {record.card, record.id});
}

void MidCardsController::sendAdds() const {
    for (AddRecord& record : Manager::M().meldAraeModel->tempAdds)
        if (!std::exchange(record.sent, true))
            sendMove(CMD_ADD, {record.card, record.id, record.pos});
}

void MidCardsController::sendMelds() const {
    // Nothing is staged in a held turn, so whatever is staged has gone with the command that held it.
    if (_turnHeld)
        return;
    for (const auto& meld : Manager::M().meldAraeModel->melds)
        if (meld->isStaged())
            sendMove(CMD_MELD, {codesOf(meld->cards), meld->meldType});
}

void MidCardsController::sendClosing(int command, std::initializer_list<Field> arguments) {
    // The hold is set before the command goes out, so no move can be staged or undone between the
    // two.
    holdTurn();
    sendMove(command, arguments);
}

void MidCardsController::sendMove(int command, std::initializer_list<Field> arguments) {
    Row params{Manager::M().tableModel->tableId, command};
    for (const Field& argument : arguments)
        params.add(argument);
    Manager::C().tableComController->send("BA", std::move(params));
}

bool MidCardsController::sendOpening(int command, std::initializer_list<Field> arguments) {
    if (std::exchange(_openingSent, true))
        return false;
    sendMove(command, arguments);
    return true;
}

void MidCardsController::holdTurn() {
    _turnHeld = true;
    if (const auto seat = Manager::C().tableController->ownSeatView())
        seat->hideUndoBtn();
}

void MidCardsController::abandonMove() {
    Manager::C().dragAndDropTableController->clear();
    Manager::C().meldAreaController->closeMeldOptions();
    if (const auto question = _question.lock())
        question->closeWindow();
}

bool MidCardsController::discardButtonEnabled() const {
    // Without a view the button counts as disabled, which makes `canDiscard` and `canPickup`
    // false.
    const auto shown = view.lock();
    return shown && shown->discard_btn->enabled();
}

void MidCardsController::enableDiscardButton(bool enabled) const {
    if (const auto shown = view.lock())
        enable(*shown->discard_btn, enabled);
}

} // namespace kestrova
