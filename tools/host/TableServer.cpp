/*
 * Holds at most one hosted table and passes messages to it, and from it, only while the user has
 * joined. "B1" with the open table's id joins; a new connection, a newly opened table or "BD" ends
 * that.
 */
#include "host/TableServer.h"

namespace kestrova::host {

TableServer::TableServer(int port, std::string_view cipherKey, Account& account, TableFactory makeTable)
    : channel(port, cipherKey, [this](const Message& message) { receive(message); }), _account(account),
      _makeTable(std::move(makeTable)) {
    channel.onConnection = [this] { _joined = false; };
}

bool TableServer::open(TableOrder order) {
    _table.reset();
    _joined = false;
    _order = std::move(order);
    _order.tableId = std::to_string(++_lastTableId);
    if (_makeTable)
        _table = _makeTable(_order, _account, [this](const Message& message) {
            if (_joined)
                channel.send(message);
        });
    return _table != nullptr;
}

void TableServer::receive(const Message& message) {
    if (message.code() == "C1")
        return channel.send(Message{"C1"});
    if (message.code() == "B1")
        _joined = _table && message.text(0) == _order.tableId;
    if (!_joined)
        return;

    // The table gets "BD" before it is dropped, so its answer still finds the user joined and goes
    // out.
    _table->receive(message);
    if (message.code() == "BD") {
        _joined = false;
        _table.reset();
    }
}

} // namespace kestrova::host
