// Fixture of the store tests: a fresh open save written to a temporary slot, the shop sheet, the
// store listening to the purchase manager, and a probe of the money-bag notices.
#pragma once

#include <string>
#include <vector>

#include "engine/PurchaseManager.h"
#include "engine/SpriteFrameCache.h"
#include "screens/CInAppProxy.h"
#include "state/CGData.h"
#include "state/CGStorageData.h"
#include "state/StorePackage.h"
#include "support/RouterTest.h"

// Counts the money-bag notices, as a money display of a screen does.
struct MoneyBagWatch : CGDataCallBack {
    MoneyBagWatch() { CGData::Instance().Join(this); }
    ~MoneyBagWatch() override { CGData::Instance().Leave(this); }
    void OnMoneyBagChanged(int) override { ++notices; }
    int notices = 0;
};

class StoreTest : public RouterTest {
protected:
    void SetUp() override {
        RouterTest::SetUp();
        eng::SpriteFrameCache::shared().addSheet("shop.plist");
        CGStorageData& save = CGStorageData::Instance();
        save.Reset();
        save.money = CMoney();
        save.purchase = CPurchaseData();
        save.SetFullFileName(SlotPath().c_str());
        CInAppProxy::Instance().Listen();  // the engine's reset dropped every listener
    }
    void TearDown() override {
        CGStorageData::Instance().SetFullFileName("");
        RouterTest::TearDown();
    }

    std::string SlotPath() const { return dir.File("Save1.dat"); }
    // The open save as written to its file.
    CGStorageData Written() const {
        CGStorageData slot;
        slot.SetFullFileName(SlotPath().c_str());
        slot.Load();
        return slot;
    }
    static std::string Pack(int n) { return GetPackageId() + "." + std::to_string(n); }
    static std::vector<std::string> Events() { return Sent("@analytics_event@"); }
    static const std::vector<std::string>& Requests() { return eng::PurchaseManager::shared().requests(); }

    // Gives the process's store the list a first store opened on a save in that review state shows.
    static void StockStore(bool withReview) {
        CGStorageData& save = CGStorageData::Instance();
        const uint8_t rewarded = save.purchase.reviewRewarded;
        save.purchase.reviewRewarded = withReview ? 0 : 1;
        std::vector<ProductInfo> products;
        {
            CInAppProxy first;
            products = first.GetProductInfos();
        }
        save.purchase.reviewRewarded = rewarded;
        CInAppProxy& store = CInAppProxy::Instance();
        store.ClearProducts();
        for (const ProductInfo& p : products) store.AddProduct(p);
        store.Listen();
    }
};
