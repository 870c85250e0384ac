#pragma once

#include "host/Cashier.h"
#include "host/LobbyServer.h"
#include "host/dealer/Dealer.h"

namespace kestrova::host {

struct HostOptions {
    /// Port 0 takes a free one.
    int webPort = 0;
    int lobbyPort = 0;
    int tablePort = 0;
    /// When empty, the host makes one up.
    std::string cipherKey;
    TableFactory makeTable = Dealer::factory();
};

/// Every peer of the client, for one user on this machine: web server, lobby and table. Nothing is stored. It needs
/// a `Clock` and runs in Qt's event loop.
class TestHost {
public:
    /// Throws when a port cannot be had.
    explicit TestHost(const HostOptions& options = {});

    /// The text of a settings file that leads a client here.
    std::string clientSettings() const;

    /// The dealer of the open table; null when there is none.
    Dealer* dealer() const { return dynamic_cast<Dealer*>(tables.table()); }

    const std::string cipherKey;
    Account account;
    TableServer tables;
    LobbyServer lobby;
    WebServer web;
    std::vector<WebRequest> supportRequests;

private:
    std::string configuration() const;

    Cashier _cashier{account};
};

} // namespace kestrova::host
