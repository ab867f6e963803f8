// The interface that receives the answers of the purchase manager.
#pragma once

namespace eng {

/// Receives purchase answers; result 0 is success.
class PurchaseListener {
public:
    /// Leaves the shared purchase manager, so a deleted listener gets no answer.
    virtual ~PurchaseListener();
    /// The answer for a product: 0 success, anything else failure.
    virtual void onPurchase(const char* productId, int result) = 0;
};

}  // namespace eng
