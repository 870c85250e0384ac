#pragma once

#include "host/Channel.h"
#include "host/HostedTable.h"

namespace kestrova::host {

/// The table port: it answers the greeting and joins the user to the one table that is open.
class TableServer {
public:
    static constexpr int SERVER_ID = 111;

    TableServer(int port, std::string_view cipherKey, Account& account, TableFactory makeTable);

    /// Replaces the open table with a new one under a new id, and tells whether it could.
    bool open(TableOrder order);
    /// Both null when no table is open.
    HostedTable* table() const { return _table.get(); }
    const TableOrder* order() const { return _table ? &_order : nullptr; }

    Channel channel;

private:
    void receive(const Message& message);

    Account& _account;
    const TableFactory _makeTable;
    int _lastTableId = 7000;
    TableOrder _order;
    std::unique_ptr<HostedTable> _table;
    bool _joined = false;
};

} // namespace kestrova::host
