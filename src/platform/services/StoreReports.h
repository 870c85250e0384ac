#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/services/Purchase.h"

namespace kestrova {

/// Raises a store's reports on the next turn of the event loop, in the order in which they were made.
class StoreReports {
public:
    explicit StoreReports(EventDispatcher& store) : _store(store) {}

    void raise(std::string_view type, std::vector<Purchase> purchases = {});
    void raiseFailure(std::string_view type, std::string errorId);

private:
    void post(const StoreReport& report);

    EventDispatcher& _store;
    HandleGroup _pending;
};

} // namespace kestrova
