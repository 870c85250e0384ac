#pragma once

#include <string>

namespace kestrova {

/// A package of chips that the cashier sells.
struct CashierOffer {
    /// The chips, as the server wrote the number.
    std::string amount;
    std::string chipsType;
    /// Whole dollars.
    int price = 0;
    /// The service's id of the package.
    int offerId = 0;
    /// The store's id of the product.
    std::string extOfferId;
    /// The price with its cents.
    double cost = 0;
};

} // namespace kestrova
