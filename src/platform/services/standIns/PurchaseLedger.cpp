/*
 * Keeps unsettled purchases in memory and mirrors them in a file holding one JSON array. The
 * constructor reads that file, and each sale or settlement writes it anew. Signature and receipt
 * are not stored but derived again from the order id.
 */
#include "platform/services/standIns/PurchaseLedger.h"

#include "platform/data/Json.h"
#include "platform/data/SecureRandom.h"
#include "platform/storage/Files.h"

#include <nlohmann/json.hpp>

#include <climits>

namespace kestrova {
namespace {

Purchase withProofs(const std::string& productId, const std::string& orderId, const std::string& payload) {
    // The dump below replaces invalid UTF-8, where nlohmann's default handler would throw.
    const nlohmann::json data{{"orderId", orderId}, {"productId", productId}, {"developerPayload", payload}};
    return {.productId = productId,
            .transactionId = orderId,
            .developerPayload = payload,
            .signature = "signature-" + orderId,
            .data = data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
            .receipt = "receipt-" + orderId};
}

} // namespace

PurchaseLedger::PurchaseLedger(std::string path) : _path(std::move(path)) {
    // A file that can't be read counts as empty text, and text that doesn't parse as an empty
    // `Json`.
    for (const Json& data : Json::parse(Files::read(_path).value_or("")).value_or(Json{}).items())
        _unsettled.push_back(
            withProofs(data["productId"].text(), data["orderId"].text(), data["developerPayload"].text()));
}

Purchase PurchaseLedger::sell(const std::string& productId, const std::string& developerPayload) {
    const std::string orderId = std::to_string(secureRandom(INT_MAX)) + '-' + std::to_string(secureRandom(INT_MAX));
    _unsettled.push_back(withProofs(productId, orderId, developerPayload));
    save();
    return _unsettled.back();
}

// The member pointer lets one method serve both stores: the App Store settles by transaction id,
// Play Billing by product id. The file is written even if nothing matched.
void PurchaseLedger::settle(std::string Purchase::*field, const std::string& value) {
    std::erase_if(_unsettled, [&](const Purchase& purchase) { return purchase.*field == value; });
    save();
}

// Each `data` is already JSON text, so joining suffices: no purchases give "[]", two give
// "[{...},{...}]".
void PurchaseLedger::save() const {
    std::string records;
    for (const Purchase& purchase : _unsettled)
        records += (records.empty() ? "" : ",") + purchase.data;
    Files::writePrivate(_path, '[' + records + ']');
}

} // namespace kestrova
