/*
 * Records purchase requests in order and passes injected answers to at most one listener, held as
 * a plain pointer it does not own.
 */
#include "engine/PurchaseManager.h"

#include "engine/PurchaseListener.h"

namespace eng {

PurchaseManager& PurchaseManager::shared() {
    // Never destroyed: listeners that outlive static destruction may still unregister.
    static PurchaseManager* manager = new PurchaseManager;
    return *manager;
}

void PurchaseManager::registerListener(PurchaseListener* listener) { listener_ = listener; }

void PurchaseManager::unregisterListener(PurchaseListener* listener) {
    // A listener that was already replaced must not knock out its successor when it is destroyed.
    if (listener_ == listener) listener_ = nullptr;
}

void PurchaseManager::purchase(const std::string& productId) { requests_.push_back(productId); }

void PurchaseManager::reset() {
    listener_ = nullptr;
    requests_.clear();
}

// The answer is not matched against the recorded requests, which stay recorded.
bool PurchaseManager::deliver(const std::string& productId, int result) {
    if (!listener_) return false;
    listener_->onPurchase(productId.c_str(), result);
    return true;
}

}  // namespace eng
