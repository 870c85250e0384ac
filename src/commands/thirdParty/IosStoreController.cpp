/*
 * Links the App Store's reports to the shared purchase handling. A successful purchase is queued
 * and passed to buyItem straight away, while its transaction stays open until consumeItem finishes
 * it.
 */
#include "commands/thirdParty/IosStoreController.h"

#include "common/Consts.h"
#include "common/utils/KSTrace.h"
#include "core/Manager.h"
#include "platform/services/DeviceServices.h"

namespace kestrova {

IosStoreController::IosStoreController()
    : StoreController(Consts::APPLE_PSR_ID), _store(*Manager::services().appStore) {}

void IosStoreController::initStore() {
    // Switched on before a listener or the restore below can bring in a purchase, so that no
    // transaction is finished ahead of consumeItem.
    _store.enableManualFinishing();
    _listeners.add({this, &IosStoreController::productsLoaded}, _store, AppStore::PRODUCTS_LOADED);
    _listeners.add({this, &IosStoreController::purchaseComplete}, _store, AppStore::PURCHASE_SUCCEEDED);
    _listeners.add({this, &IosStoreController::purchaseRestored}, _store, AppStore::TRANSACTIONS_RESTORED);
    _listeners.add({this, &IosStoreController::purchaseCancelled}, _store, AppStore::PURCHASE_CANCELLED);
    _listeners.add({this, &IosStoreController::purchaseFailed}, _store, AppStore::PURCHASE_FAILED);
    // Comes last, so that the reports it causes find their listeners.
    getBoughtStoreItems();
}

void IosStoreController::getBoughtStoreItems() {
    _store.restoreTransactions();
}

void IosStoreController::consumeItem(const Purchase& purchase) {
    _store.finishTransaction(purchase.transactionId);
}

void IosStoreController::purchaseComplete(const StoreReport& report) {
    for (const Purchase& purchase : report.purchases) {
        // Queued before it is sent, so the list already holds it when buyItem runs. A report with
        // two purchases sends both, not just the front one.
        purchases.push_back(purchase);
        buyItem(purchase);
    }
}

// Only traced: this report puts nothing in the queue.
void IosStoreController::purchaseRestored(const StoreReport&) {
    KSTrace::trace(this, KSTrace::FLOW_LOG_GORUP_ID, "transactions restored");
}

void IosStoreController::productsLoaded() {
    KSTrace::trace(this, KSTrace::FLOW_LOG_GORUP_ID, "products loaded");
}

// Cancelling leaves nothing to settle, so the waiting caller is simply released.
void IosStoreController::purchaseCancelled() {
    runPurchaseCallback();
}

// The package id is ignored, because ownPackage names the purchase to the server by its product
// id.
void IosStoreController::startPurchase(const std::string& productId, const std::string&) {
    _store.buy(productId, 1);
}

UrlVariables::value_type IosStoreController::ownPackage(const Purchase& purchase) const {
    return {"extPackageID", purchase.productId};
}

UrlVariables IosStoreController::proofOf(const Purchase& purchase) const {
    return {{"receipt", purchase.receipt}};
}

} // namespace kestrova
