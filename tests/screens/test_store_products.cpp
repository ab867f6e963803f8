/*
 * Follows a store purchase from the product list to the credited save. A pack is first recorded as
 * a request in the open slot's file, then asked of the platform, and credited when a success
 * answer finds a waiting request; the review and the free gold are granted directly. Requests may
 * wait in several slot files, so the tests check memory, the files on disk, message boxes,
 * reported events and money notices side by side. The failure cases make the file system refuse a
 * slot and check that neither a request nor a credit is lost or doubled.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/CSceneMgr.h"
#include "engine/FileUtils.h"
#include "engine/MessageBox.h"
#include "screens/CInAppProxy.h"
#include "screens/ProductInfo.h"
#include "screens/StoreTest.h"
#include "state/CGStorageData.h"
#include "state/StorePackage.h"

namespace {

using Products = StoreTest;
using Entry = eng::MessageBox::Entry;

// The plain boxes shown (every title that is not a command).
std::vector<Entry> Boxes() {
    // Commands to the platform, such as "@openurl@", are recorded in the same list as the boxes a
    // player sees. They are filtered out here and the order of the rest is kept.
    std::vector<Entry> boxes;
    for (const Entry& e : eng::MessageBox::shared().entries())
        if (!eng::MessageBox::isCommand(e.title)) boxes.push_back(e);
    return boxes;
}

TEST_F(Products, TheListHasTheReviewOfferFirstOnlyWhileTheReviewIsUnrewarded) {
    // The package id outlives the test, so it is kept here and put back at the end. The checks in
    // between are EXPECTs, which do not return early and skip that.
    const std::string package = GetPackageId();
    SetPackageId("com.example.td");
    for (int rewarded : {0, 1}) {
        CGStorageData::Instance().purchase.reviewRewarded = static_cast<uint8_t>(rewarded);
        // Built anew in each round, after the flag is set, so no list from the other round is
        // carried over.
        CInAppProxy proxy;
        std::vector<std::string> texts;
        for (const ProductInfo& p : proxy.GetProductInfos())
            texts.push_back(p.id + "|" + p.GetDisplayInfo() + "|" + p.PriceString());
        std::vector<std::string> expected = {"com.example.td.1|40 Jewels|US$0.99", "com.example.td.2|100 Jewels|US$1.99",
                                             "com.example.td.3|250 Jewels|US$3.99", "com.example.td.4|800 Jewels|US$9.99",
                                             "com.example.td.5|2000 Jewels|US$19.99"};
        // The offer has no price, so its text ends right after the second bar.
        if (rewarded == 0) expected.insert(expected.begin(), "review|Rate the game to get 5 medals|");
        EXPECT_EQ(texts, expected) << "rewarded " << rewarded;
        EXPECT_EQ(proxy.GetProduct("com.example.td.9"), nullptr);
    }
    SetPackageId(package);
}

// The description is only a fallback: once there is gold or jewels, the amounts replace it.
// Without a price the price text is empty rather than a zero amount.
TEST_F(Products, TextsOfAProduct) {
    ProductInfo p;
    p.description = "nothing";
    EXPECT_EQ(p.GetDisplayInfo(), "nothing");
    EXPECT_EQ(p.PriceString(), "");
    p.gold = 300;
    EXPECT_EQ(p.GetDisplayInfo(), "300 Gold");
    p.jewel = 7;
    EXPECT_EQ(p.GetDisplayInfo(), "300 Gold, 7 Jewels");
    p.currency = "US$";
    p.price = 19.99f;
    EXPECT_EQ(p.PriceString(), "US$19.99");
    // Clears the description as well, or the text would fall back to "nothing" again.
    p.Reset();
    EXPECT_EQ(p.GetDisplayInfo(), "");
    EXPECT_EQ(p.price, 0.0f);
}

// The stamp is the whole days since time 0, modulo 250, plus 1. Second 86399 is still day 1 and
// 86400 begins day 2; day index 249 gives 250 and index 250 wraps to 1. For 1700000000 the index
// is 19675, which leaves 175 and so gives 176.
TEST_F(Products, DayStampsRunFromOneTo250) {
    CInAppProxy& proxy = CInAppProxy::Instance();
    const struct {
        long now;
        int day;
    } cases[] = {{0, 1}, {86399, 1}, {86400, 2}, {249L * 86400, 250}, {250L * 86400, 1}, {500L * 86400 + 5, 1},
                 {1700000000, 1700000000 / 86400 % 250 + 1}};
    for (const auto& c : cases) {
        Now() = c.now;
        EXPECT_EQ(proxy.GetDay(), c.day) << c.now;
    }
}

// The point separates packs sold by the platform from grants the game makes itself. It says
// nothing about whether the pack is listed: Purchase still refuses an unknown id that has one.
TEST_F(Products, OnlyIdsWithAPointArePlatformPurchases) {
    CInAppProxy& proxy = CInAppProxy::Instance();
    EXPECT_FALSE(proxy.IsPurchaseId("review"));
    EXPECT_FALSE(proxy.IsPurchaseId("freegold"));
    EXPECT_FALSE(proxy.IsPurchaseId(""));
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(proxy.IsPurchaseId(Pack(n))) << n;
}

// The plain path of one pack, with the file checked at both stages: after the request it holds the
// request and no jewels, after the answer the jewels and no request.
TEST_F(Products, APackIsRequestedThenCreditedWhenTheAnswerIsSuccess) {
    CInAppProxy proxy;
    MoneyBagWatch watch;
    eng::PurchaseManager::shared().clearRequests();
    EXPECT_TRUE(proxy.Purchase(Pack(1)));
    EXPECT_EQ(Requests(), (std::vector<std::string>{Pack(1)}));
    EXPECT_EQ(Events(), (std::vector<std::string>{"inapp," + Pack(1) + ",purchase"}));
    EXPECT_EQ(CGStorageData::Instance().money.jewel, 0) << "nothing before the answer";
    // Being on disk, the request outlives the process, so an answer that comes after a restart can
    // still be matched to it.
    EXPECT_EQ(Written().purchase.requests.Count(Pack(1)), 1) << "the request is written before the answer";
    EXPECT_EQ(Written().money.jewel, 0);

    // Goes through the purchase manager, as a platform answer does, while later tests call
    // onPurchase directly. Result 0 is success.
    EXPECT_TRUE(eng::PurchaseManager::shared().deliver(Pack(1), 0));
    const CGStorageData& save = CGStorageData::Instance();
    EXPECT_EQ(save.money.jewel, 40);
    EXPECT_EQ(save.money.gold, 0);
    EXPECT_EQ(save.purchase.purchased, 1);
    EXPECT_EQ(Written().money.jewel, 40) << "the slot is written at once";
    EXPECT_EQ(Written().purchase.purchased, 1);
    EXPECT_EQ(watch.notices, 1);
    EXPECT_EQ(Boxes(), (std::vector<Entry>{{Pack(1), "40 Jewels: PURCHASED"}}));
    EXPECT_EQ(Events(), (std::vector<std::string>{"inapp," + Pack(1) + ",purchase", "inapp," + Pack(1) + ",0"}));
    EXPECT_EQ(proxy.Waiting(Pack(1)), 0);
    // Credit and removal belong in the same write. With the jewels stored and the request left
    // behind, a repeated answer would credit the pack again.
    EXPECT_EQ(Written().purchase.requests.Count(Pack(1)), 0) << "the answered request is written with the credit";
}

// Requests are counted, not just flagged: the same pack asked for twice is owed twice, and each
// success uses up one. The third answer finds none left and adds nothing.
TEST_F(Products, AnAnswerCreditsOnlyARequestStillWaiting) {
    CInAppProxy proxy;
    MoneyBagWatch watch;
    proxy.Purchase(Pack(2));
    proxy.Purchase(Pack(2));
    EXPECT_EQ(proxy.Waiting(Pack(2)), 2);
    proxy.onPurchase(Pack(2).c_str(), 0);
    proxy.onPurchase(Pack(2).c_str(), 0);
    proxy.onPurchase(Pack(2).c_str(), 0);  // a duplicate of an answered one
    proxy.onPurchase(Pack(3).c_str(), 0);  // never requested by this process
    proxy.onPurchase(nullptr, 0);
    EXPECT_EQ(CGStorageData::Instance().money.jewel, 200) << "two requests, two credits";
    EXPECT_EQ(watch.notices, 2);
    EXPECT_EQ(Boxes().size(), 2u);
    const std::vector<std::string> events = Events();
    // The first two events are the two purchases; what remains are the five answers, the one with
    // a null id reported with an empty name.
    const std::vector<std::string> answers(events.begin() + 2, events.end());
    EXPECT_EQ(answers, (std::vector<std::string>{"inapp," + Pack(2) + ",0", "inapp," + Pack(2) + ",0",
                                                 "inapp," + Pack(2) + ",0", "inapp," + Pack(3) + ",0", "inapp,,0"}))
        << "every answer is reported";
}

// A request kept in the file of a slot that is not open (an earlier launch's, or another slot's)
// is answered there: credited and written once, and shown; the open save is left alone.
TEST_F(Products, AnAnswerFindsARequestKeptInAnotherSlotsFile) {
    CInAppProxy proxy;
    MoneyBagWatch watch;
    CGStorageData other;
    other.SetFileName("Save2.dat");
    other.money.jewel = 3;
    ASSERT_TRUE(other.purchase.requests.Add(Pack(2)));
    // Puts the request into Save2.dat, where the proxy has to find it; the object in memory is
    // unknown to the proxy.
    ASSERT_TRUE(other.SetDirty(true));

    proxy.onPurchase(Pack(2).c_str(), 0);
    proxy.onPurchase(Pack(2).c_str(), 0);  // delivered again
    CGStorageData reread;
    reread.SetFileName("Save2.dat");
    ASSERT_TRUE(reread.Load());
    // The 3 jewels already in that slot plus the 100 of the pack. The second answer finds the
    // request gone and must leave the sum alone.
    EXPECT_EQ(reread.money.jewel, 103) << "credited once";
    EXPECT_EQ(reread.purchase.purchased, 1);
    EXPECT_EQ(reread.purchase.requests.Count(Pack(2)), 0);
    EXPECT_EQ(Boxes(), (std::vector<Entry>{{Pack(2), "100 Jewels: PURCHASED"}}));
    EXPECT_EQ(CGStorageData::Instance().money.jewel, 0);
    EXPECT_EQ(watch.notices, 0) << "the open save's money did not change";
    EXPECT_EQ(Events(), (std::vector<std::string>(2, "inapp," + Pack(2) + ",0")));
}

// Requests are numbered across the slots: an answer takes the oldest request of its pack wherever
// it waits, the open save's included, and a pack that never waited elsewhere still goes to the
// open save.
TEST_F(Products, TheOldestRequestIsAnsweredFirstWhereverItWaits) {
    CInAppProxy proxy;
    CGStorageData& save = CGStorageData::Instance();
    // Numbered in this order, pack 1 waits as request 1 in slot 2 and as requests 2 and 4 in slot
    // 1; pack 2 waits as request 3 in slot 2.
    const struct {
        const char* slot;
        int pack;
    } asked[] = {{"Save2.dat", 1}, {"Save1.dat", 1}, {"Save2.dat", 2}, {"Save1.dat", 1}};
    for (const auto& a : asked) {
        // Switches the one open save to the other slot. The Load must follow, or the next write
        // would carry the previous slot's content into this file.
        save.SetFileName(a.slot);
        save.Load();
        ASSERT_TRUE(proxy.Purchase(Pack(a.pack))) << a.slot;
    }
    auto jewels = [&](const char* slot) {
        CGStorageData file;
        file.SetFileName(slot);
        file.Load();
        return file.money.jewel;
    };
    const struct {
        int pack;
        int first, second;  // jewels in the two slot files after the answer
    } answers[] = {{1, 0, 40}, {1, 40, 40}, {2, 40, 140}, {1, 80, 140}, {1, 80, 140}};
    for (const auto& a : answers) {
        proxy.onPurchase(Pack(a.pack).c_str(), 0);
        EXPECT_EQ(jewels("Save1.dat"), a.first) << a.pack;
        EXPECT_EQ(jewels("Save2.dat"), a.second) << a.pack;
    }
    EXPECT_EQ(save.money.jewel, 80) << "the open save is slot 1";
}

// A save that fails is told with the system's reason and stays dirty: the credit is not lost, and
// the next scene change writes it once the directory is back.
TEST_F(Products, ACreditThatCannotBeWrittenIsToldAndWrittenLater) {
    CInAppProxy proxy;
    CGStorageData& save = CGStorageData::Instance();
    const std::string path = dir.File("gone/Save1.dat");
    // The directory has to exist for the request, because Purchase fails when it cannot write. It
    // is removed only afterwards, so that the credit is what fails.
    std::filesystem::create_directory(dir.File("gone"));
    save.SetFullFileName(path.c_str());
    ASSERT_TRUE(proxy.Purchase(Pack(1)));
    std::filesystem::remove_all(dir.File("gone"));
    proxy.onPurchase(Pack(1).c_str(), 0);
    EXPECT_EQ(save.money.jewel, 40);
    // The dirty flag is what brings about the later write; clearing it after a failed save would
    // leave the credit in memory only.
    EXPECT_TRUE(save.IsDirty());
    const std::vector<std::string>& notices = eng::FileUtils::shared().notices();
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back(), "not saved: " + path + " (No such file or directory)");

    std::filesystem::create_directory(dir.File("gone"));
    CSceneMgr::Instance().OnSceneEnd(nullptr, 2, 0);  // a scene change that shows nothing
    EXPECT_FALSE(save.IsDirty());
    CGStorageData written;
    written.SetFullFileName(path.c_str());
    ASSERT_TRUE(written.Load());
    EXPECT_EQ(written.money.jewel, 40);
    // The late write stores the whole save, so the answered request disappears along with the
    // credit, as it does when the first write succeeds.
    EXPECT_EQ(written.purchase.requests.Count(Pack(1)), 0);
}

// A request that cannot reach the slot file is taken back and the platform is not asked; once
// writing works again the same pack is requested as usual.
TEST_F(Products, ARequestThatCannotBeWrittenIsNotSent) {
    CInAppProxy proxy;
    eng::PurchaseManager::shared().clearRequests();
    CGStorageData& save = CGStorageData::Instance();
    const std::string path = dir.File("gone/Save1.dat");
    // The directory "gone" does not exist yet, so the write of the request fails.
    save.SetFullFileName(path.c_str());
    EXPECT_FALSE(proxy.Purchase(Pack(1)));
    EXPECT_TRUE(Requests().empty()) << "nothing charged";
    EXPECT_EQ(proxy.Waiting(Pack(1)), 0) << "taken back";
    // The attempt is reported before its outcome is known, so a refused purchase leaves this event
    // too.
    EXPECT_EQ(Events(), (std::vector<std::string>{"inapp," + Pack(1) + ",purchase"}));
    EXPECT_EQ(eng::FileUtils::shared().notices().back(), "not saved: " + path + " (No such file or directory)");

    std::filesystem::create_directory(dir.File("gone"));
    EXPECT_TRUE(proxy.Purchase(Pack(1)));
    EXPECT_EQ(Requests(), (std::vector<std::string>{Pack(1)}));
    CGStorageData written;
    written.SetFullFileName(path.c_str());
    ASSERT_TRUE(written.Load());
    // A count of 2 would mean that the failed attempt had stayed in memory and was written with
    // the second; a later answer could then be credited without a matching charge.
    EXPECT_EQ(written.purchase.requests.Count(Pack(1)), 1) << "one request, the one sent";
}

// A success that finds no request while a slot file is refused is told and kept for that slot: it
// waits while the file stays refused, and once the file reads again it takes the request there.
TEST_F(Products, AnAnswerForARefusedSlotIsKeptUntilTheFileReadsAgain) {
    // The shared proxy is needed here: the scene change below is given no proxy, so the kept
    // answer has to sit where the scene manager can reach it.
    CInAppProxy& proxy = CInAppProxy::Instance();
    const std::string second = dir.File("Save2.dat");
    // A directory under the slot's name makes the file exist but be refused, unlike a missing
    // slot, which holds no request to look for.
    std::filesystem::create_directory(second);
    proxy.onPurchase(Pack(2).c_str(), 0);
    const std::vector<std::string>& notices = eng::FileUtils::shared().notices();
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back(), "not credited: " + second + " (not a regular file)");
    // The refused file might hold the request, so the answer is kept instead of being dropped as a
    // duplicate.
    EXPECT_EQ(proxy.Owing(), 1u);
    CSceneMgr::Instance().OnSceneEnd(nullptr, 2, 0);
    EXPECT_EQ(proxy.Owing(), 1u) << "still refused";
    EXPECT_TRUE(Boxes().empty());

    std::filesystem::remove(second);
    CGStorageData readable;
    readable.SetFileName("Save2.dat");
    readable.money.jewel = 1;
    // The request the kept answer is meant for. Without it the readable slot would have nothing to
    // match.
    ASSERT_TRUE(readable.purchase.requests.Add(Pack(2)));
    ASSERT_TRUE(readable.SetDirty(true));
    CSceneMgr::Instance().OnSceneEnd(nullptr, 2, 0);
    EXPECT_EQ(proxy.Owing(), 0u);
    // Reloads the same object, replacing its 1 jewel in memory with what the proxy wrote to the
    // file: 1 + 100 = 101.
    ASSERT_TRUE(readable.Load());
    EXPECT_EQ(readable.money.jewel, 101);
    EXPECT_EQ(readable.purchase.requests.Count(Pack(2)), 0) << "the answer took its request";
    EXPECT_EQ(Boxes(), (std::vector<Entry>{{Pack(2), "100 Jewels: PURCHASED"}}));
    EXPECT_EQ(CGStorageData::Instance().money.jewel, 0);
}

// A result other than 0 also closes the request. If it stayed, a later success for the same pack
// would be credited against the attempt that failed.
TEST_F(Products, AFailedAnswerOnlyReportsItsResult) {
    CInAppProxy proxy;
    MoneyBagWatch watch;
    proxy.Purchase(Pack(4));
    proxy.onPurchase(Pack(4).c_str(), 1);
    EXPECT_EQ(Events().back(), "inapp," + Pack(4) + ",1");
    EXPECT_EQ(CGStorageData::Instance().money.jewel, 0);
    EXPECT_EQ(CGStorageData::Instance().purchase.purchased, 0);
    EXPECT_EQ(watch.notices, 0);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(proxy.Waiting(Pack(4)), 0) << "the request has its answer";
    EXPECT_EQ(Written().purchase.requests.Count(Pack(4)), 0);
    EXPECT_EQ(Written().money.jewel, 0);
}

TEST_F(Products, IdsThatAreNeitherAListedPackNorAnAvailableGrantAreRefused) {
    CInAppProxy proxy;
    eng::PurchaseManager::shared().clearRequests();
    // Ids are matched exactly, so "Review" is not the review offer, and a point in the id does not
    // help a pack that is not on the list.
    for (const std::string id : {"com.other.game.1", "nothing", "", "Review"}) {
        EXPECT_FALSE(proxy.Purchase(id)) << id;
        EXPECT_EQ(Events().back(), "inapp," + id + ",purchase");
    }
    EXPECT_TRUE(Requests().empty());
    // Deleted from this local proxy only; the check on the list comes before any request is
    // recorded or sent.
    proxy.DeleteProduct(Pack(5));
    EXPECT_FALSE(proxy.Purchase(Pack(5))) << "a pack no longer listed";
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(CGStorageData::Instance().money.jewel, 0);
}

// The reward needs no platform answer: one call grants the jewels, writes the slot, opens the page
// and drops the offer from the list. The second call is reported but grants nothing and opens no
// page, leaving the five packs.
TEST_F(Products, TheReviewIsRewardedOnceASave) {
    CInAppProxy proxy;
    MoneyBagWatch watch;
    ASSERT_NE(proxy.GetProduct("review"), nullptr);
    EXPECT_TRUE(proxy.Purchase("review"));
    EXPECT_EQ(proxy.GetProduct("review"), nullptr);
    EXPECT_FALSE(proxy.Purchase("review"));
    const CGStorageData& save = CGStorageData::Instance();
    EXPECT_EQ(save.money.jewel, 5);
    EXPECT_EQ(save.purchase.reviewRewarded, 1);
    EXPECT_EQ(Written().money.jewel, 5);
    EXPECT_EQ(Sent("@openurl@"), (std::vector<std::string>{"self"}));
    EXPECT_EQ(watch.notices, 1);
    EXPECT_EQ(Events(), (std::vector<std::string>{"inapp,review,purchase", "inapp,review,purchase"}));
    EXPECT_EQ(proxy.GetProductInfos().size(), 5u);
}

TEST_F(Products, FreeGoldIsGrantedOnlyOnADayOtherThanTheStoredOne) {
    CInAppProxy proxy;
    MoneyBagWatch watch;
    CGStorageData& save = CGStorageData::Instance();
    // 10 whole days give 10 % 250 + 1 = 11. An hour later the stamp is unchanged and the grant is
    // refused; a further day makes it 12 and the gold is given again.
    Now() = 10L * 86400 + 100;  // day stamp 11
    EXPECT_TRUE(proxy.Purchase("freegold"));
    EXPECT_EQ(save.money.gold, 300);
    EXPECT_EQ(save.purchase.freeGoldDay, 11);
    EXPECT_EQ(Written().money.gold, 300);
    Now() += 3600;
    EXPECT_FALSE(proxy.Purchase("freegold")) << "the same day";
    EXPECT_EQ(save.money.gold, 300);
    Now() += 86400;
    EXPECT_TRUE(proxy.Purchase("freegold"));
    EXPECT_EQ(save.money.gold, 600);
    EXPECT_EQ(watch.notices, 2);
    // Three attempts, two grants: the refused one is reported like the others but sends no money
    // notice.
    EXPECT_EQ(Events(), std::vector<std::string>(3, "inapp,freegold,purchase"));
}

}  // namespace
