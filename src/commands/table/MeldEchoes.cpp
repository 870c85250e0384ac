/*
 * Applies melds, adds, switches, knocks, dones and passes to the models at once. An add or a
 * switch by the user is first matched with the record left in `tempAdds` or `tempSwitches`. A
 * match spares the visible meld a second change, and without one the move is applied in full. The
 * confirmed melds in `tempMelds` are brought up to date separately from the visible ones. Moves
 * that hand the user the turn end with an acknowledgement to the server.
 */
#include "commands/table/MeldEchoes.h"

#include "commands/table/MoveEcho.h"
#include "controllers/SeatController.h"
#include "controllers/TableController.h"
#include "controllers/TableRules.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "gameEngine/BurracoGameLogic.h"
#include "gameEngine/GinGameLogic.h"
#include "gameEngine/Rummy51GameLogic.h"
#include "models/ActivePlayerModel.h"
#include "models/MeldAreaModel.h"
#include "models/MidCardsModel.h"
#include "models/TableModel.h"
#include "views/components/DataPanelView.h"
#include "views/table/SeatBottomView.h"
#include "views/table/TableView.h"

#include <algorithm>

namespace kestrova::MeldEchoes {

using namespace Consts;

namespace {

constexpr bool HIGHLIGHTED = true;

TableController& table() {
    return *Manager::C().tableController;
}

MeldAreaModel& area() {
    return *Manager::M().meldAraeModel;
}

HandModel& hand() {
    return *Manager::M().activePlayerModel->hand;
}

/// The cards have left the user's hand for good. Staging has taken them out, unless the server plays for the user.
void confirmPlayed(std::string_view codes) {
    for (const std::string& code : CardCode::split(codes))
        hand().removeCardForGood(code);
}

bool isEnd(std::string_view position) {
    return position == DIR_ADD_LEFT || position == DIR_ADD_RIGHT;
}

/// The user's record of this move, or null, which the echo marks as its own: of the same meld and card, not settled by
/// an earlier echo, and staged at the echo's end if there is such a one.
AddRecord* settleStaged(std::vector<AddRecord>& records, const MoveEcho& echo) {
    if (!echo.userActs)
        return nullptr;
    // The codes are compared character by character in any order, so two cards named the other way
    // round still match. `echoed` keeps two equal adds to one meld apart: the first echo settles
    // one record, the second the other.
    const auto same = [&echo](const AddRecord& record) {
        return !record.echoed && record.id == echo.meldId && std::ranges::is_permutation(record.card, echo.cards);
    };
    auto found = std::ranges::find_if(
        records, [&](const AddRecord& record) { return same(record) && record.pos == echo.position; });
    if (found == records.end())
        found = std::ranges::find_if(records, same);
    if (found == records.end())
        return nullptr;
    found->echoed = true;
    // Points into the caller's vector, so it must be used before that vector changes.
    return &*found;
}

std::string_view endFor(const MeldModel& meld, const CardModel& card) {
    if (!meld.isRun() || meld.cards.empty())
        return DIR_ADD_RIGHT;
    const CardModel& first = *meld.cards.front();
    // In a run that starts with a 5, a 4 goes left and an 8 goes right. An ace goes left only
    // before a 2, and otherwise to the high end.
    const bool low = card.rank == 'A' ? first.rank == '2' : first.rankOrder(false) > card.rankOrder(false);
    return low ? DIR_ADD_LEFT : DIR_ADD_RIGHT;
}

void placeAddedCard(MeldModel& meld, const MoveEcho& echo) {
    const CardModel card{CardCode::last(echo.cards)};
    // `placeCard` finds the place itself, so the echo's position plays no part. The record it
    // fills in is not needed here.
    if (auto* burraco = TableRules::as<BurracoGameLogic>(); burraco && meld.isRun()) {
        AddRecord unused;
        burraco->placeCard(meld, card, unused);
        return;
    }
    const std::string_view end = isEnd(echo.position) ? std::string_view{echo.position} : endFor(meld, card);
    meld.addCard(card.cardStr, end, HIGHLIGHTED);

    // The trainer does not always name the right end.
    const bool byTrainer = echo.player->name.find("Trainer") != std::string::npos;
    // The rules check a whole meld, so the card is laid first and moved to the other end if the
    // run is then invalid. The second end is not checked.
    if (byTrainer && meld.isRun() && TableRules::current().checkRunMeld(meld) != VALIDATION_SUCSSES) {
        meld.removeCard(card.cardStr, end);
        meld.addCard(card.cardStr, end == DIR_ADD_LEFT ? DIR_ADD_RIGHT : DIR_ADD_LEFT, HIGHLIGHTED);
    }
}

/// In its place, since a later add of the same turn may lie beyond it.
void highlightStagedCard(MeldModel& meld, const AddRecord& add) {
    // The search starts at the end where the card was added: for a five-card meld and a right add,
    // at places 4, 3, 2 and so on. If the meld holds two equal cards, the one nearer that end is
    // highlighted.
    for (int step = 0; step < meld.size(); ++step) {
        const int place = add.pos == DIR_ADD_LEFT ? step : meld.size() - 1 - step;
        if (meld.cards[place]->cardStr == add.card)
            return meld.switchCard(add.card, place, HIGHLIGHTED);
    }
}

void switchInRun(MeldModel& meld, const CardModel& card) {
    const bool burraco = TableRules::as<BurracoGameLogic>() != nullptr;
    const auto representedRank =
        burraco ? BurracoGameLogic::getRepresentedJoker : Rummy51GameLogic::getRepresentedJoker;
    for (int place = 0; place < meld.size(); ++place) {
        // A reference of its own, because the switch takes the wild card out of the meld while its
        // suit and code are still needed.
        const Ref<CardModel> wild = meld.cards[place];
        if (!wild->isWild() || representedRank(meld, place) != std::string{card.rank})
            continue;
        meld.switchCard(card.cardStr, place, HIGHLIGHTED);
        if (burraco) {
            const CardModel& first = *meld.cards.front();
            // The freed wild card moves to an end. It goes left of a 3 of its own suit, where a 2
            // fits naturally, and also left when an ace closes the high end. Otherwise it goes
            // right.
            const bool low = (first.rank == '3' && first.suit == wild->suit) || meld.cards.back()->rank == 'A';
            meld.addCard(wild->cardStr, low ? DIR_ADD_LEFT : DIR_ADD_RIGHT, HIGHLIGHTED);
        }
        return;
    }
}

void applySwitch(MeldModel& meld, const MoveEcho& echo) {
    const Cards cards = makeCards(echo.cards);
    if (meld.isRun())
        return switchInRun(meld, *cards.front());
    // In a set the joker's place does not matter, and more than one card may be given for it, so
    // the joker goes and all the named cards are added.
    meld.removeCard(CardCode::JOKER, DIR_ADD_RIGHT);
    for (const auto& card : cards)
        meld.addCard(card->cardStr, DIR_ADD_RIGHT, HIGHLIGHTED);
}

bool hasUnsentMoves() {
    return std::ranges::any_of(area().melds, &MeldModel::isStaged) ||
           !std::ranges::all_of(area().tempAdds, &AddRecord::sent);
}

/// After a knock the next player lays off without drawing, so the turn's snapshot is due now.
void startLayOffIfUsers(const MoveEcho& echo) {
    if (!echo.userHasNextSeat)
        return;
    table().takeSnapShot();
    MoveEcho::sendAcknoladgeCommand();
}

} // namespace

void meld(const MoveEcho& echo) {
    const auto laid = make<MeldModel>(makeCards(echo.cards), echo.actingSeat, echo.meldId, echo.meldType, HIGHLIGHTED);
    if (echo.userActs) {
        area().clearTempMelds();
        // A copy, because later adds and switches change the confirmed meld and the visible one
        // separately.
        area().tempMelds.push_back(laid->copy());
        confirmPlayed(echo.cards);
        if (auto* rummy51 = TableRules::as<Rummy51GameLogic>())
            rummy51->validateMinInitialMeldScore = true;
    }
    echo.countCards(-laid->size());
    area().addMeld(laid);
}

void add(const MoveEcho& echo) {
    MeldModel& target = *area().getMeldById(echo.meldId);
    if (echo.userActs) {
        target.inSwitchMode = false;
        // The confirmed meld takes the card from the echo in any case, since staging is matched
        // against the visible meld only further down.
        if (const auto confirmed = findMeld(area().tempMelds, echo.meldId))
            placeAddedCard(*confirmed, echo);
        confirmPlayed(CardCode::last(echo.cards));
    }
    echo.countCards(-1);

    const AddRecord* const staged = settleStaged(area().tempAdds, echo);
    // Staged at the end the server names, or with the end left open, the card already lies right
    // and only needs its highlight.
    if (staged && (!isEnd(echo.position) || echo.position == staged->pos))
        return highlightStagedCard(target, *staged);
    // The server named the other end: the staged card comes off, and is laid again below where the
    // server wants it.
    if (staged)
        target.removeCard(staged->card, staged->pos);
    placeAddedCard(target, echo);
}

void switchJoker(const MoveEcho& echo) {
    MeldModel& target = *area().getMeldById(echo.meldId);
    const bool staged = settleStaged(area().tempSwitches, echo) != nullptr;
    // In Burraco the wild card stays in the meld.
    const bool winsJoker = !TableRules::as<BurracoGameLogic>();
    if (echo.userActs) {
        target.inSwitchMode = false;
        if (const auto confirmed = findMeld(area().tempMelds, echo.meldId))
            applySwitch(*confirmed, echo);
        if (winsJoker && staged)
            hand().tempCards.push_back(make<CardModel>(CardCode::JOKER));
        else if (winsJoker)
            hand().addCardForGood(CardCode::JOKER);
        confirmPlayed(echo.cards);
    }
    // A staged switch is already on the visible meld, and applying it again could replace a second
    // wild card.
    if (!staged)
        applySwitch(target, echo);
    // One card given for a joker leaves the count as it is, and two cards lower it by one. In
    // Burraco no joker is won, so one card lowers it by one.
    echo.countCards((winsJoker ? 1 : 0) - CardCode::count(echo.cards));
}

void knock(const MoveEcho& echo) {
    const std::string card = CardCode::last(echo.cards);
    Manager::M().tableModel->lastGinTurn = true;
    if (echo.userActs)
        hand().removeCard(card);
    echo.countCards(-1);
    // Copied before the acknowledgement lets the lay-offs begin, since those change the melds.
    area().orignalGinMelds = TableController::copyMeldAreaMelds(area().melds);
    // A deadwood of 0 makes the knock a gin, while 7 is an ordinary knock.
    if (auto* gin = TableRules::as<GinGameLogic>())
        gin->isGinWin = echo.deadwood == 0;
    echo.player->setDeadwoodValue(echo.deadwood);
    Manager::M().midCardsModel->setKnockCard(make<CardModel>(card));
    startLayOffIfUsers(echo);
}

void done(const MoveEcho& echo) {
    if (echo.userActs) {
        table().ownSeatView()->showDoneBtn();
        // The time ran out, so the server never heard of them.
        if (hasUnsentMoves())
            table().seatControllerMap.at(DIR_BOTTOM)->undoTurn();
    }
    echo.player->setDeadwoodValue(echo.deadwood);
    startLayOffIfUsers(echo);
}

void pass(const MoveEcho& echo) {
    if (echo.userActs) {
        Manager::M().activePlayerModel->setPassStatus(DRAW_ALLOWED);
        table().ownSeatView()->showPassBtn();
    }
    Manager::V().tableView->getSeatViewById(echo.actingSeat)->dataPanel->showPassIndicator();
    // No snapshot here, unlike after a knock: the user takes a card next, and an ordinary one
    // brings a snapshot when it lands.
    if (echo.userHasNextSeat)
        MoveEcho::sendAcknoladgeCommand();
}

} // namespace kestrova::MeldEchoes
