/*
 * Keeps the table's seats, players and round state, and carries out the user's actions on the
 * hand. A seat is looked up by its id, which moves between seat models when the table is rotated,
 * while the seat's direction stays put. The user's player object is the account itself, so changes
 * made at the table reach the account and outlive the seat. clearTable ends a round and leaves the
 * players seated; clearSeats empties the seats and undoes the rotation. Lookups that find nothing
 * give null, an empty list or 0.
 */
#include "controllers/TableController.h"

#include "common/utils/KSTrace.h"
#include "common/utils/TextMap.h"
#include "controllers/AttributionController.h"
#include "controllers/ComController.h"
#include "controllers/DragAndDropTableController.h"
#include "controllers/MeldAreaController.h"
#include "controllers/MidCardsController.h"
#include "controllers/SeatController.h"
#include "controllers/SoundController.h"
#include "controllers/TableRules.h"
#include "controllers/promotion/PromotionManager.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "gameEngine/CanastaGameLogic.h"
#include "gameEngine/GinGameLogic.h"
#include "gameEngine/Rummy51GameLogic.h"
#include "models/ActivePlayerModel.h"
#include "models/MidCardsModel.h"
#include "models/TableModel.h"
#include "platform/data/Number.h"
#include "views/components/CardView.h"
#include "views/lobby/LevelUpView.h"
#include "views/table/ActivePlayerHandView.h"
#include "views/table/ResultTableView.h"
#include "views/table/SeatBottomView.h"
#include "views/table/TableFacts.h"
#include "views/table/TableView.h"

#include <algorithm>

namespace kestrova {

using namespace Consts;

namespace {

constexpr Millis MELDS_STAY_AFTER_ROUND = 5s;
constexpr int REPORTED_LEVELS[] = {2, 4, 8};

ActivePlayerModel& account() {
    return *Manager::M().activePlayerModel;
}

// The pairs compare card value first and use the suit only to break a tie, so equal cards of
// different suits keep a fixed order.
bool byRank(const CardModel& a, const CardModel& b) {
    return std::pair{GameLogic::getCardValue(a, true), a.suit} < std::pair{GameLogic::getCardValue(b, true), b.suit};
}

bool bySuit(const CardModel& a, const CardModel& b) {
    return a.suit == b.suit ? byRank(a, b) : a.suit < b.suit;
}

// A result extends one streak and resets the other: after three wins, a loss takes numWinInRow
// from 3 to 0 and numLoseInRow from 0 to 1.
void countGame(bool won) {
    ActivePlayerModel& user = account();
    ++user.numGames;
    ++(won ? user.numWin : user.numLose);
    user.numWinInRow = won ? user.numWinInRow + 1 : 0;
    user.numLoseInRow = won ? 0 : user.numLoseInRow + 1;
}

void clearCards(PlayerModel& player) {
    player.setNumberOfCards(0);
    player.setDeadwoodValue(PlayerModel::NO_DEADWOOD);
    player.redThree.clear();
}

// Each cast gives null unless the table is playing that game, so only the rules in use are reset.
void resetRules() {
    if (auto* gin = TableRules::as<GinGameLogic>())
        gin->isGinWin = false;
    if (auto* rummy51 = TableRules::as<Rummy51GameLogic>()) {
        rummy51->validateMinInitialMeldScore = false;
        rummy51->switchedJokerCount = 0;
    }
    if (auto* canasta = TableRules::as<CanastaGameLogic>()) {
        canasta->validateMinInitialMeldScore = false;
        canasta->currentMeldsScore = 0;
        canasta->validatePickupSent = canasta->pickedUpCardUsed = false;
    }
}

} // namespace

PlayerRecord PlayerRecord::read(const Row& row) {
    // The order of the enumerators is the order of the fields in the row: seat is field 0 and
    // skinId field 10. A name inserted in the middle shifts the ones after it.
    enum class At { seat, name, gender, points, status, avatarId, buyIn, extUserId, rank, extAvatarId, skinId };
    return {.seat = row.integer(At::seat),
            .name = row.text(At::name),
            .gender = row.text(At::gender),
            .points = row.integer(At::points),
            .status = row.text(At::status),
            .avatarId = row.text(At::avatarId),
            .buyIn = row.integer(At::buyIn),
            .extUserId = row.text(At::extUserId),
            .rank = row.integer(At::rank),
            .extAvatarId = row.text(At::extAvatarId),
            .skinId = row.text(At::skinId)};
}

TableController::TableController(Ref<TableModel> model) : _model(std::move(model)) {
    // Keyed by direction, which rotation leaves alone, so each controller stays with its seat
    // model while ids and players move.
    for (const auto& seat : _model->seats())
        seatControllerMap[seat->dir] = make<SeatController>(seat);
}

void TableController::connectTable() {
    // The host and port must be in the model before the connection is opened below.
    setHostAndPortByServerId();
    // A forced logout leaves the last table's connection open.
    Manager::C().tableComController->closeConnection();
    Manager::C().tableComController->connectToServer();
    Manager::C().setGameValidator();
}

void TableController::setHostAndPortByServerId() {
    ComController& channel = *Manager::C().tableComController;
    const std::vector<ServerEntry>& servers = channel.serversList();
    const std::optional<double> id = Number::parse(_model->serverId);
    // An id that is not a number parses to none, which equals no entry. The search then fails and
    // the model keeps its earlier host and port.
    const auto server = std::ranges::find_if(servers, [id](const ServerEntry& entry) { return id == entry.id; });
    if (server == servers.end())
        return;
    _model->host = server->host;
    _model->port = server->port;
    // Kept in step with the host, so the channel's index names the server that was picked.
    channel.currentServerIndex = static_cast<std::size_t>(server - servers.begin());
}

void TableController::sendConnectToTable() const {
    Manager::C().tableComController->send(Message{"B1", "", {_model->tableId, _model->TableVersion, ""}});
}

void TableController::send(std::string code) const {
    Manager::C().tableComController->send(std::move(code), {_model->tableId});
}

bool TableController::tableShown() const {
    const auto table = view.lock();
    return table && table->stage();
}

void TableController::addPlayer(const PlayerRecord& record) {
    const auto seat = getSeatByID(record.seat);
    const bool isUser = record.extUserId == account().extUserId;
    // A second seat for the user is refused, since the account object can sit in only one place.
    // userSeatId gives 0 while the user has no seat.
    if (!seat || (isUser && userSeatId() != 0))
        return KSTrace::trace(this, KSTrace::DEBUG_LOG_GORUP_ID, "cannot place a player at seat", record.seat);

    if (isUser)
        _model->activePlayer = Manager::M().activePlayerModel;
    // The user's seat shares the account object, so the record's points, rank and the rest are
    // written straight into the account. Everyone else gets a fresh player.
    const Ref<PlayerModel> player = isUser ? _model->activePlayer : make<PlayerModel>();
    updatePlayer(*player, record);
    seat->setPlayer(player);
    countPlayers();
}

void TableController::updatePlayer(PlayerModel& player, const PlayerRecord& record) {
    player.name = record.name;
    player.gender = record.gender;
    player.setPoints(record.points);
    player.avatarId = record.avatarId;
    player.setBuyIn(record.buyIn);
    player.extUserId = record.extUserId;
    player.setRank(record.rank);
    player.setExtAvatarId(record.extAvatarId);
    player.skinId = record.skinId;
    player.setStatus(record.status);
}

void TableController::removePlayer(int seatId) {
    const auto player = playerAt(seatId);
    if (!player)
        return;
    // The account lives on after the seat is emptied, so it has to be told that it is out.
    // activePlayer stays set, yet userSeatId now gives 0 because no seat holds the player.
    if (player == _model->activePlayer)
        player->setStatus(PLAYER_STATUS_OUT);
    getSeatByID(seatId)->setPlayer(nullptr);
    countPlayers();
}

// Counts the taken seats afresh, so a replaced player or a repeated call cannot make the number
// drift.
void TableController::countPlayers() {
    const auto taken = [](const Ref<SeatModel>& seat) { return seat->player() != nullptr; };
    _model->numberOfPlayers = static_cast<int>(std::ranges::count_if(_model->seats(), taken));
}

// Turns the table so that the user sits in the first seat model. Ids and players move as pairs, so
// each id still leads to the same player: with ids 1, 2, 3, 4 and the user at 3, the models end up
// with 3, 4, 1, 2. A second call changes nothing, as the user is already first.
void TableController::shiftActivePlayerToBottom() {
    const int userSeat = userSeatId();
    if (userSeat == 0)
        return;
    using Occupant = std::pair<int, Ref<PlayerModel>>;
    // Copied out in full first, because the loop below overwrites the seats it would otherwise
    // still have to read.
    std::vector<Occupant> occupants;
    for (const auto& seat : _model->seats())
        occupants.emplace_back(seat->seatId, seat->player());
    std::rotate(occupants.begin(), std::ranges::find(occupants, userSeat, &Occupant::first), occupants.end());

    auto occupant = occupants.begin();
    for (const auto& seat : _model->seats()) {
        seat->seatId = occupant->first;
        seat->setPlayer(occupant++->second);
    }
}

Ref<SeatModel> TableController::getSeatByID(int id) const {
    // Held in a local so that the iterator found and end() belong to the same list.
    const auto seats = _model->seats();
    const auto found = std::ranges::find(seats, id, &SeatModel::seatId);
    return found == seats.end() ? nullptr : *found;
}

// A null player would match the first empty seat, so callers must rule null out, as userSeatId
// does.
Ref<SeatModel> TableController::getSeatByPlayer(const Ref<PlayerModel>& player) const {
    const auto seats = _model->seats();
    const auto found = std::ranges::find(seats, player, &SeatModel::player);
    return found == seats.end() ? nullptr : *found;
}

Ref<PlayerModel> TableController::playerAt(int seatId) const {
    const auto seat = getSeatByID(seatId);
    return seat ? seat->player() : nullptr;
}

// 0 can stand for "no seat" because clearSeats numbers the seats from 1.
int TableController::userSeatId() const {
    const auto seat = _model->activePlayer ? getSeatByPlayer(_model->activePlayer) : nullptr;
    return seat ? seat->seatId : 0;
}

Ref<SeatBottomView> TableController::ownSeatView() const {
    return tableShown() ? view.lock()->bottomSeat() : nullptr;
}

Ref<ActivePlayerHandView> TableController::handView() const {
    const auto seat = ownSeatView();
    return seat ? seat->activePlayerHandView() : nullptr;
}

Cards TableController::selectedCards() const {
    const auto hand = handView();
    return hand ? hand->getSelectedCards() : Cards{};
}

// Records the hand and the melds as they stand now. The hand is saved in the order the player
// sees, not the model's. The original gin melds are copied only in the last gin turn.
void TableController::takeSnapShot() {
    Manager::C().dragAndDropTableController->clear();
    account().hand->tempCards = handAsArranged();

    MeldAreaModel& area = *Manager::M().meldAraeModel;
    area.tempMelds = copyMeldAreaMelds(area.melds);
    if (_model->lastGinTurn)
        area.tempOrignalGinMelds = copyMeldAreaMelds(area.orignalGinMelds);
    Manager::C().meldAreaController->resetTempMeldId();
}

Cards TableController::handAsArranged() const {
    const Cards& held = account().hand->cards;
    const auto hand = handView();
    // The view lags behind the model while events are blocked.
    if (!hand || hand->children().size() != held.size())
        return held;

    CardViews views = hand->cardViews();
    // Tiles can lie in several rows, so they are read top to bottom and then left to right: tiles
    // at (x 50, y 0), (10, 20) and (10, 0) come out as (10, 0), (50, 0), (10, 20).
    if (TableFacts::tilesInUse())
        std::ranges::stable_sort(views, {}, [](const auto& tile) { return std::pair{tile->y(), tile->x()}; });
    // These are new models built from the card strings. A caller must compare them with the hand
    // by value, not by pointer.
    Cards arranged;
    for (const auto& card : views)
        arranged.push_back(make<CardModel>(card->cardStr));
    return arranged;
}

void TableController::sortHandCardsByRank() {
    sortHand(byRank);
}

void TableController::sortHandCardsBySuit() {
    sortHand(bySuit);
}

void TableController::sortHand(bool (*before)(const CardModel&, const CardModel&)) {
    HandModel& hand = *account().hand;
    // Stops before the sound, so an onlooker or an empty hand hears nothing.
    if (!_model->activePlayer || hand.cards.empty())
        return;
    Manager::C().soundController->playFx("SortCards");
    Manager::C().dragAndDropTableController->clear();

    // A copy, because clearHand empties the list that the cards are then added back from.
    Cards sorted = hand.cards;
    std::ranges::sort(sorted, [before](const auto& a, const auto& b) { return before(*a, *b); });
    hand.clearHand();
    for (const auto& card : sorted)
        hand.addCard(card->cardStr);
}

void TableController::ShowResultTable() {
    if (const auto table = view.lock(); table && table->resultTableView)
        table->resultTableView->setVisible(true);
}

std::string TableController::getGameNameByID(int id) const {
    // An id outside the list of names gives an empty string instead of reading past its end.
    if (id < 0 || id >= std::ssize(GAME_NAMES_ARRAY))
        return {};
    return Manager::M().textMap->getText(GAME_NAMES_ARRAY[static_cast<std::size_t>(id)]);
}

void TableController::endGame(const GameOutcome& outcome) {
    ActivePlayerModel& user = account();
    const bool atTrainer = _model->tableType == TYPE_TRAINER;
    // Worked out before the account is updated below, after which the comparison would come out
    // true every time.
    const bool standingUnchanged = outcome.rank == user.rank() && outcome.level == user.level;
    if (atTrainer)
        Manager::C().attributionController->reportOnce("Finish Trainer", "finishTrainerEventSent");
    // Must run before setRank and the new level, since it compares the outcome with the old ones
    // to detect a rise.
    announceOutcome(outcome);
    countGame(outcome.won);

    user.setRank(outcome.rank);
    user.level = outcome.level;
    user.levelXp = outcome.levelXp;
    user.xp = outcome.xp;
    user.setBalance(user.balance() + outcome.chipsWon);

    // An unchanged standing also means that announceOutcome took its ordinary path and set
    // _model->win, which is read here. A rise in rank or level shows its own window and triggers
    // no promotion.
    if (standingUnchanged && !atTrainer) {
        PromotionManager& promotions = *Manager::C().promotionManager;
        promotions.win = _model->win;
        promotions.execute(PromotionsConsts::TRIGGER_END_GAME);
    }
}

// A rise in rank or level opens the level window and returns, leaving win and winAmount as they
// were and playing no sound. Reaching level 4 is reported as "Level 4 Reached", guarded by the key
// "reachedLevel4EventSent"; level 5 is not in the list and reports nothing.
void TableController::announceOutcome(const GameOutcome& outcome) {
    if (outcome.rank > account().rank() || outcome.level > account().level) {
        Window::open<LevelUpView>(outcome.level, 0);
        const std::string level = Str::of(outcome.level);
        if (std::ranges::count(REPORTED_LEVELS, outcome.level) != 0)
            Manager::C().attributionController->reportOnce("Level " + level + " Reached",
                                                           "reachedLevel" + level + "EventSent");
        return;
    }
    _model->win = outcome.won;
    _model->winAmount = outcome.chipsWon;
    Manager::C().soundController->playFx(outcome.won ? "Winner" : "Loser");
}

void TableController::clearTable(bool delayClear) {
    // Moves, turn and flying cards are ended first, so that none of them is still under way when
    // the cards are cleared below.
    Manager::C().midCardsController->abandonMove();
    Manager::C().midCardsController->releaseTurn();
    flights.stopAll();
    if (tableShown())
        view.lock()->clearRound();

    Manager::M().midCardsModel->clearDiscardPile();
    Manager::M().midCardsModel->setKnockCard(nullptr);
    account().hand->clearHand();
    for (const auto& seat : _model->seats())
        if (const auto& player = seat->player())
            clearCards(*player);
    // The account of a user who has lost the seat goes on to the next table.
    if (userSeatId() == 0)
        clearCards(account());
    // Only the melds wait, for 5 seconds; the hand, the piles and the round flags are reset at
    // once in either case.
    if (delayClear)
        _meldClearTimer = after(MELDS_STAY_AFTER_ROUND, [this] { clearMelds(); });
    else
        clearMelds();

    _model->lastGinTurn = _model->inReassign = false;
    clearUserRound();
    resetRules();
    _model->setTableState("");
}

// Also drops what takeSnapShot saved, so a copy from this round cannot be put back in the next.
void TableController::clearUserRound() {
    ActivePlayerModel& user = account();
    user.setDrawOrPickupInitiated(false);
    user.pickupInitiated = false;
    user.setPassStatus(DRAW_PICKUP_ALLOWED);
    user.setPickedUpCard("");
    user.redThreeReplacments.clear();
    user.hand->tempCards.clear();

    MeldAreaModel& area = *Manager::M().meldAraeModel;
    area.tempAdds.clear();
    area.tempSwitches.clear();
    area.tempMelds.clear();
    area.orignalGinMelds.clear();
    area.tempOrignalGinMelds.clear();
}

void TableController::clearMelds() {
    // An immediate clear has to cancel a delayed one, or the old timer would wipe the melds of the
    // round that follows.
    _meldClearTimer.cancel();
    Manager::M().meldAraeModel->clearMelds();
}

void TableController::clearSeats() {
    // The rotation goes too, or whoever watches the next table would see it from this one's seat.
    int seatId = 0;
    // Ids left as 3, 4, 1, 2 by a rotation become 1, 2, 3, 4 again.
    for (const auto& seat : _model->seats()) {
        seat->setPlayer(nullptr);
        seat->seatId = ++seatId;
    }
    // Lets go of the account without changing it; addPlayer sets it again when the user next takes
    // a seat.
    _model->activePlayer = nullptr;
    _model->numberOfPlayers = 0;
    _model->setCurrentPlayerSeatId(0);
}

} // namespace kestrova
