#include "host/dealer/Strategy.h"

#include "gameEngine/CanastaGameLogic.h"

#include <algorithm>
#include <set>

namespace kestrova::host {

using namespace Consts;

namespace {

constexpr int HIGH_ACE = 14;

bool isWild(const Round& round, const CardModel& card) {
    return round.isPileGame() ? card.isWild() : card.isJoker();
}

/// Cards that may make a meld. The rules decide.
struct Candidate {
    std::string cards;
    bool hasWild = false;
};

void findSets(const Round& round, const Cards& naturals, const std::string& wild, std::vector<Candidate>& found) {
    std::map<char, std::string> byRank;
    for (const auto& card : naturals)
        if (std::string& set = byRank[card->rank]; round.isPileGame() || set.find(card->suit) == std::string::npos)
            set += card->cardStr;
    for (const auto& [rank, set] : byRank) {
        found.push_back({set});
        if (!wild.empty())
            found.push_back({set + wild, true});
    }
}

void findRuns(const Cards& naturals, const std::string& wild, std::vector<Candidate>& found) {
    for (const char suit : {'C', 'D', 'H', 'S'}) {
        for (int low = 1; low < HIGH_ACE; ++low) {
            Candidate run;
            for (int value = low; value <= HIGH_ACE && value - low < GameLogic::MAX_MELD_CARDS; ++value) {
                const std::string code = GameLogic::getCardRankByValue(value) + suit;
                const bool isHeld = findCard(naturals, code) != naturals.end();
                if (!isHeld && (wild.empty() || std::exchange(run.hasWild, true)))
                    break;
                run.cards += isHeld ? code : wild;
                found.push_back(run);
            }
        }
    }
}

/// The most promising first: with the card that must be used, without a wild card, long.
std::vector<Candidate> findMelds(const Round& round, const Cards& hand) {
    Cards naturals;
    std::string wild;
    for (const auto& card : hand) {
        if (isWild(round, *card))
            wild = card->cardStr;
        else
            naturals.push_back(card);
    }

    std::vector<Candidate> found;
    findSets(round, naturals, wild, found);
    if (!round.isCanasta())
        findRuns(naturals, wild, found);
    std::erase_if(found, [](const Candidate& meld) { return CardCode::count(meld.cards) < GameLogic::MIN_MELD_CARDS; });
    const std::string required = round.gameId == GAME_ID_RUMMY40 && round.pickedUp ? round.taken : "";
    std::ranges::stable_sort(found, {}, [&](const Candidate& meld) {
        return std::tuple{meld.cards.find(required) == std::string::npos, meld.hasWild, -CardCode::count(meld.cards)};
    });
    return found;
}

/// How far a player goes in laying cards out.
struct Restraint {
    int cardsToKeep = 0;
    /// A joker that is won has to be placed, which may prove impossible.
    bool leavesJokers = false;
};

/// Lays out whatever the rules accept.
class Greed {
public:
    Greed(const Round& round, Rehearsal& turn, Restraint restraint)
        : _round(round), _turn(turn), _restraint(restraint) {}

    void layAll() {
        while (!_turn.isClosed() && (meld(false) || add(false) || layWildCard())) {
        }
    }

private:
    /// Long melds are what counts in the pile games, so wild cards go there once a player has opened.
    bool layWildCard() {
        if (_round.isPileGame() && _turn.hasOpened() && !_round.pickupOpen)
            return add(true) || (_round.isBurraco() && meld(true));
        return meld(true) || add(true);
    }

    bool canSpare(int cards) const { return static_cast<int>(_turn.hand().size()) - cards >= _restraint.cardsToKeep; }

    bool meld(bool withWild) {
        return std::ranges::any_of(findMelds(_round, _turn.hand()), [&](const Candidate& meld) {
            return meld.hasWild == withWild && canSpare(CardCode::count(meld.cards)) && _turn.meld(meld.cards);
        });
    }

    bool add(bool wild) {
        if (!canSpare(1))
            return false;
        std::vector<LaidMeld> targets = _round.melds;
        // The meld that is nearest to being long comes first.
        std::ranges::stable_sort(targets, {}, [](const LaidMeld& meld) {
            const int size = CardCode::count(meld.cards);
            return size < GameLogic::LONG_MELD_CARDS ? -size : 0;
        });
        for (const LaidMeld& target : targets)
            for (const auto& card : Cards{_turn.hand()})
                if (isWild(_round, *card) == wild && mayAdd(*card, target) && _turn.add(card->cardStr, target.id)) {
                    _touched.insert(target.id);
                    return true;
                }
        return false;
    }

    bool mayAdd(const CardModel& card, const LaidMeld& target) const {
        if (_round.isPileGame())
            return mayAddInPileGame(card, target);
        if (!_turn.hasOpened() && !_round.isGin())
            return false;
        if (target.cards.find(CardCode::JOKER) == std::string::npos)
            return true;
        // The joker of a set takes both missing cards, so one alone waits for the other while there is time.
        const bool waits = target.type == MELD_TYPE_SET && !_touched.contains(target.id) && _turn.hand().size() > 3 &&
                           std::ranges::count(_turn.hand(), card.rank, &CardModel::rank) < 2;
        return !_restraint.leavesJokers && !waits;
    }

    bool mayAddInPileGame(const CardModel& card, const LaidMeld& target) const {
        if (target.owner != _round.turn)
            return false;
        // Switches are sent before adds, so a Burraco run whose wild card may move takes such a card first or not at
        // all. Nor is a wild card switched to below a three, where only its owner's client would show it.
        const auto switched = _turn.switchedRun(card.cardStr, target.id);
        if (_round.isBurraco() && (switched || card.isWild()) && _touched.contains(target.id))
            return false;
        return !switched || (*switched)[CardCode::LENGTH] != '3';
    }

    const Round& _round;
    Rehearsal& _turn;
    const Restraint _restraint;
    std::set<int> _touched;
};

/// The cards that no meld would take, whether or not the player may lay any yet.
Cards deadwood(const Round& round) {
    Rehearsal turn{round};
    Greed{round, turn, {}}.layAll();
    return turn.hand();
}

/// The hand, beginning with what the player would miss least.
Cards byUselessness(const Round& round, Cards hand, const Cards& spare) {
    std::ranges::stable_sort(hand, {}, [&](const Ref<CardModel>& card) {
        const auto partners = std::ranges::count_if(spare, [&](const Ref<CardModel>& other) {
            const int distance = std::abs(other->rankOrder(true) - card->rankOrder(true));
            return other->suit == card->suit ? distance == 1 && !round.isCanasta() : distance == 0;
        });
        const bool isWanted = findCard(spare, card->cardStr) == spare.end() || isWild(round, *card) ||
                              (round.pickedUp && card->cardStr == round.taken);
        return std::tuple{isWanted, partners, -GameLogic::getCardScore(*card, false)};
    });
    return hand;
}

bool hasTwoCanastas(const Round& round) {
    return std::ranges::count_if(round.melds, [&](const LaidMeld& meld) {
               return meld.owner == round.turn && CardCode::count(meld.cards) >= GameLogic::LONG_MELD_CARDS;
           }) >= CanastaGameLogic::CANASTAS_TO_GO_OUT;
}

/// The boldest way through the rest of the turn; none when a pickup has left no legal one.
std::optional<Plan> planPlay(const Round& round) {
    constexpr int EVERYTHING = 1000;
    const Cards spare = deadwood(round);
    const int fewest = round.isCanasta() && (round.pickupOpen || !hasTwoCanastas(round)) ? 2 : 0;
    for (const Restraint restraint : {Restraint{fewest}, {fewest, true}, {2}, {EVERYTHING}}) {
        Rehearsal turn{round};
        Greed{round, turn, restraint}.layAll();
        const auto ends = [&](const Ref<CardModel>& card) {
            return turn.knock(card->cardStr) || turn.discard(card->cardStr);
        };
        if (turn.isClosed() || std::ranges::any_of(byUselessness(round, turn.hand(), spare), ends))
            return turn.plan();
    }
    return std::nullopt;
}

Plan planAnswer(const Round& round) {
    Rehearsal turn{round};
    Greed{round, turn, {}}.layAll();
    turn.done();
    return turn.plan();
}

bool wantsPile(const Round& round, const Move& pickup) {
    if (round.phase == Round::Phase::drawOnly || !Rehearsal{round}.mayPickUp())
        return false;
    Round after = round;
    after.play(round.turn, pickup);
    const std::optional<Plan> plan = planPlay(after);
    // Players who took piles without laying anything could hand one back and forth for ever.
    if (!plan || (round.isPileGame() && plan->moves.size() == 1))
        return false;
    const auto laidCards = [](const Round& state) {
        return CardCode::count(state.players.at(state.turn).hand) - static_cast<int>(deadwood(state).size());
    };
    return round.isCanasta() || laidCards(after) > laidCards(round);
}

Plan single(const Move& move) {
    return {.gestures = {{.command = move.command}}, .moves = {move}};
}

} // namespace

Plan planMoves(const Round& round) {
    if (round.phase == Round::Phase::answer)
        return planAnswer(round);
    if (round.phase == Round::Phase::play)
        return planPlay(round).value_or(Plan{.moves = {round.forcedMove()}});
    const Move pickup{.command = CMD_PICKUP, .cards = CardCode::last(round.pile)};
    return single(wantsPile(round, pickup) ? pickup : round.forcedMove());
}

} // namespace kestrova::host
