#include "host/dealer/Rehearsal.h"

#include "gameEngine/CanastaGameLogic.h"
#include "gameEngine/GameLogicFactory.h"
#include "gameEngine/GinGameLogic.h"
#include "gameEngine/Rummy51GameLogic.h"
#include "models/MidCardsModel.h"

#include <algorithm>

namespace kestrova::host {

using namespace Consts;

Rehearsal::Rehearsal(const Round& round) : _round(round) {
    const Round::Player& player = round.players.at(round.turn);
    _user->hand->cards = makeCards(player.hand);
    _user->setPoints(player.points);
    _user->setPickedUpCard(round.pickedUp ? round.taken : "");
    _user->sideStockTaken = player.sideStockTaken;
    _table->activePlayer = _user;
    _table->lastGinTurn = !round.knockCard.empty();
    for (const LaidMeld& meld : round.melds)
        _area->melds.push_back(meld.model());
    for (const LaidMeld& meld : round.knockMelds)
        _area->orignalGinMelds.push_back(meld.model());

    const auto midCards = make<MidCardsModel>(_table);
    midCards->setBurracoSideStock(static_cast<int>(round.sideStocks.size()));
    if (round.gameId == GAME_ID_OKLAHOMA)
        midCards->setKnockThreshold(GameLogic::getCardScore(CardModel{round.upCard}, false));
    _rules = makeGameLogic(round.gameId, {_table, _area, midCards, [seat = round.turn] { return seat; }});
    restoreRules();
}

void Rehearsal::restoreRules() {
    if (const auto gin = std::dynamic_pointer_cast<GinGameLogic>(_rules))
        gin->isGinWin = _round.finisher != 0 && _round.players.at(_round.finisher).deadwood == 0;
    if (const auto rummy = std::dynamic_pointer_cast<Rummy51GameLogic>(_rules))
        rummy->validateMinInitialMeldScore = hasOpened();
    if (const auto canasta = std::dynamic_pointer_cast<CanastaGameLogic>(_rules)) {
        canasta->validateMinInitialMeldScore = hasOpened();
        canasta->validatePickupSent = canasta->pickedUpCardUsed = _round.pickedUp && !_round.pickupOpen;
    }
}

bool Rehearsal::hasOpened() const {
    return std::ranges::count(_round.melds, _round.turn, &LaidMeld::owner) > 0;
}

bool Rehearsal::mayPickUp() const {
    return !_round.pile.empty() && _rules->validatePickup(makeCards(_round.pile)) == VALIDATION_SUCSSES;
}

bool Rehearsal::meld(const std::string& cards) {
    const int id = MeldModel::LAST_UNSTAGED_ID + 1 + static_cast<int>(_area->melds.size());
    const auto meld = make<MeldModel>(makeCards(cards), _round.turn, id, MELD_TYPE_RUN, false);
    const GameLogic::Result result = _rules->validateMeld(*meld);
    const bool asks = result == ERROR_MELD_SHOW_MELD_OPTIONS;
    if (asks) {
        meld->cards = _rules->meldOptions().front().cards;
        meld->meldType = _rules->meldOptions().front().type;
    } else if (!CanastaGameLogic::isAccepted(result)) {
        return false;
    }
    _plan.gestures.push_back({.command = CMD_MELD, .cards = cards, .asks = asks});
    for (const auto& card : meld->cards)
        _user->hand->removeCard(card->cardStr);
    stage(meld, result);
    followUp(result);
    return true;
}

void Rehearsal::stage(const Ref<MeldModel>& meld, GameLogic::Result result) {
    if (result != CANASTA_SAME_RANK_MELD && result != SEND_VALIDATE_PICKUP_AND_SAME_RANK)
        return _area->addMeld(meld);
    const auto target = static_cast<CanastaGameLogic&>(*_rules).findSameRankMeld(CanastaGameLogic::meldRank(*meld));
    for (const auto& card : meld->cards) {
        target->addCard(card->cardStr, DIR_ADD_RIGHT, false);
        if (!target->isStaged())
            _area->tempAdds.push_back({.id = target->meldID, .card = card->cardStr, .pos = DIR_ADD_RIGHT});
    }
}

bool Rehearsal::add(const std::string& card, int meldId) {
    MeldModel& meld = *_area->getMeldById(meldId);
    const Melds knockMelds = copyMelds(_area->orignalGinMelds);
    AddRecord record;
    const GameLogic::Result result = _rules->validateAdd(meld, makeCards(card), record);
    const bool asks = result == ERROR_MELD_SHOW_ADD_OPTIONS;
    if (asks) {
        record = {.id = meldId, .card = card, .pos = _rules->meldOptions().front().pos};
        meld.addCard(card, record.pos, false);
    }
    // A lay-off may fit the knocker's meld and no longer what others have made of it.
    if (record.card.empty() || (_round.isGin() && result != VALIDATION_SUCSSES)) {
        _area->orignalGinMelds = knockMelds;
        return false;
    }

    _plan.gestures.push_back({.command = CMD_ADD, .cards = card, .meldId = meldId, .asks = asks});
    _user->hand->removeCard(card);
    if (result == VALIDATION_SWITCH_SUCSSES)
        _user->hand->addCard(CardCode::JOKER);
    (record.pos.empty() ? _area->tempSwitches : _area->tempAdds).push_back(record);
    followUp(result);
    return true;
}

std::optional<std::string> Rehearsal::switchedRun(const std::string& card, int meldId) const {
    const Ref<MeldModel> copy = _area->getMeldById(meldId)->copy();
    AddRecord record;
    if (!_round.isBurraco() || _rules->validateAdd(*copy, makeCards(card), record) != VALIDATION_SWITCH_BURRACO_SUCSSES)
        return std::nullopt;
    return codesOf(copy->cards);
}

void Rehearsal::followUp(GameLogic::Result result) {
    if (hand().empty() && _round.isPileGame())
        close({.command = _round.isBurraco() ? CMD_MOVE_SIDE_STOCK : CMD_DONE});
    else if (result == SEND_CANASTA_VALIDATE_PICKUP || result == SEND_VALIDATE_PICKUP_AND_SAME_RANK)
        close({.command = CMD_VALIDATE_PICKUP});
}

bool Rehearsal::discard(const std::string& card) {
    const GameLogic::Result result = _rules->validateDiscard(makeCards(card));
    const bool asks = result == VALIDATION_SUCSSES_DISCARD_JOKER || result == VALIDATION_SUCSSES_DISCARD_WILDCARD;
    if (result != VALIDATION_SUCSSES && !asks)
        return false;
    _plan.gestures.push_back({.command = CMD_DISCARD, .cards = card, .asks = asks});
    close({.command = CMD_DISCARD, .cards = card});
    return true;
}

bool Rehearsal::knock(const std::string& card) {
    const auto gin = std::dynamic_pointer_cast<GinGameLogic>(_rules);
    if (!gin || gin->validateKnock(makeCards(card)) != VALIDATION_SUCSSES)
        return false;
    _plan.gestures.push_back({.command = CMD_KNOCK, .cards = card});
    close({.command = CMD_KNOCK, .cards = card});
    return true;
}

void Rehearsal::done() {
    _plan.gestures.push_back({.command = CMD_DONE});
    close({.command = CMD_DONE});
}

void Rehearsal::close(Move closing) {
    for (const AddRecord& record : _area->tempSwitches)
        _plan.moves.push_back({.command = CMD_SWITCH, .cards = record.card, .meldId = record.id});
    for (const AddRecord& record : _area->tempAdds)
        _plan.moves.push_back({.command = CMD_ADD, .cards = record.card, .meldId = record.id, .pos = record.pos});
    for (const auto& meld : _area->melds)
        if (meld->isStaged())
            _plan.moves.push_back({.command = CMD_MELD, .cards = codesOf(meld->cards), .meldType = meld->meldType});
    _plan.moves.push_back(std::move(closing));
}

} // namespace kestrova::host
