#pragma once

#include "host/TableServer.h"
#include "platform/events/Handle.h"

namespace kestrova::host {

/// The lobby port: login, account data, rooms and the way to a table.
class LobbyServer {
public:
    static constexpr int SERVER_ID = 111;

    LobbyServer(int port, std::string_view cipherKey, Account& account, TableServer& tables);

    Channel channel;
    /// Whether the next login is of a known user, who gets the day's bonus once. Every login makes the user known.
    bool returningUser = false;
    bool bonusGranted = false;
    /// The game of a table that is offered when the lobby opens, and whenever the user asks to go back to one.
    std::optional<int> offeredGameId;

private:
    void receive(const Message& message);
    void send(const std::string& code, Row params = {});

    void logIn(const Message& login);
    std::vector<Row> grantBonuses();
    void sendAccountData();
    void welcome();
    void sendServerTime();
    void findSeat(const Message& request);
    void sendTableToReturnTo();

    Account& _account;
    TableServer& _tables;
    Handle _timeUpdates;
};

} // namespace kestrova::host
