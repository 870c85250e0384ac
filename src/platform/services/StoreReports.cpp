/*
 * Turns a store's purchases or error id into a `StoreReport` and dispatches it from a zero-delay
 * timer.
 */
#include "platform/services/StoreReports.h"

#include "platform/time/Clock.h"

namespace kestrova {

void StoreReports::raise(std::string_view type, std::vector<Purchase> purchases) {
    StoreReport report{type};
    report.purchases = std::move(purchases);
    post(report);
}

void StoreReports::raiseFailure(std::string_view type, std::string errorId) {
    StoreReport report{type};
    report.errorId = std::move(errorId);
    post(report);
}

void StoreReports::post(const StoreReport& report) {
    // The lambda holds its own copy, since the caller's report is gone when it runs.
    _pending.add(after(0ms, [this, report] { _store.dispatchEvent(report); }));
}

} // namespace kestrova
