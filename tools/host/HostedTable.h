#pragma once

#include "common/communication/Message.h"
#include "host/Account.h"

#include <functional>
#include <memory>

namespace kestrova::host {

/// The table that the lobby was asked for.
struct TableOrder {
    std::string tableId;
    /// "P" for ordinary play, "T" for a trainer table.
    std::string type;
    /// "R" for a ring table; "S" and "P" are tournaments.
    std::string gameType;
    int stake = 0;
    int gameId = 0;
    std::string category;
};

/// One game behind the table port. It lives from the lobby's order until the user leaves it or orders another, and
/// goes on while the user's connection is down.
class HostedTable {
public:
    virtual ~HostedTable() = default;

    /// Every message of the user from "B1" to "BD"; "B1" comes again with each new connection.
    virtual void receive(const Message& message) = 0;
};

/// Sends to the user; the message is lost unless the user has joined the table on the present connection.
using Send = std::function<void(const Message&)>;

/// Gives null for an order that cannot be met.
using TableFactory = std::function<std::unique_ptr<HostedTable>(const TableOrder&, Account&, Send)>;

} // namespace kestrova::host
