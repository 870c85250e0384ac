/*
 * Judges melds with jokers, adds, joker switches and the discard against what the turn has put in
 * the meld area. A switch is tried before a plain add and raises the count of won jokers; the
 * discard is refused until as many jokers are placed, and an accepted one clears the count. The
 * opening score is summed afresh from the staged melds whenever it is needed, and holds back both
 * switches and the discard. Layouts are tried by editing the meld itself, so a failed trial of a
 * joker's place or of a switch in a set has to be taken back.
 */
#include "gameEngine/Rummy51GameLogic.h"

#include "models/MeldAreaModel.h"

#include <algorithm>

namespace kestrova {

using namespace Consts;
using CardCode::JOKER;

namespace {

constexpr int OPENING_SCORE = 51;

int countJokers(const MeldModel& meld) {
    return static_cast<int>(std::ranges::count_if(meld.cards, &CardModel::isJoker));
}

void addJokers(MeldModel& meld, int count, std::string_view end) {
    for (int i = 0; i < count; ++i)
        meld.addCard(JOKER, end, false);
}

void removeJokers(MeldModel& meld, int count, std::string_view end) {
    for (int i = 0; i < count; ++i)
        meld.removeCard(JOKER, end);
}

} // namespace

Rummy51GameLogic::Rummy51GameLogic(RulesContext context)
    : Rummy51GameLogic(std::move(context), {.high = true, .low = true}, OPENING_SCORE) {}

Rummy51GameLogic::Rummy51GameLogic(RulesContext context, Aces aces, int openingScore)
    : GameLogic(std::move(context), aces), initialMeldScore(openingScore) {}

GameLogic::Result Rummy51GameLogic::validateDiscard(const Cards& selectedCards) {
    const Result result = checkDiscard(selectedCards);
    // A refusal keeps the count, since the turn goes on and the jokers won must still be placed.
    if (isAcceptedDiscard(result))
        switchedJokerCount = 0;
    return result;
}

bool Rummy51GameLogic::isAcceptedDiscard(Result result) {
    return result == VALIDATION_SUCSSES || result == VALIDATION_SUCSSES_DISCARD_JOKER;
}

GameLogic::Result Rummy51GameLogic::checkDiscard(const Cards& selectedCards) {
    if (switchedJokerCount > countPlacedJokers())
        return ERROR_DISCARD_UNUSED_SWITCHED_JOKER;
    const MeldAreaModel& area = *_context.meldArea;
    // Adds and switches are asked for separately because they bring nothing to the score of the
    // staged melds.
    const bool hasPlayed = calculatePlayerPandingMelds() > 0 || !area.tempAdds.empty() || !area.tempSwitches.empty();
    // The opening score is not demanded when at most one card is left in the hand.
    if (hasPlayed && isBelowOpening() && handSize() > 1)
        return ERROR_DISCARD_THRESHOLD_VIOLATION;
    return GameLogic::validateDiscard(selectedCards);
}

// A joker is placed when it lies in a staged meld or has an add record of its own. With two won
// and one placed, 2 > 1 refuses the discard.
int Rummy51GameLogic::countPlacedJokers() const {
    const MeldAreaModel& area = *_context.meldArea;
    auto count = static_cast<int>(std::ranges::count(area.tempAdds, std::string_view{JOKER}, &AddRecord::card));
    for (const auto& meld : area.melds)
        if (meld->isStaged())
            count += countJokers(*meld);
    return count;
}

int Rummy51GameLogic::calculatePlayerPandingMelds() const {
    int score = 0;
    for (const auto& meld : _context.meldArea->melds)
        if (meld->isStaged())
            score += calculateMeldScore(*meld);
    return score;
}

// False once the user has opened in an earlier turn, whatever is staged now. Before that, with an
// opening of 51, staged melds worth 50 are below it and 51 are enough.
bool Rummy51GameLogic::isBelowOpening() const {
    return !validateMinInitialMeldScore && calculatePlayerPandingMelds() < initialMeldScore;
}

int Rummy51GameLogic::calculateMeldScore(const MeldModel& meld) {
    int score = 0;
    for (int place = 0; place < meld.size(); ++place) {
        const CardModel& card = *meld.cards[place];
        // The flag is false only for the first place of a run, where an ace is the low one.
        score += card.isJoker() ? calculateJokerValue(meld, place) : getCardScore(card, place > 0 || !meld.isRun());
    }
    return score;
}

int Rummy51GameLogic::calculateJokerValue(const MeldModel& meld, int indexInHand) {
    return scoreOfValue(representedValue(meld, indexInHand));
}

std::string Rummy51GameLogic::getRepresentedJoker(const MeldModel& meld, int indexInHand) {
    return getCardRankByValue(representedValue(meld, indexInHand));
}

// In a set each natural card has the rank that the joker stands for, so the first one found will
// do. A set of jokers alone gives 0.
int Rummy51GameLogic::representedValue(const MeldModel& meld, int indexInHand) {
    if (meld.isRun())
        return valueAtPlace(meld.cards, indexInHand, &CardModel::isJoker);
    const auto natural = std::ranges::find_if_not(meld.cards, &CardModel::isJoker);
    return natural == meld.cards.end() ? 0 : getCardValue(**natural, true);
}

GameLogic::Result Rummy51GameLogic::checkMeld(MeldModel& meld) {
    const int jokers = countJokers(meld);
    return jokers > 0 ? validateJokerMeld(meld, jokers) : GameLogic::checkMeld(meld);
}

// Takes the jokers out first, so that the natural cards alone decide between a set and a run, and
// then puts them back where they fit. On success the meld holds the final order of cards.
GameLogic::Result Rummy51GameLogic::validateJokerMeld(MeldModel& meld, int numJokers) {
    if (numJokers == meld.size())
        return ERROR_MELD_INVALID_MELD;
    removeJokers(meld, numJokers, DIR_ADD_LEFT);
    if (meld.size() == 1) {
        buildJokerMeldOptions(meld, numJokers, MELDS_OPTIONS_TYPE_MELDS);
        return ERROR_MELD_SHOW_MELD_OPTIONS;
    }
    // Two natural cards are certain here, since melds with none or one have returned above. Equal
    // rank in different suits means a set; all else is tried as a run.
    if (meld.cards[0]->rank == meld.cards[1]->rank && meld.cards[0]->suit != meld.cards[1]->suit) {
        addJokers(meld, numJokers, DIR_ADD_RIGHT);
        meld.meldType = MELD_TYPE_SET;
        return checkSetMeld(meld);
    }

    const int spareJokers = arrangeJokerRun(meld.cards, numJokers);
    if (spareJokers == 0)
        return checkRunMeld(meld);
    // Jokers left over once the gaps are filled can only extend the run at its ends. A single
    // valid layout is taken at once, and several are left for the user to choose from.
    buildJokerMeldOptions(meld, spareJokers, MELDS_OPTIONS_TYPE_MELDS);
    if (_meldOptions.size() != 1)
        return _meldOptions.empty() ? ERROR_MELD_INVALID_MELD : ERROR_MELD_SHOW_MELD_OPTIONS;
    meld.cards = _meldOptions.front().cards;
    meld.meldType = _meldOptions.front().type;
    return VALIDATION_SUCSSES;
}

int Rummy51GameLogic::arrangeJokerRun(Cards& cards, int numJokers) {
    sortCards(cards, true);
    // Needs at least two cards, which the caller has made sure of.
    const CardModel& belowTop = *cards[cards.size() - 2];
    // The ace sorts high and moves down when its neighbour is a ten or lower, or when a two leads.
    // Thus 3, 4, A has a 4 below the ace and is to become A, 3, 4, with a gap for a joker after
    // the ace.
    if (cards.back()->rank == 'A' && (getCardValue(belowTop, true) <= TEN || cards.front()->rank == '2'))
        moveAceLow(cards);

    Cards run;
    for (const auto& card : cards) {
        // Five and eight with three jokers become 5, joker, joker, 8, and 1 is returned. When the
        // jokers run out first, the gap stays open and 0 is returned, so the caller still has to
        // check the run.
        for (int gap = run.empty() ? 0 : gapBetween(*run.back(), *card); gap > 0 && numJokers > 0; --gap, --numJokers)
            run.push_back(make<CardModel>(JOKER));
        run.push_back(card);
    }
    cards = std::move(run);
    return numJokers;
}

void Rummy51GameLogic::buildJokerMeldOptions(MeldModel& meld, int numJokers, std::string_view type) {
    const bool isNewMeld = type == MELDS_OPTIONS_TYPE_MELDS;
    // Tries one split of the jokers between the two ends and then removes exactly what it added,
    // so that the next split starts from the same cards.
    const auto tryRun = [&](int below, int above) {
        addJokers(meld, above, DIR_ADD_RIGHT);
        addJokers(meld, below, DIR_ADD_LEFT);
        if (checkRunMeld(meld) == VALIDATION_SUCSSES) {
            if (isNewMeld)
                _meldOptions.push_back({.id = meld.meldID, .cards = meld.cards, .type = MELD_TYPE_RUN});
            else
                _meldOptions.push_back({.id = meld.meldID, .card = JOKER, .pos = below ? DIR_ADD_LEFT : DIR_ADD_RIGHT});
        }
        removeJokers(meld, above, DIR_ADD_RIGHT);
        removeJokers(meld, below, DIR_ADD_LEFT);
    };

    _meldOptions.clear();
    tryRun(numJokers, 0);
    tryRun(0, numJokers);
    // Two jokers can also go one to each end.
    if (numJokers == 2)
        tryRun(1, 1);
    // A lone natural card may also start a set. This comes last because its jokers are not taken
    // out of the meld again.
    if (isNewMeld && meld.size() == 1) {
        addJokers(meld, MIN_MELD_CARDS - 1, DIR_ADD_RIGHT);
        _meldOptions.push_back({.id = meld.meldID, .cards = meld.cards, .type = MELD_TYPE_SET});
    }
}

GameLogic::Result Rummy51GameLogic::validateAdd(MeldModel& meld, const Cards& selectedCards, AddRecord& addObject) {
    if (const Result refusal = checkAddSelection(selectedCards))
        return refusal;

    const CardModel& card = *selectedCards.front();
    // The switch goes first, since a card that could win a joker might also pass as a plain add.
    const Result switchResult = validateSwitch(meld, card, addObject);
    if (switchResult == VALIDATION_SWITCH_SUCSSES) {
        ++switchedJokerCount;
        return switchResult;
    }

    if (card.isJoker() && meld.isRun()) {
        // With a valid place at both ends the user has to choose; otherwise the shared rules
        // settle the add.
        buildJokerMeldOptions(meld, 1, MELDS_OPTIONS_TYPE_ADDS);
        if (_meldOptions.size() > 1)
            return ERROR_MELD_SHOW_ADD_OPTIONS;
        return GameLogic::validateAdd(meld, selectedCards, addObject);
    }

    // A nonzero result is a refusal. If the switch failed for want of the opening score, that
    // reason is reported instead of the add's own.
    if (const Result refusal = GameLogic::validateAdd(meld, selectedCards, addObject))
        return switchResult == ERROR_SWITCH_THRESHOLD_VIOLATION ? switchResult : refusal;
    // From now on the next fitting card can free the joker of this set.
    if (meld.isSet() && countJokers(meld) > 0)
        meld.inSwitchMode = true;
    return VALIDATION_SUCSSES;
}

GameLogic::Result Rummy51GameLogic::validateSwitch(MeldModel& meld, const CardModel& card, AddRecord& addObject) {
    // A joker that the user laid in this turn cannot be won back, be it in a staged meld or added
    // to a laid one.
    const auto putsJokerHere = [&](const AddRecord& add) { return add.id == meld.meldID && add.card == JOKER; };
    if (meld.isStaged() || std::ranges::any_of(_context.meldArea->tempAdds, putsJokerHere))
        return ERROR_SWITCH;
    if (isBelowOpening())
        return ERROR_SWITCH_THRESHOLD_VIOLATION;
    // A set stays in switch mode after its joker has gone, and a joker wins no joker.
    if (countJokers(meld) == 0 || card.isJoker())
        return ERROR_SWITCH;
    if (meld.isRun())
        return switchInRun(meld, card, addObject);
    return meld.inSwitchMode ? switchInSet(meld, card, addObject) : ERROR_SWITCH;
}

// The card must share the suit of the natural cards and have the rank of a joker's place: in 5H,
// joker, 7H the 6H takes place 1.
GameLogic::Result Rummy51GameLogic::switchInRun(MeldModel& meld, const CardModel& card, AddRecord& addObject) const {
    if (std::ranges::any_of(meld.cards, [&](const auto& laid) { return !laid->isJoker() && laid->suit != card.suit; }))
        return ERROR_SWITCH;
    for (int place = 0; place < meld.size(); ++place) {
        if (meld.cards[place]->isJoker() && getRepresentedJoker(meld, place) == std::string{card.rank}) {
            meld.switchCard(card.cardStr, place, false);
            addObject = {.id = meld.meldID, .card = card.cardStr};
            return VALIDATION_SWITCH_SUCSSES;
        }
    }
    return ERROR_SWITCH;
}

// Swaps the cards first and lets the set check judge the result; if it refuses, the joker goes
// back in.
GameLogic::Result Rummy51GameLogic::switchInSet(MeldModel& meld, const CardModel& card, AddRecord& addObject) {
    meld.removeCard(JOKER, DIR_ADD_RIGHT);
    meld.addCard(card.cardStr, DIR_ADD_RIGHT, false);
    if (checkSetMeld(meld) != VALIDATION_SUCSSES) {
        meld.removeCard(card.cardStr, DIR_ADD_RIGHT);
        meld.addCard(JOKER, DIR_ADD_RIGHT, false);
        return ERROR_SWITCH;
    }

    // The server takes the two cards that complete the set as one switch.
    addObject = {.id = meld.meldID, .card = card.cardStr};
    auto& adds = _context.meldArea->tempAdds;
    // For a set of 7H, 7D and a joker, adding 7S and then 7C turns the earlier record into one
    // switch with the codes "7C7S". Erasing the old record keeps 7S from being listed twice.
    if (const auto earlier = std::ranges::find(adds, meld.meldID, &AddRecord::id); earlier != adds.end()) {
        addObject.card += earlier->card;
        adds.erase(earlier);
    }
    return VALIDATION_SWITCH_SUCSSES;
}

} // namespace kestrova
