// The platform's in-app purchases, headless: requests are recorded, answers injected.
#pragma once

#include <string>
#include <vector>

namespace eng {

class PurchaseListener;

/// Records purchase requests and hands answers to the one registered listener.
class PurchaseManager {
public:
    /// The engine's purchase manager; it lives for the whole process.
    static PurchaseManager& shared();

    PurchaseManager() = default;
    PurchaseManager(const PurchaseManager&) = delete;
    PurchaseManager& operator=(const PurchaseManager&) = delete;

    /// Makes `listener` the receiver of answers, replacing any earlier one.
    void registerListener(PurchaseListener* listener);
    /// Drops `listener` if it is the registered one; otherwise nothing.
    void unregisterListener(PurchaseListener* listener);
    /// The registered listener, or null.
    PurchaseListener* listener() const { return listener_; }

    /// Asks the platform to buy a product; the request is recorded.
    void purchase(const std::string& productId);
    /// Every product id requested so far, oldest first.
    const std::vector<std::string>& requests() const { return requests_; }
    /// Forgets the recorded requests.
    void clearRequests() { requests_.clear(); }

    /// No listener and no recorded request.
    void reset();

    /// The platform's answer, delivered between frames; false (dropped) when no listener is registered.
    bool deliver(const std::string& productId, int result);

private:
    PurchaseListener* listener_ = nullptr;
    std::vector<std::string> requests_;
};

}  // namespace eng
