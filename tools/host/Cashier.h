#pragma once

#include "host/Account.h"
#include "host/WebServer.h"

#include <set>

namespace kestrova::host {

/// The cashier's page: the offers, and deposits, of which each transaction is credited once.
class Cashier {
public:
    explicit Cashier(Account& account) : _account(account) {}

    std::string answer(const WebRequest& request);

private:
    std::string deposit(const WebRequest& request);

    Account& _account;
    std::set<std::string> _credited;
};

} // namespace kestrova::host
