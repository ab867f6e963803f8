#include "screens/CInAppProxy.h"

#include <algorithm>

#include "engine/MessageBox.h"
#include "engine/PurchaseManager.h"
#include "screens/StorePackage.h"
#include "state/CGData.h"
#include "state/CGStorageData.h"
#include "util/WallClock.h"

namespace {

constexpr long kSecondsADay = 86400;
constexpr int kDayStamps = 250;

// The review offer: no price, nothing credited through the platform.
ProductInfo ReviewOffer() {
    ProductInfo review;
    review.id = "review";
    review.description = "Rate the game to get 5 medals";
    return review;
}

// The jewel pack of digit n (1..5) of the package.
ProductInfo Pack(int n, float price, int jewel) {
    ProductInfo pack;
    pack.id = GetPackageId() + "." + std::to_string(n);
    pack.currency = "US$";
    pack.price = price;
    pack.jewel = jewel;
    return pack;
}

void SendEvent(const std::string& id, const std::string& detail) {
    eng::messageBox(("inapp," + id + "," + detail).c_str(), "@analytics_event@");
}

// The open save changed its money: write it, then tell the money-bag observers.
void MoneyBagChanged() {
    CGStorageData::Instance().SetDirty(true);
    CGData::Instance().ToggleMoneyBag();
}

}  // namespace

CInAppProxy& CInAppProxy::Instance() {
    static CInAppProxy proxy;
    return proxy;
}

CInAppProxy::CInAppProxy() {
    Listen();
    if (CGStorageData::Instance().purchase.reviewRewarded == 0) AddProduct(ReviewOffer());
    const struct {
        float price;
        int jewel;
    } packs[] = {{0.99f, 40}, {1.99f, 100}, {3.99f, 250}, {9.99f, 800}, {19.99f, 2000}};
    int digit = 0;
    for (const auto& pack : packs) AddProduct(Pack(++digit, pack.price, pack.jewel));
}

void CInAppProxy::Listen() { eng::PurchaseManager::shared().registerListener(this); }

std::vector<ProductInfo>::const_iterator CInAppProxy::FindProduct(const std::string& id) const {
    return std::find_if(m_products.begin(), m_products.end(), [&](const ProductInfo& p) { return p.id == id; });
}

const ProductInfo* CInAppProxy::GetProduct(const std::string& id) const {
    const auto it = FindProduct(id);
    return it == m_products.end() ? nullptr : &*it;
}

void CInAppProxy::AddProduct(const ProductInfo& product) { m_products.push_back(product); }

void CInAppProxy::DeleteProduct(const std::string& id) {
    const auto it = FindProduct(id);
    if (it != m_products.end()) m_products.erase(it);
}

void CInAppProxy::ClearProducts() {
    eng::PurchaseManager::shared().unregisterListener(this);
    m_products.clear();
}

int CInAppProxy::GetDay() const { return static_cast<int>(WallClock::Now() / kSecondsADay % kDayStamps) + 1; }

bool CInAppProxy::IsPurchaseId(const std::string& id) const { return id.find('.') != std::string::npos; }

bool CInAppProxy::Purchase(const std::string& id) {
    bool started = false;
    if (IsPurchaseId(id)) {
        if (GetProduct(id)) {
            eng::PurchaseManager::shared().purchase(id);
            ++m_waiting[id];
            started = true;
        }
    } else if (id == "review") {
        started = GrantReview();
    } else if (id == "freegold") {
        started = GrantFreeGold();
    }
    SendEvent(id, "purchase");
    return started;
}

bool CInAppProxy::GrantReview() {
    DeleteProduct("review");
    CGStorageData& save = CGStorageData::Instance();
    if (save.purchase.reviewRewarded != 0) return false;
    eng::messageBox("self", "@openurl@");
    save.money.AddJewel(kReviewJewels);
    save.purchase.reviewRewarded = 1;
    MoneyBagChanged();
    return true;
}

bool CInAppProxy::GrantFreeGold() {
    DeleteProduct("freegold");
    CGStorageData& save = CGStorageData::Instance();
    const int today = GetDay();
    if (save.purchase.freeGoldDay == today) return false;
    save.purchase.freeGoldDay = static_cast<int16_t>(today);
    save.money.AddGold(kFreeGold);
    MoneyBagChanged();
    return true;
}

bool CInAppProxy::TakeWaiting(const std::string& id) {
    auto it = m_waiting.find(id);
    if (it == m_waiting.end()) return false;
    if (--it->second == 0) m_waiting.erase(it);
    return true;
}

int CInAppProxy::Waiting(const std::string& id) const {
    auto it = m_waiting.find(id);
    return it == m_waiting.end() ? 0 : it->second;
}

void CInAppProxy::onPurchase(const char* productId, int result) {
    const std::string id = productId ? productId : "";
    const bool requested = TakeWaiting(id);
    if (result != 0)
        OnTransactionFail(id);
    else if (requested)
        OnTransactionComplete(id);
    SendEvent(id, std::to_string(result));
}

void CInAppProxy::OnTransactionComplete(const std::string& id) {
    const ProductInfo* product = GetProduct(id);
    if (!product) return;
    CGStorageData& save = CGStorageData::Instance();
    if (product->gold > 0) save.money.AddGold(product->gold);
    if (product->jewel > 0) save.money.AddJewel(product->jewel);
    if (product->flag > 0) save.purchase.product = static_cast<uint8_t>(product->flag);
    save.purchase.purchased = 1;
    // The box names the product: keep the texts before observers may change the list.
    const std::string info = product->GetDisplayInfo() + ": PURCHASED";
    MoneyBagChanged();
    eng::messageBox(info.c_str(), id.c_str());
}

void CInAppProxy::OnTransactionFail(const std::string&) {}

void CInAppProxy::OnTransactionRestore(const std::string&) {}
