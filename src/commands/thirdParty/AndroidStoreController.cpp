/*
 * Queues the purchases that Google Play reports and hands the one at the front to the server step.
 * initStore subscribes and starts the billing service, whose ready report leads to an inventory
 * load; a fresh purchase and a loaded inventory both end in consumeBoughtItems.
 */
#include "commands/thirdParty/AndroidStoreController.h"

#include "common/Settings.h"
#include "core/Manager.h"
#include "platform/services/DeviceServices.h"

namespace kestrova {

AndroidStoreController::AndroidStoreController()
    : StoreController(Consts::GOOGLE_PSR_ID), _store(*Manager::services().playBilling) {}

void AndroidStoreController::initStore() {
    // All listeners are in place before start, so a report raised while the service starts up
    // still finds its handler.
    _listeners.add({this, &AndroidStoreController::purchaseComplete}, _store, PlayBilling::PURCHASE_SUCCEEDED);
    _listeners.add({this, &AndroidStoreController::purchaseRestored}, _store, PlayBilling::INVENTORY_LOADED);
    _listeners.add({this, &AndroidStoreController::purchaseFailed}, _store, PlayBilling::PURCHASE_FAILED);
    _listeners.add({this, &AndroidStoreController::getBoughtStoreItems}, _store, PlayBilling::READY);
    _store.start(Manager::settings().googlePlayLicenseKey);
}

void AndroidStoreController::getBoughtStoreItems() {
    _store.loadInventory();
}

void AndroidStoreController::consumeBoughtItems() {
    // A loaded inventory may hold nothing, and front() on an empty vector is undefined.
    if (!purchases.empty())
        buyItem(purchases.front());
}

void AndroidStoreController::consumeItem(const Purchase& purchase) {
    _store.consume(purchase.productId);
}

void AndroidStoreController::purchaseComplete(const StoreReport& report) {
    // New purchases join the back, so an older one keeps its turn: with A waiting and B arriving,
    // front() is still A.
    purchases.insert(purchases.end(), report.purchases.begin(), report.purchases.end());
    consumeBoughtItems();
}

void AndroidStoreController::purchaseRestored(const StoreReport& report) {
    // The inventory replaces the queue instead of extending it, so a purchase that is already held
    // does not appear twice.
    purchases = report.purchases;
    consumeBoughtItems();
}

void AndroidStoreController::startPurchase(const std::string& productId, const std::string& packageId) {
    // A store that is not running would send no report, so the waiting caller is released here
    // instead.
    if (_store.isRunning())
        _store.buy(productId, packageId);
    else
        runPurchaseCallback();
}

UrlVariables::value_type AndroidStoreController::ownPackage(const Purchase& purchase) const {
    return {"packageID", purchase.developerPayload};
}

UrlVariables AndroidStoreController::proofOf(const Purchase& purchase) const {
    return {{"signature", purchase.signature}, {"data", purchase.data}};
}

} // namespace kestrova
