/*
 * Unregisters a dying listener, so the shared manager keeps no dangling pointer to it.
 */
#include "engine/PurchaseListener.h"

#include "engine/PurchaseManager.h"

namespace eng {

PurchaseListener::~PurchaseListener() { PurchaseManager::shared().unregisterListener(this); }

}  // namespace eng
