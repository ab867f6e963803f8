#include "screens/CInAppProxy.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "engine/FileUtils.h"
#include "engine/MessageBox.h"
#include "engine/PurchaseManager.h"
#include "state/CGData.h"
#include "state/CGStorageData.h"
#include "state/SlotFile.h"
#include "state/StorePackage.h"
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
    pack.id = PackId(n);
    pack.currency = "US$";
    pack.price = price;
    pack.jewel = jewel;
    return pack;
}

void SendEvent(const std::string& id, const std::string& detail) {
    // The event travels as a message box call: asking for "review" gives the text
    // "inapp,review,purchase".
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
    static_assert(std::size(packs) == kPacks);
    int digit = 0;
    for (const auto& pack : packs) AddProduct(Pack(++digit, pack.price, pack.jewel));
}

void CInAppProxy::Listen() { eng::PurchaseManager::shared().registerListener(this); }

std::vector<ProductInfo>::const_iterator CInAppProxy::FindProduct(const std::string& id) const {
    return std::find_if(m_products.begin(), m_products.end(), [&](const ProductInfo& p) { return p.id == id; });
}

const ProductInfo* CInAppProxy::GetProduct(const std::string& id) const {
    const auto it = FindProduct(id);
    // Points into m_products, so it holds only until a product is added or removed.
    return it == m_products.end() ? nullptr : &*it;
}

void CInAppProxy::AddProduct(const ProductInfo& product) { m_products.push_back(product); }

void CInAppProxy::DeleteProduct(const std::string& id) {
    const auto it = FindProduct(id);
    if (it != m_products.end()) m_products.erase(it);
}

void CInAppProxy::ClearProducts() {
    // Ends the listening as well as the list; Listen registers again but brings no products back.
    eng::PurchaseManager::shared().unregisterListener(this);
    m_products.clear();
}

// Stamps run from 1 to 250 and then start over. A clock of 1000000 seconds is 11 whole days,
// giving 12.
int CInAppProxy::GetDay() const { return static_cast<int>(WallClock::Now() / kSecondsADay % kDayStamps) + 1; }

bool CInAppProxy::IsPurchaseId(const std::string& id) const { return id.find('.') != std::string::npos; }

bool CInAppProxy::Purchase(const std::string& id) {
    bool started = false;
    if (IsPurchaseId(id)) {
        // Kept in the slot file first: an answer given during the call, or after a restart, finds it.
        if (GetProduct(id) && KeepRequest(id)) {
            eng::PurchaseManager::shared().purchase(id);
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

bool CInAppProxy::KeepRequest(const std::string& id) {
    CGStorageData& save = CGStorageData::Instance();
    const CPurchaseRequests before = save.purchase.requests;
    if (!save.purchase.requests.Add(id, NextRequest())) return false;
    if (save.SetDirty(true)) return true;
    // Not in the file: the platform is not asked, so nothing is charged that the slot does not keep.
    save.purchase.requests = before;
    return false;
}

bool CInAppProxy::GrantReview() {
    // The offer leaves the list even when the reward was given before.
    DeleteProduct("review");
    CGStorageData& save = CGStorageData::Instance();
    if (save.purchase.reviewRewarded != 0) return false;
    eng::messageBox("self", "@openurl@");
    save.money.AddJewel(kReviewJewels);
    // Set before MoneyBagChanged, so that the same write holds the jewels and the mark that stops
    // a second reward.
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

int CInAppProxy::Waiting(const std::string& id) const { return CGStorageData::Instance().purchase.requests.Count(id); }

void CInAppProxy::onPurchase(const char* productId, int result) {
    const std::string id = productId ? productId : "";
    if (result != 0) OnTransactionFail(id);
    Answer(id, result);
    SendEvent(id, std::to_string(result));
}

void CInAppProxy::ForEachOtherSlot(const std::function<void(CGStorageData&)>& visit) {
    const std::string& open = CGStorageData::Instance().GetPath();
    for (int n = 1; n <= SlotFile::kSlots; ++n) {
        CGStorageData slot;
        slot.SetFileName(SlotFile::FileName(n).c_str());
        if (slot.GetPath() != open && slot.Load()) visit(slot);
    }
}

uint32_t CInAppProxy::NextRequest() {
    uint32_t newest = CGStorageData::Instance().purchase.requests.Newest();
    ForEachOtherSlot([&](CGStorageData& slot) { newest = std::max(newest, slot.purchase.requests.Newest()); });
    return CPurchaseRequests::After(newest);
}

int CInAppProxy::Claimed(const std::string& path, const std::string& id) const {
    return static_cast<int>(std::count_if(m_owed.begin(), m_owed.end(), [&](const Owed& owed) {
        return !owed.refused && owed.path == path && owed.id == id;
    }));
}

void CInAppProxy::Answer(const std::string& id, int result) {
    CGStorageData& save = CGStorageData::Instance();
    // The oldest request of the product wherever it waits, past those that answers still to be
    // written took; on a tie the open save's, then the lowest-numbered slot's.
    std::optional<uint32_t> oldest;
    if (!save.GetPath().empty()) oldest = save.purchase.requests.Oldest(id, Claimed(save.GetPath(), id));
    std::string asker;
    ForEachOtherSlot([&](CGStorageData& slot) {
        const std::optional<uint32_t> seq = slot.purchase.requests.Oldest(id, Claimed(slot.GetPath(), id));
        if (seq && (!oldest || *seq < *oldest)) oldest = seq, asker = slot.GetPath();
    });
    if (!oldest) {
        if (result == 0 && GetProduct(id)) KeepForRefusedSlot(id);
        return;  // otherwise nothing waits for it: only reported
    }
    // The open save settles its own request at once; another slot's answer is kept until written.
    const Owed owed{asker.empty() ? save.GetPath() : asker, id, result == 0, false};
    if (!Settle(owed)) m_owed.push_back(owed);
}

void CInAppProxy::KeepForRefusedSlot(const std::string& id) {
    const std::string& open = CGStorageData::Instance().GetPath();
    for (int n = 1; n <= SlotFile::kSlots; ++n) {
        CGStorageData slot;
        slot.SetFileName(SlotFile::FileName(n).c_str());
        std::string refused;
        if (slot.GetPath() == open || slot.Load(&refused) || refused.empty()) continue;
        eng::FileUtils::shared().noteNotCredited(slot.GetPath(), refused);
        m_owed.push_back({slot.GetPath(), id, true, true});
        return;
    }
}

void CInAppProxy::SettleOwed() {
    for (auto it = m_owed.begin(); it != m_owed.end();) it = Settle(*it) ? m_owed.erase(it) : it + 1;
}

bool CInAppProxy::Settle(const Owed& owed) {
    CGStorageData& save = CGStorageData::Instance();
    if (owed.path == save.GetPath()) {
        // The open slot (or one opened since): the open save settles it and keeps it until it is written.
        save.purchase.requests.Take(owed.id);
        if (owed.credit && GetProduct(owed.id))
            OnTransactionComplete(owed.id);  // writes the credit with the answered request
        else
            save.SetDirty(true);
        return true;
    }
    CGStorageData slot;
    slot.SetFullFileName(owed.path.c_str());
    if (!slot.Load()) return false;  // kept until the file reads again or the slot is opened
    // A refused file's answer takes a request of the product only when the file, readable again,
    // still keeps one.
    slot.purchase.requests.Take(owed.id);
    const ProductInfo* product = owed.credit ? Credit(slot, owed.id) : nullptr;
    if (!slot.SetDirty(true)) return false;  // told; tried again at the next scene change
    if (product) ShowPurchased(*product, owed.id);
    return true;
}

const ProductInfo* CInAppProxy::Credit(CGStorageData& slot, const std::string& id) const {
    // Changes the save in memory only; the caller writes it, with the request already removed.
    const ProductInfo* product = GetProduct(id);
    if (!product) return nullptr;
    if (product->gold > 0) slot.money.AddGold(product->gold);
    if (product->jewel > 0) slot.money.AddJewel(product->jewel);
    if (product->flag > 0) slot.purchase.product = static_cast<uint8_t>(product->flag);
    slot.purchase.purchased = 1;
    return product;
}

void CInAppProxy::OnTransactionComplete(const std::string& id) {
    const ProductInfo* product = Credit(CGStorageData::Instance(), id);
    if (!product) return;
    // The box names the product: keep it before observers may change the list.
    const ProductInfo shown = *product;
    MoneyBagChanged();
    ShowPurchased(shown, id);
}

void CInAppProxy::ShowPurchased(const ProductInfo& product, const std::string& id) {
    eng::messageBox((product.GetDisplayInfo() + ": PURCHASED").c_str(), id.c_str());
}

// There is nothing to undo, since a platform purchase is credited only on a result of 0.
void CInAppProxy::OnTransactionFail(const std::string&) {}

void CInAppProxy::OnTransactionRestore(const std::string&) {}
