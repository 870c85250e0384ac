/*
 * Answers the cashier's web requests in JSON: a deposit command is checked and credited to the
 * shared account, and any other command gets the list of offers. Both sides read the same table of
 * offers, so the price and chips confirmed are those that were listed.
 */
#include "host/Cashier.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace kestrova::host {
namespace {

struct Offer {
    std::string productId() const { return "chips." + std::to_string(chips); }

    int packageId;
    int price;
    int chips;
};

constexpr auto OFFERS =
    std::to_array<Offer>({{1, 2, 600}, {2, 5, 1800}, {3, 10, 4200}, {4, 20, 9600}, {5, 50, 27000}, {6, 100, 60000}});

// The numbers are part of the answer: the JSON library writes an enum as its integer, so a
// repeated transaction gives errNum 810.
enum class DepositError { notLoggedIn = 800, unknownPurchase = 801, alreadyCredited = 810 };

std::string refusal(DepositError error) {
    return nlohmann::json{{"result", "ERROR"}, {"errNum", error}}.dump();
}

std::string offerList() {
    auto offers = nlohmann::json::array();
    for (const Offer& offer : OFFERS)
        offers.push_back({{"ID", offer.packageId},
                          {"EX_PACKAGE_ID", offer.productId()},
                          {"COST", offer.price},
                          {"QUANTITY", offer.chips},
                          {"UNIT", "chips"}});
    return nlohmann::json{{"mobile_theme_url", ""}, {"offers", offers}}.dump();
}

} // namespace

std::string Cashier::answer(const WebRequest& request) {
    return request.variable("cmd") == "deposit" ? deposit(request) : offerList();
}

std::string Cashier::deposit(const WebRequest& request) {
    // Before the first login the stored token is empty and would equal a missing one, hence the
    // separate test.
    if (_account.loginToken.empty() || request.variable("login_token") != _account.loginToken)
        return refusal(DepositError::notLoggedIn);
    const std::string transaction = request.variable("transID");
    // Either id will do: package 3 and "chips.4200" both find the offer of 4200 chips for 10.
    const auto offer = std::ranges::find_if(OFFERS, [&](const Offer& listed) {
        return request.variable("packageID") == std::to_string(listed.packageId) ||
               request.variable("extPackageID") == listed.productId();
    });
    if (offer == OFFERS.end() || transaction.empty())
        return refusal(DepositError::unknownPurchase);
    // The transaction is recorded after the other checks, so a refused request does not use up its
    // id and can be repeated with the right data.
    if (!_credited.insert(transaction).second)
        return refusal(DepositError::alreadyCredited);

    _account.balance += offer->chips;
    return nlohmann::json{{"result", "OK"}, {"errNum", 0}, {"amount", offer->price}, {"quantity", offer->chips}}.dump();
}

} // namespace kestrova::host
