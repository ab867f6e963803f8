// The in-app store's model: the product list, purchases, and the purchase manager's answers.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/PurchaseListener.h"
#include "screens/ProductInfo.h"

class CInAppProxy : public eng::PurchaseListener {
public:
    // Jewels granted once a save for rating the game; gold granted by the free gold.
    static constexpr int kReviewJewels = 5;
    static constexpr int kFreeGold = 300;

    // The store of the process, built on first use; it stays the purchase listener until exit.
    static CInAppProxy& Instance();

    // Listens to the purchase manager and lists the review offer (while the open save's review
    // is unrewarded), then the five packs of the package identifier. Tests build their own.
    CInAppProxy();
    CInAppProxy(const CInAppProxy&) = delete;
    CInAppProxy& operator=(const CInAppProxy&) = delete;

    // Registers this object as the purchase manager's listener.
    void Listen();

    // The products in the order they were added.
    const std::vector<ProductInfo>& GetProductInfos() const { return m_products; }
    // The first product with the id, or null.
    const ProductInfo* GetProduct(const std::string& id) const;
    // Appends a copy of the product.
    void AddProduct(const ProductInfo& product);
    // Removes the first product with the id, if any.
    void DeleteProduct(const std::string& id);
    // Stops listening to the purchase manager and empties the list.
    void ClearProducts();

    // The day stamp of the wall clock: whole days since the epoch, modulo 250, plus 1 (1..250).
    int GetDay() const;
    // Whether the id names a pack sold through the platform (it holds a "."); false for "".
    bool IsPurchaseId(const std::string& id) const;
    // Requests a listed pack, or grants an available "review" or "freegold"; false (nothing
    // done) for any other id. Every call is reported as "inapp,<id>,purchase".
    bool Purchase(const std::string& id);
    // The platform's answer (0 success): a success is credited only against a request of this
    // process still waiting for its answer; every answer is reported as "inapp,<id>,<result>".
    void onPurchase(const char* productId, int result) override;
    // Credits a listed product, saves, tells the money-bag observers and shows "<info>: PURCHASED".
    void OnTransactionComplete(const std::string& id);
    // A failed or cancelled purchase: nothing to undo.
    void OnTransactionFail(const std::string& id);
    // A restored purchase: nothing, the packs are consumable.
    void OnTransactionRestore(const std::string& id);
    // How many requests of the product wait for their answer.
    int Waiting(const std::string& id) const;

private:
    // Five jewels and the store page, once a save; false when already rewarded.
    bool GrantReview();
    // 300 gold once a day; false when the stored day is today's.
    bool GrantFreeGold();
    // The first product with the id, or the end of the list.
    std::vector<ProductInfo>::const_iterator FindProduct(const std::string& id) const;
    // Takes one waiting request of the product; false when none waits.
    bool TakeWaiting(const std::string& id);

    std::vector<ProductInfo> m_products;
    std::map<std::string, int> m_waiting;  // product id -> requests without an answer
};
