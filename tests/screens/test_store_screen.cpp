/*
 * Drives the store screen with simulated touches and keys, then compares row positions, button
 * pictures, money, purchase requests and reported events with expected values. A test stocks the
 * products and sets the save first, shows a screen and only then opens the store over it, because
 * the rows depend on both. Rows sit in slots 40 apart, so the same arithmetic gives where to touch
 * and where a row must be. The router, save, product list and purchase queue are shared instances,
 * so the fixture clears old requests before a test and resets the director after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CSceneCallBack.h"
#include "app/CSceneMgr.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/KeyDispatcher.h"
#include "engine/MessageBox.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextLabel.h"
#include "engine/TouchDelegate.h"
#include "engine/TouchDispatcher.h"
#include "engine/TouchDriver.h"
#include "screens/CBag.h"
#include "screens/CInappScene.h"
#include "screens/CLabelWithLabel.h"
#include "screens/CMapScene.h"
#include "screens/CMoneyInfo.h"
#include "screens/CShopScene.h"
#include "screens/CSkillScene.h"
#include "screens/StoreTest.h"
#include "support/NodeBoxes.h"
#include "ui/CMenuItemFrame.h"

namespace {

// A touch handler registered before the store, as a screen below it that takes touches.
struct Below : eng::TouchDelegate {
    // Registers on construction, so the object has to be created before the store opens to count
    // as lying below it.
    Below() { eng::TouchDispatcher::shared().addDelegate(this, 0, true); }
    bool touchBegan(eng::Touch*, eng::Event*) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

class StoreScreen : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        CSceneMgr::Instance();
        // Tests compare the request list as a whole or by its last entry, so requests of an
        // earlier test must be gone.
        eng::PurchaseManager::shared().clearRequests();
    }
    void TearDown() override {
        eng::Director::shared().reset();
        StoreTest::TearDown();
    }

    // Shows the screen of the code, the only scene.
    eng::Scene* Show(int code) {
        CSceneMgr& router = CSceneMgr::Instance();
        router.OnSceneEnd(router.GetCurScene(), code, 0);
        // The new scene is read only after a step; the router has been told of the change by then,
        // and the step lets it take effect.
        Step();
        return router.GetCurScene();
    }
    // Pushes the store over the running scene as code 12 does.
    CInappScene* OpenStore() {
        CSceneMgr& router = CSceneMgr::Instance();
        router.OnSceneEnd(router.GetCurScene(), SCENE_INAPP, 0);
        Step();
        // Gives null when the current scene is not the store, so callers assert on the result
        // before using it.
        return dynamic_cast<CInappScene*>(router.GetCurScene());
    }
    // The centre of the button in slot k.
    static eng::Point ButtonAt(int k) { return {410, 300.0f - 40 * k}; }
    // The y of the texts in slot k.
    static float TextY(int k) { return 300.0f - 40 * k; }
    // Takes the position as the middle of the node: a text 100 wide at x 80 starts at 30.
    static float LeftEdge(const eng::Node* n) { return n->position().x - n->contentSize().width / 2; }
    // Whether the button shows the normal picture of that frame name.
    static bool Shows(const CMenuItemFrame* button, const std::string& frame) {
        // A button whose normal image is missing or is no sprite counts as not showing the frame.
        // "buy" is looked up as "buy1.png".
        const auto* picture = dynamic_cast<const eng::Sprite*>(button->normalImage());
        return picture && picture->isFrameDisplayed(eng::SpriteFrameCache::shared().find(frame + "1.png"));
    }
    // Both ends are included: 6 to 10 adds five products, "extra.6" to "extra.10".
    static void AddPacks(int from, int to) {
        for (int n = from; n <= to; ++n) {
            ProductInfo p;
            p.id = "extra." + std::to_string(n);
            p.jewel = n;
            CInAppProxy::Instance().AddProduct(p);
        }
    }

    eng::TouchDriver touch;
};

TEST_F(StoreScreen, RowsListTheProductsWithTheirButtons) {
    const struct {
        bool listed, rewarded;  // the review offer in the list; the review rewarded when the store opens
        size_t rows;
    } cases[] = {{true, false, 6}, {true, true, 5}, {false, true, 5}};
    // The offer is shown only when it is listed and not yet rewarded, so only the first case has a
    // row above the five packs.
    for (const auto& c : cases) {
        StockStore(c.listed);
        // Set before the store opens; the second case still stocks the offer, and this flag alone
        // must hide it.
        CGStorageData::Instance().purchase.reviewRewarded = c.rewarded ? 1 : 0;
        Show(SCENE_MAP);
        CInappScene* store = OpenStore();
        ASSERT_NE(store, nullptr);
        EXPECT_FALSE(eng::FileUtils::shared().missingFileNotice());
        const auto& rows = store->GetRows();
        ASSERT_EQ(rows.size(), c.rows);
        const bool review = c.rows == 6;
        for (size_t k = 0; k < rows.size(); ++k) {
            const CLabelWithLabel& row = *rows[k];
            // Pack numbers start at 1. With the offer in row 0, row 2 holds pack 2; without it,
            // row 2 holds pack 3.
            const int pack = static_cast<int>(k) + (review ? 0 : 1);
            const std::string id = review && k == 0 ? "review" : Pack(pack);
            EXPECT_EQ(row.GetData(), id);
            EXPECT_EQ(row.GetLeft()->position().y, TextY(static_cast<int>(k))) << k;
            EXPECT_EQ(row.GetRight()->position().y, TextY(static_cast<int>(k)));
            // Compares left edges, not centres, because texts of different widths must still line
            // up in their column.
            EXPECT_EQ(LeftEdge(row.GetLeft()), 30.0f);
            EXPECT_EQ(LeftEdge(row.GetRight()), 280.0f);
            EXPECT_EQ(row.GetButton()->position(), ButtonAt(static_cast<int>(k)));
            EXPECT_TRUE(Shows(row.GetButton(), id == "review" ? "review" : "buy")) << id;
        }
        if (review) {
            EXPECT_EQ(rows[0]->GetLeft()->string(), "Rate the game to get 5 medals");
            EXPECT_EQ(rows[0]->GetRight()->string(), "");
        }
        EXPECT_EQ(rows[review ? 1 : 0]->GetLeft()->string(), "40 Jewels");
        EXPECT_EQ(rows[review ? 1 : 0]->GetRight()->string(), "US$0.99");
    }
}

// The close button in the top-left corner shares no point with the texts of the first row, with or
// without the review offer there.
TEST_F(StoreScreen, TheCloseButtonLeavesTheFirstRowsTextsFree) {
    for (bool review : {true, false}) {
        StockStore(review);
        Show(SCENE_MAP);
        CInappScene* store = OpenStore();
        ASSERT_NE(store, nullptr);
        const CMenuItemFrame* close = nullptr;
        // The button is found by its picture among the grandchildren of the store, so the test
        // needs no accessor for it.
        for (const eng::Node* child : store->children())
            for (const eng::Node* item : child->children())
                if (const auto* button = dynamic_cast<const CMenuItemFrame*>(item); button && Shows(button, "close"))
                    close = button;
        ASSERT_NE(close, nullptr);
        const eng::Rect box = WorldBox(*close);
        // Without this check, moving the button away would also satisfy the overlap test below.
        EXPECT_TRUE(box.contains({20, 300})) << "the close button stays where it was";
        const CLabelWithLabel& first = *store->GetRows().front();
        for (const eng::Node* text : {static_cast<const eng::Node*>(first.GetLeft()), static_cast<const eng::Node*>(first.GetRight())})
            EXPECT_FALSE(Overlap(box, WorldBox(*text))) << first.GetLeft()->string();
    }
}

// The store over each screen that opens it: a purchase reaches the screen's wallet, no
// touch falls through, and the back key pops the store once.
TEST_F(StoreScreen, APurchaseReachesTheScreenBelowAndNoTouchFallsThrough) {
    for (int code : {SCENE_MAP, SCENE_SKILL, SCENE_SHOP}) {
        StockStore(false);
        // Starting from no money makes the 40 jewels checked below the yield of this one purchase.
        CGStorageData::Instance().money = CMoney();
        eng::Scene* screen = Show(code);
        // Created after the screen and before the store. Its count starts here, so the 0 expected
        // at the end also covers the tap on the map's button.
        Below below;
        MoneyBagWatch wallet;
        if (code == SCENE_MAP) {
            touch.tap({360, 300});  // the map's "morecash"
            Step();
        } else {
            OpenStore();
        }
        auto* store = dynamic_cast<CInappScene*>(eng::Director::shared().runningScene());
        ASSERT_NE(store, nullptr) << code;
        eng::MessageBox::shared().reset();

        // The review offer is not stocked, so slot 0 holds the first pack.
        touch.tap(ButtonAt(0));
        EXPECT_EQ(Requests().back(), Pack(1));
        eng::PurchaseManager::shared().deliver(Pack(1), 0);
        Step();
        EXPECT_EQ(wallet.notices, 1) << code;
        // These two screens show a wallet of their own, which must follow the purchase while the
        // store covers them.
        if (code == SCENE_SKILL) {
            auto* skills = dynamic_cast<CSkillScene*>(screen);
            ASSERT_NE(skills, nullptr);
            EXPECT_EQ(skills->GetWallet()->GetMoney().jewel, 40);
        } else if (code == SCENE_SHOP) {
            auto* shop = dynamic_cast<CShopScene*>(screen);
            ASSERT_NE(shop, nullptr);
            EXPECT_EQ(shop->GetBag()->GetWallet()->GetMoney().jewel, 40);
        }
        EXPECT_EQ(CGStorageData::Instance().money.jewel, 40);
        EXPECT_EQ(Written().money.jewel, 40);
        EXPECT_EQ(Events(), (std::vector<std::string>{"inapp," + Pack(1) + ",purchase", "inapp," + Pack(1) + ",0"}));

        // All three points miss the buttons, which are centred at x 410; the last is level with
        // row 0. The store has to take such touches as well.
        for (eng::Point p : {eng::Point{240, 40}, eng::Point{240, 5}, eng::Point{200, 300}}) touch.tap(p);
        touch.began(0, {200, 220});  // a drag, and a second finger during it
        touch.began(1, {200, 40});
        touch.ended(1, {200, 40});
        EXPECT_TRUE(store->IsDragging()) << "the second finger leaves the drag alone";
        touch.ended(0, {200, 220});
        EXPECT_EQ(below.touches, 0) << code;

        // Counted before the pop: a screen built again would add a page.
        const size_t pages = Pages().size();
        // Both presses come before the step that carries out the pop. Each is taken, yet only the
        // store may go, leaving one scene.
        EXPECT_TRUE(eng::KeyDispatcher::shared().keyDown(eng::KeyBack));
        EXPECT_TRUE(eng::KeyDispatcher::shared().keyDown(eng::KeyBack));
        Step();
        EXPECT_EQ(eng::Director::shared().runningScene(), screen) << code;
        EXPECT_EQ(eng::Director::shared().sceneCount(), 1u);
        EXPECT_EQ(Pages().size(), pages) << "popped, not rebuilt";
    }
}

TEST_F(StoreScreen, DraggingMovesTheRowsAndSnapsBackToWholeRows) {
    StockStore(true);
    Show(SCENE_MAP);
    CInappScene* store = OpenStore();
    ASSERT_NE(store, nullptr);
    const auto& rows = store->GetRows();
    touch.began(0, {200, 220});  // on row 2, off its button
    touch.moved(0, {200, 120});
    // During the drag rows follow the finger exactly, without snapping: 100 down puts row 0 at 200
    // and row 5 at 0.
    EXPECT_EQ(rows[0]->GetLeft()->position().y, TextY(0) - 100);
    EXPECT_EQ(rows[5]->GetButton()->position().y, TextY(5) - 100);
    touch.ended(0, {200, 120});
    EXPECT_EQ(store->GetTop(), 0) << "six rows fit the screen";
    EXPECT_EQ(rows[0]->GetLeft()->position().y, TextY(0));

    touch.began(0, {200, 220});
    touch.moved(0, {200, 250});
    // A cancel ends the drag like a release: row 2, moved from 220 to 250, must be back at 220.
    touch.cancelled(0, {200, 250});
    EXPECT_FALSE(store->IsDragging());
    EXPECT_EQ(rows[2]->GetLeft()->position().y, TextY(2));
}

TEST_F(StoreScreen, TenRowsScrollWithinTheirBounds) {
    StockStore(false);
    // Five stocked packs and these five make ten rows. With eight slots the top row can be 0, 1 or
    // 2.
    AddPacks(6, 10);
    Show(SCENE_MAP);
    CInappScene* store = OpenStore();
    ASSERT_NE(store, nullptr);
    const auto& rows = store->GetRows();
    ASSERT_EQ(rows.size(), 10u);
    touch.began(0, {200, 220});  // row 2 ...
    // 80 up is two slots of 40, so row 2 becomes the top row and row 0 goes to y 380.
    touch.moved(0, {200, 300});  // ... to the top slot
    touch.ended(0, {200, 300});
    EXPECT_EQ(store->GetTop(), 2);
    for (int i = 2; i < 10; ++i) EXPECT_EQ(rows[i]->GetLeft()->position().y, TextY(i - 2)) << i;
    EXPECT_GT(rows[0]->GetLeft()->position().y, 320.0f) << "rows above the window stay off the screen";

    touch.began(0, {200, 20});  // row 9, in the bottom slot, to the top
    // 280 up would be seven more rows, but the top is already at its limit of 2.
    touch.moved(0, {200, 300});
    touch.ended(0, {200, 300});
    EXPECT_EQ(store->GetTop(), 2) << "the last row stays in the bottom slot";

    const struct {
        int n, top;
    } moves[] = {{-5, 0}, {1, 1}, {100, 2}, {0, 2}, {-1, 1}, {-100, 0}};
    // The moves build on each other, starting from top 2: -5 stops at 0, 1 gives 1, 100 stops at
    // 2, 0 changes nothing, -1 gives 1 and -100 stops at 0.
    for (const auto& m : moves) {
        store->Move(m.n);
        EXPECT_EQ(store->GetTop(), m.top) << m.n;
        EXPECT_EQ(rows[m.top]->GetLeft()->position().y, TextY(0));
    }
}

TEST_F(StoreScreen, ButtonsBuyGrantOrRefuse) {
    StockStore(true);
    ProductInfo free;
    free.id = "freegold";
    free.gold = 300;
    CInAppProxy::Instance().AddProduct(free);
    ProductInfo unknown;  // neither a pack nor a grant
    unknown.id = "coupon";
    unknown.description = "A coupon";
    CInAppProxy::Instance().AddProduct(unknown);
    CGStorageData& save = CGStorageData::Instance();
    save.purchase.freeGoldDay = static_cast<int16_t>(CInAppProxy::Instance().GetDay());  // claimed today
    Show(SCENE_MAP);
    CInappScene* store = OpenStore();
    ASSERT_NE(store, nullptr);
    const auto& rows = store->GetRows();
    // Offer, five packs, free gold and coupon fill exactly the eight slots, so each button can be
    // tapped without scrolling.
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_TRUE(Shows(rows[6]->GetButton(), "get"));
    EXPECT_TRUE(Shows(rows[7]->GetButton(), "buy"));
    eng::MessageBox::shared().reset();

    touch.tap(ButtonAt(0));  // review
    EXPECT_EQ(save.money.jewel, 5);
    EXPECT_FALSE(rows[0]->GetButton()->isEnabled());
    touch.tap(ButtonAt(0));  // disabled: nothing
    // The pack's button stays enabled, and two taps make two separate requests.
    touch.tap(ButtonAt(1));
    touch.tap(ButtonAt(1));
    EXPECT_EQ(Requests(), (std::vector<std::string>{Pack(1), Pack(1)}));
    touch.tap(ButtonAt(6));  // free gold already claimed today
    EXPECT_EQ(save.money.gold, 0);
    EXPECT_FALSE(rows[6]->GetButton()->isEnabled());
    touch.tap(ButtonAt(7));  // refused: its button stays enabled
    EXPECT_TRUE(rows[7]->GetButton()->isEnabled());
    // Two messages for two refusals, the claimed free gold and the coupon; neither adds a purchase
    // request.
    EXPECT_EQ(Sent("Vardenhold"), std::vector<std::string>(2, "Can't make purchase"));
    EXPECT_EQ(Requests().size(), 2u);
    // A tap is reported even when it is then refused, but the tap on the disabled review button
    // leaves no entry.
    EXPECT_EQ(Events(), (std::vector<std::string>{"inapp,review,purchase", "inapp," + Pack(1) + ",purchase",
                                                  "inapp," + Pack(1) + ",purchase", "inapp,freegold,purchase",
                                                  "inapp,coupon,purchase"}));
    // Answers both open requests, so that none is still waiting when the test ends.
    for (int i = 0; i < 2; ++i) eng::PurchaseManager::shared().deliver(Pack(1), 1);
    EXPECT_EQ(CInAppProxy::Instance().Waiting(Pack(1)), 0);
}

}  // namespace
