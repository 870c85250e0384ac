#include "host/dealer/Round.h"

#include "gameEngine/BurracoGameLogic.h"
#include "gameEngine/CanastaGameLogic.h"
#include "gameEngine/Rummy51GameLogic.h"
#include "models/MeldAreaModel.h"

#include <algorithm>

namespace kestrova::host {

using namespace Consts;

namespace {

constexpr int SIDE_STOCK_CARDS = 11;
/// The client goes on showing these after a reshuffle.
constexpr int PILE_CARDS_KEPT = 3;
constexpr int JOKER_PENALTY = 25;
/// For going out, for a red three and for each burraco or canasta.
constexpr int BONUS = 100;

void require(bool condition, const std::string& fault) {
    if (!condition)
        throw IllegalMove{fault};
}

std::string takeTop(std::string& cards, int count) {
    const std::size_t rest = cards.size() - static_cast<std::size_t>(count) * CardCode::LENGTH;
    std::string top = cards.substr(rest);
    cards.resize(rest);
    return top;
}

/// The position in the text of the first card with the code.
std::size_t find(std::string_view cards, std::string_view code) {
    for (std::size_t at = 0; at < cards.size(); at += CardCode::LENGTH)
        if (cards.substr(at, CardCode::LENGTH) == code)
            return at;
    return std::string::npos;
}

std::string shuffled(std::vector<std::string> cards, auto& random) {
    std::ranges::shuffle(cards, random);
    std::string deck;
    for (const std::string& card : cards)
        deck += card;
    return deck;
}

std::string shuffledDeck(int packs, int jokers, std::mt19937& random) {
    std::vector<std::string> cards(static_cast<std::size_t>(jokers), CardCode::JOKER);
    for (int pack = 0; pack < packs; ++pack)
        for (const char suit : {'C', 'D', 'H', 'S'})
            for (const char rank : CardCode::RANKS_IN_ORDER.substr(1))
                cards.push_back({rank, suit});
    return shuffled(std::move(cards), random);
}

} // namespace

Round::Round(int game, const std::vector<int>& seats, std::mt19937& random) : gameId(game) {
    for (const int seat : seats)
        players[seat] = {};
    const bool hasJokers = !isGin() && gameId != GAME_ID_RUMMY;
    stock = shuffledDeck(isGin() && seats.size() == 2 ? 1 : 2, hasJokers ? 4 : 0, random);
    _random.seed(random());
    deal();
    turn = players.begin()->first;
    phase = isGin() ? Phase::offer : Phase::take;
}

int Round::handSize() const {
    switch (gameId) {
    case GAME_ID_RUMMY51:
    case GAME_ID_RUMMY40: return 13;
    case GAME_ID_BURRACO: return 11;
    case GAME_ID_CANASTA: return 15;
    default: return 10;
    }
}

void Round::deal() {
    for (auto& [seat, player] : players) {
        player.dealt = takeTop(stock, handSize());
        receive(player, player.dealt);
        while (CardCode::count(player.hand) < handSize()) {
            const std::string card = takeTop(stock, 1);
            player.replacements += card;
            receive(player, card);
        }
    }
    if (isBurraco())
        sideStocks = {takeTop(stock, SIDE_STOCK_CARDS), takeTop(stock, SIDE_STOCK_CARDS)};
    do {
        upCard = takeTop(stock, 1);
        pile += upCard;
    } while (isCanasta() && (CardCode::isWild(upCard) || CardCode::isRedThree(upCard)));
}

void Round::receive(Player& player, std::string_view cards) const {
    for (const std::string& card : CardCode::split(cards))
        (isCanasta() && CardCode::isRedThree(card) ? player.redThrees : player.hand) += card;
}

std::vector<Echo> Round::play(int seat, Move move) {
    require(seat == turn, "it is not this seat's turn");
    Round next = *this;
    std::vector<Echo> echoes{{.seat = seat, .move = std::move(move)}};
    next.makeMove(echoes.front());
    next.replenish(seat, echoes);
    for (Echo& echo : echoes)
        echo.nextSeat = next.turn;
    *this = std::move(next);
    return echoes;
}

void Round::makeMove(Echo& echo) {
    Move& move = echo.move;
    const auto allow = [](bool allowed) { require(allowed, "the move is not open to the player now"); };
    const bool mayLay = phase == Phase::play || phase == Phase::answer;
    const bool isOneCard = move.cards.size() == CardCode::LENGTH;
    switch (move.command) {
    case CMD_PASS:
        allow(phase == Phase::offer);
        return passTurn(turn == players.rbegin()->first ? Phase::drawOnly : Phase::offer);
    case CMD_DRAW: allow(phase == Phase::take || phase == Phase::drawOnly); return draw(move);
    case CMD_PICKUP: allow(phase == Phase::take || phase == Phase::offer); return pickUp(move);
    case CMD_DISCARD: allow(phase == Phase::play && (isOneCard || pickupOpen)); return discard(move);
    case CMD_MELD:
        allow(mayLay && CardCode::count(move.cards) >= GameLogic::MIN_MELD_CARDS);
        giveUp(move.cards);
        move.meldId = static_cast<int>(melds.size()) + 1;
        return melds.push_back({turn, move.meldId, move.cards, move.meldType});
    case CMD_ADD: allow(mayLay && isOneCard); return add(move);
    case CMD_SWITCH: allow(phase == Phase::play && !move.cards.empty()); return switchJoker(move);
    case CMD_VALIDATE_PICKUP: allow(pickupOpen); return validatePickup(move);
    case CMD_MOVE_SIDE_STOCK:
        allow(phase == Phase::play && mover().hand.empty() && !mover().sideStockTaken && !sideStocks.empty());
        move = takeSideStock(mover());
        return;
    case CMD_KNOCK:
        allow(isGin() && phase == Phase::play && isOneCard);
        giveUp(move.cards);
        knockCard = move.cards;
        knockMelds = melds;
        finisher = turn;
        echo.deadwood = showHand();
        return;
    case CMD_DONE:
        allow(phase == Phase::answer || (isCanasta() && mover().hand.empty()));
        if (isCanasta()) {
            finisher = turn;
            return finish();
        }
        echo.deadwood = showHand();
        return;
    default: allow(false);
    }
}

void Round::draw(Move& move) {
    move.cards.clear();
    while (CardCode::count(taken) < (isCanasta() ? 2 : 1) && !stock.empty()) {
        const std::string card = takeTop(stock, 1);
        move.cards += card;
        receive(mover(), card);
        if (!isCanasta() || !CardCode::isRedThree(card))
            taken += card;
    }
    phase = Phase::play;
    if (taken.empty())
        finish();
}

void Round::pickUp(Move& move) {
    require(!move.cards.empty() && pile.ends_with(move.cards), "the pile does not end with " + move.cards);
    taken = isPileGame() ? pile : CardCode::last(pile);
    move.cards = taken;
    mover().hand += takeTop(pile, isBurraco() ? CardCode::count(pile) : 1);
    pickedUp = true;
    pickupOpen = isCanasta();
    phase = Phase::play;
}

void Round::discard(Move& move) {
    const bool undoesPickup = pickupOpen || (gameId == GAME_ID_RUMMY40 && pickedUp && move.cards == taken);
    require(!undoesPickup || move.cards == taken, "the pickup is neither validated nor given back");
    const std::string card = CardCode::last(move.cards);
    giveUp(card);
    pile += card;
    if (!undoesPickup)
        return passTurn(Phase::take);
    taken.clear();
    pickedUp = pickupOpen = false;
    phase = Phase::take;
}

void Round::add(const Move& move) {
    LaidMeld& meld = meldById(move.meldId);
    giveUp(move.cards);
    if (isBurraco() && meld.type == MELD_TYPE_RUN)
        return placeInBurracoRun(meld, move.cards);
    meld.cards.insert(move.pos == DIR_ADD_LEFT ? 0 : meld.cards.size(), move.cards);
}

void Round::switchJoker(Move& move) {
    LaidMeld& meld = meldById(move.meldId);
    giveUp(move.cards);
    if (isBurraco())
        return placeInBurracoRun(meld, move.cards);

    const Ref<MeldModel> model = meld.model();
    if (model->isSet()) {
        // The player names the card laid last first; the others lay them as the echo names them.
        const std::string earlier = takeTop(move.cards, 1);
        move.cards.insert(0, earlier);
        model->removeCard(CardCode::JOKER, DIR_ADD_RIGHT);
    }
    for (int place = 0; model->isRun() && place < model->size(); ++place) {
        if (model->cards[place]->isJoker() &&
            move.cards.starts_with(Rummy51GameLogic::getRepresentedJoker(*model, place))) {
            model->switchCard(move.cards, place, false);
            break;
        }
    }
    require(codesOf(model->cards) != meld.cards, "no joker stands for " + move.cards);
    meld.cards = codesOf(model->cards) + (model->isSet() ? move.cards : "");
    mover().hand += CardCode::JOKER;
}

void Round::placeInBurracoRun(LaidMeld& meld, const std::string& card) {
    const Ref<MeldModel> model = meld.model();
    AddRecord placed;
    BurracoGameLogic{{.meldArea = make<MeldAreaModel>()}}.placeCard(*model, CardModel{card}, placed);
    require(!placed.card.empty(), card + " does not fit " + meld.cards);
    meld.cards = codesOf(model->cards);
}

void Round::validatePickup(Move& move) {
    move.cards = std::exchange(pile, {});
    receive(mover(), move.cards);
    pickupOpen = false;
}

Move Round::takeSideStock(Player& player) {
    player.hand = sideStocks.back();
    player.sideStockTaken = true;
    sideStocks.pop_back();
    return {.command = CMD_MOVE_SIDE_STOCK, .cards = player.hand};
}

int Round::showHand() {
    const int deadwood = score(turn);
    mover().deadwood = deadwood;
    passTurn(Phase::answer);
    if (turn == finisher)
        finish();
    return deadwood;
}

void Round::passTurn(Phase next) {
    const auto following = players.upper_bound(turn);
    turn = (following == players.end() ? players.begin() : following)->first;
    phase = next;
    taken.clear();
    pickedUp = false;
    _stockIsFresh = false;
}

void Round::finish() {
    turn = 0;
    phase = Phase::over;
}

void Round::replenish(int seat, std::vector<Echo>& echoes) {
    if (phase != Phase::take)
        return;
    if (Player& player = players.at(seat); player.hand.empty()) {
        if (sideStocks.empty() || player.sideStockTaken) {
            finisher = seat;
            return finish();
        }
        echoes.push_back({.seat = seat, .move = takeSideStock(player)});
    }
    if (!stock.empty())
        return;
    if (!isGin() && !isPileGame() && !reshuffled && CardCode::count(pile) > PILE_CARDS_KEPT)
        return reshuffle();
    if (sideStocks.empty())
        return finish();
    stock = sideStocks.back();
    sideStocks.pop_back();
    echoes.push_back({.move = {.command = CMD_MOVE_SIDE_STOCK}});
}

void Round::reshuffle() {
    std::string kept = takeTop(pile, PILE_CARDS_KEPT);
    stock = shuffled(CardCode::split(std::exchange(pile, std::move(kept))), _random);
    reshuffled = _stockIsFresh = true;
}

LaidMeld& Round::meldById(int id) {
    const auto meld = std::ranges::find(melds, id, &LaidMeld::id);
    require(meld != melds.end(), "there is no meld " + std::to_string(id));
    return *meld;
}

void Round::giveUp(std::string_view cards) {
    require(cards.size() % CardCode::LENGTH == 0, "half a card is named");
    for (const std::string& card : CardCode::split(cards)) {
        const std::size_t at = find(mover().hand, card);
        require(at != std::string::npos, "the player does not hold " + card);
        mover().hand.erase(at, CardCode::LENGTH);
    }
}

Move Round::forcedMove() const {
    const std::string& hand = players.at(turn).hand;
    switch (phase) {
    case Phase::offer: return {.command = CMD_PASS};
    case Phase::answer: return {.command = CMD_DONE};
    case Phase::play:
        // The melds were made, and the command that should have closed them was refused.
        if (pickupOpen && find(hand, CardCode::last(taken)) == std::string::npos)
            return {.command = CMD_VALIDATE_PICKUP};
        if (hand.empty())
            return {.command = isBurraco() ? CMD_MOVE_SIDE_STOCK : CMD_DONE};
        return {.command = CMD_DISCARD, .cards = pickupOpen ? taken : CardCode::last(hand)};
    default: return {.command = CMD_DRAW};
    }
}

int Round::score(int seat) const {
    const Player& player = players.at(seat);
    const Cards hand = makeCards(player.hand);
    int score = 0;
    if (!isPileGame()) {
        for (const auto& card : hand)
            score += card->isJoker() ? JOKER_PENALTY : GameLogic::getCardScore(*card, !isGin());
        return score;
    }
    for (const LaidMeld& meld : melds)
        if (meld.owner == seat)
            score += CanastaGameLogic::calculateMeldValue(makeCards(meld.cards)) +
                     (CardCode::count(meld.cards) >= GameLogic::LONG_MELD_CARDS ? BONUS : 0);
    const int bonuses = CardCode::count(player.redThrees) + (seat == finisher ? 1 : 0);
    return score + bonuses * BONUS - CanastaGameLogic::calculateMeldValue(hand);
}

} // namespace kestrova::host
