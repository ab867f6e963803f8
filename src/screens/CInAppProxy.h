// The in-app store's model: the product list, purchases, and the purchase manager's answers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/PurchaseListener.h"
#include "screens/ProductInfo.h"

class CGStorageData;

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
    // done) for any other id. A pack's request is counted in the open save and written before the
    // platform is asked; false (not asked, the request taken back) when the save has no room for
    // it or the slot file cannot be written. Every call is reported as "inapp,<id>,purchase".
    bool Purchase(const std::string& id);
    // The platform's answer (0 success) takes the oldest waiting request of the product, in the
    // open save or in another slot's file (a request of an earlier launch or of another slot). A
    // success against it is credited to that slot, written and shown; one that cannot be written
    // yet is kept until it is (SettleOwed). A success that finds nothing waiting while a slot file
    // is refused is told ("not credited") and kept for that slot; any other answer that finds
    // nothing waiting is only reported. Every answer is reported as "inapp,<id>,<result>".
    void onPurchase(const char* productId, int result) override;
    // Credits a listed product to the open save, saves, tells the money-bag observers and shows
    // "<info>: PURCHASED".
    void OnTransactionComplete(const std::string& id);
    // A failed or cancelled purchase: nothing to undo.
    void OnTransactionFail(const std::string& id);
    // A restored purchase: nothing, the packs are consumable.
    void OnTransactionRestore(const std::string& id);
    // How many requests of the product wait in the open save for their answer.
    int Waiting(const std::string& id) const;
    // Writes the answers kept for slot files that could not take them, each once its file can be
    // written (one that is still refused waits until it reads again, or until its slot is opened
    // with a new game); the router calls it at every scene change. Failures are told again.
    void SettleOwed();
    // How many answers wait to be written.
    size_t Owing() const { return m_owed.size(); }

private:
    // Counts a request of the pack in the open save and writes it; false (nothing kept) when there
    // is no room or the write fails.
    bool KeepRequest(const std::string& id);
    // Five jewels and the store page, once a save; false when already rewarded.
    bool GrantReview();
    // 300 gold once a day; false when the stored day is today's.
    bool GrantFreeGold();
    // The first product with the id, or the end of the list.
    std::vector<ProductInfo>::const_iterator FindProduct(const std::string& id) const;
    // Adds the listed product to the slot's money and store state; null when it is not listed.
    const ProductInfo* Credit(CGStorageData& slot, const std::string& id) const;
    // Calls visit with each slot file other than the open save's that loads.
    static void ForEachOtherSlot(const std::function<void(CGStorageData&)>& visit);
    // The sequence number of a new request: after every request waiting in any slot.
    static uint32_t NextRequest();
    // An answer taken for a slot file and not written to it yet.
    struct Owed {
        std::string path;  // the slot file
        std::string id;    // the product
        bool credit;       // a success to credit; else a failed answer, whose request is dropped
        bool refused;      // the file was refused when the answer came: it took none of its requests
    };

    // Takes the oldest request of the product that waits anywhere and settles it; nothing when
    // none waits.
    void Answer(const std::string& id, int result);
    // How many of the product's requests in the slot file at path answers kept here have taken.
    int Claimed(const std::string& path, const std::string& id) const;
    // Keeps a success that found no request for the first refused slot file, and tells it.
    void KeepForRefusedSlot(const std::string& id);
    // Takes the request from the slot (the open save when it is open now), credits a success,
    // writes it and shows it; false when the file cannot be read or written yet.
    bool Settle(const Owed& owed);
    // The confirmation box of a credited product.
    static void ShowPurchased(const ProductInfo& product, const std::string& id);

    std::vector<ProductInfo> m_products;
    std::vector<Owed> m_owed;  // oldest first
};
