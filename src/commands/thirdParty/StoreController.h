#pragma once

#include "commands/thirdParty/IThirdPartyStore.h"
#include "common/utils/events/ListenerGroup.h"
#include "platform/net/Http.h"
#include "platform/services/Purchase.h"

#include <set>

namespace kestrova {

class Json;

/// What both stores share: the offer last asked for, and the deposit that has the server credit a purchase.
class StoreController : public IThirdPartyStore {
public:
    void purchaseOffer(const std::string& offer, Callback callback = {}) final;
    void purchaseFailed(const StoreReport& report) final;

    /// Sends the deposit request for a purchase.
    void buyItem(const Purchase& purchase);
    /// Applies the reply to the purchase that its own request reported.
    void loaderCompleteHandler(const Purchase& purchase, const std::string& replyText);

protected:
    explicit StoreController(int psrId) : _psrId(psrId) {}

    virtual void startPurchase(const std::string& productId, const std::string& packageId) = 0;
    /// The variable that names the package of a purchase that does not come from the last offer.
    virtual UrlVariables::value_type ownPackage(const Purchase& purchase) const = 0;
    /// The variables by which the server checks the purchase with the store.
    virtual UrlVariables proofOf(const Purchase& purchase) const = 0;

    void runPurchaseCallback() const;

    ListenerGroup _listeners;
    /// The purchases whose deposit has had no readable reply yet, oldest first.
    std::vector<Purchase> purchases;

private:
    UrlVariables depositVariables(const Purchase& purchase) const;
    bool comesFromLastOffer(const Purchase& purchase) const;
    void applyVerdict(const Purchase& purchase, const Json& reply);
    void settle(const Purchase& purchase);

    const int _psrId;
    std::string _offerId;
    Callback _purchaseCallback;
    std::set<std::string> _settled;
    HandleGroup _deposits;
};

} // namespace kestrova
