/*
 * Plays the lobby for one user. A login fills the shared account and issues a token, which later
 * requests must carry and which send() puts on each answer. Requests for a seat, or for the way
 * back to a table, go to the table server, whose current order supplies the ids for the reply.
 * Opening the lobby also starts the regular time messages and may bring an unasked offer of a
 * table.
 */
#include "host/LobbyServer.h"

#include "common/Consts.h"
#include "platform/data/SecureRandom.h"
#include "platform/time/Clock.h"

#include <QDateTime>

#include <climits>

namespace kestrova::host {
namespace {

constexpr int USER_KEY = 4711;

/// Promotion rooms stand under their names and tournament rooms under "D"; then come stake, filter and games.
std::string tournamentTree() {
    // A room is its stake followed by the filter and the games: room(2500, 2) gives
    // "2500{2|0|0{...}}", with the game ids joined by backticks in the inner braces.
    const auto room = [](int stake, int minRank) {
        return Str::of(stake) + '{' + Str::of(minRank) + "|0|0{" + Str::separated(Consts::VALID_GAME_IDS, "`") + "}}";
    };
    return "D{" + room(500, 1) + room(1000, 1) + room(1500, 1) + room(2500, 2) + room(5000, 3) + room(10000, 5) +
           room(25000, 7) + "}J{" + room(7500, 4) + '}';
}

} // namespace

LobbyServer::LobbyServer(int port, std::string_view cipherKey, Account& account, TableServer& tables)
    : channel(port, cipherKey, [this](const Message& message) { receive(message); }), _account(account),
      _tables(tables) {}

void LobbyServer::receive(const Message& message) {
    const std::string& code = message.code();
    if (code == "C1")
        return send("C1");
    if (code == "G0")
        return logIn(message);
    // C1 and G0 are answered above this check because the client gets its token from the answer to
    // G0. The test for an empty token matters before the first login, when a message without a
    // token would otherwise match.
    if (_account.loginToken.empty() || message.loginToken() != _account.loginToken)
        return;

    if (code == "AI")
        sendAccountData();
    else if (code == "AQ")
        send("AQ", {0, "", tournamentTree()});
    else if (code == "A1")
        welcome();
    else if (code == "A4")
        send("A4", {0, "", "", "", _account.balance});
    else if (code == "AO")
        findSeat(message);
    else if (code == "AA")
        sendTableToReturnTo();
}

void LobbyServer::send(const std::string& code, Row params) {
    channel.send(Message{code, _account.loginToken, std::move(params)});
}

void LobbyServer::logIn(const Message& login) {
    enum Param { userId = 0, skinId = 2, firstName = 4, gender = 17, avatarId = 21 };
    enum Result { knownUser = 1, newUser = 2 };
    Account& user = _account;
    user.extUserId = login.text(userId);
    user.skinId = login.text(skinId);
    user.name = login.text(firstName);
    user.gender = login.text(gender);
    user.extAvatarId = login.text(avatarId);
    // The token must be set before the answer goes out, since send() reads it from the account.
    user.loginToken = "token" + Str::of(secureRandom(INT_MAX));

    // The bonus is granted before the answer is put together, so the balance sent already contains
    // it. It also has to come before the exchange below, which makes the user known: otherwise a
    // first login would get the bonus of a returning one.
    const std::vector<Row> bonuses = grantBonuses();
    const std::vector<Row> noAchievements;
    send("G0", {std::exchange(returningUser, true) ? knownUser : newUser, user.name, USER_KEY, bonuses, user.level,
                user.rank, "", user.balance, user.xp, user.levelXp, user.gamesPlayed, user.gamesWon, "", "", 0,
                user.freerollMeter, noAchievements, noAchievements, 0});
}

std::vector<Row> LobbyServer::grantBonuses() {
    constexpr int prize = 500;
    constexpr int friends = 2;
    constexpr int perFriend = 25;
    constexpr int days = 3;
    constexpr int perDay = 50;
    // 500 + 2 * 25 + 3 * 50 = 700 chips.
    constexpr int amount = prize + friends * perFriend + days * perDay;
    // For a new user the test ends at its first half and bonusGranted stays false, so the bonus is
    // still there for the next login.
    if (!returningUser || std::exchange(bonusGranted, true))
        return {};
    _account.balance += amount;
    return {Row{0, Consts::DAILY_BONUS_ID, amount, friends, perFriend, days, perDay}};
}

void LobbyServer::sendAccountData() {
    constexpr int vipLevel = 0;
    constexpr int never = -1;
    // Whole days since the start of 1970, in UTC: 200000 seconds give day 2.
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::seconds{Clock::current().unixSeconds()});
    send("AI", {0, "", "", "", "", "", "", "", vipLevel, "GB", today.count(), never, never, 0, 0, 0, 0, 0});
}

/// The table list is the last thing that the client asks for as its lobby opens.
void LobbyServer::welcome() {
    send("A1");
    sendServerTime();
    _timeUpdates = every(1min, [this] { sendServerTime(); });
    if (offeredGameId)
        sendTableToReturnTo();
}

void LobbyServer::sendServerTime() {
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(Clock::current().unixMillis()).toUTC();
    send("A2", {0, 0, 0, now.toString(u"ddd MMM dd HH:mm:ss 'UTC' yyyy").toStdString()});
}

void LobbyServer::findSeat(const Message& request) {
    enum Param { type, gameType, stake, gameId, category };
    // The result is the first parameter of the answer, 0 for a seat and 1 for none. The table id
    // is not part of the request; it is read back from the order once the table is open.
    enum Result { found, noTable };
    if (_tables.open({.type = request.text(type),
                      .gameType = request.text(gameType),
                      .stake = request.integer(stake),
                      .gameId = request.integer(gameId),
                      .category = request.text(category)}))
        send("AO", {found, TableServer::SERVER_ID, _tables.order()->tableId});
    else
        send("AO", {noTable});
}

void LobbyServer::sendTableToReturnTo() {
    // A table already ordered goes before the offered game. Without one, the offer is opened here,
    // so that the record below can name a real table; if that fails too, there is no order and the
    // answer is the empty one.
    if (!_tables.order() && offeredGameId)
        _tables.open({.type = Consts::TYPE_PRACTICE,
                      .gameType = Consts::GAME_TYPE_RING,
                      .stake = Consts::VALID_RINGS_STAKES.front(),
                      .gameId = *offeredGameId,
                      .category = "D"});
    const TableOrder* const table = _tables.order();
    if (!table)
        return send("AA", {"", "", "", 0});
    // The client reads the record by position, so the empty fields must stay: the table id is at
    // index 1, the server at 8, the game at 9 and the category at 11. The closing 1 of the message
    // stands against the 0 sent when there is no table.
    const Row record{"", table->tableId, "", "", "", "", "", "", TableServer::SERVER_ID, table->gameId,
                     "", table->category};
    send("AA", {std::vector{record}, "", "", 1});
}

} // namespace kestrova::host
