/*
 * Checks that a process-wide manager records purchase requests and passes results to a single
 * registered listener. The two halves are separate: purchase stores the product id, and deliver
 * later calls the listener and returns whether there was one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/PurchaseListener.h"
#include "engine/PurchaseManager.h"

namespace {

class Store : public eng::PurchaseListener {
public:
    void onPurchase(const char* productId, int result) override {
        answers.push_back(std::string(productId) + "=" + std::to_string(result));
    }
    std::vector<std::string> answers;
};

}  // namespace

TEST(Purchases, RequestsAreRecordedAndAnswersReachTheListener) {
    eng::PurchaseManager& manager = eng::PurchaseManager::shared();
    // The manager outlives each test, so old requests would spoil the exact comparison below.
    manager.clearRequests();
    Store store;
    manager.registerListener(&store);
    manager.purchase("com.example.td.1");
    manager.purchase("com.example.td.1");
    EXPECT_EQ(manager.requests(), (std::vector<std::string>{"com.example.td.1", "com.example.td.1"}));
    EXPECT_TRUE(store.answers.empty()) << "answers come later";
    EXPECT_TRUE(manager.deliver("com.example.td.1", 0));
    // This product was never requested, yet its answer is delivered.
    EXPECT_TRUE(manager.deliver("com.example.td.2", 1));
    EXPECT_EQ(store.answers, (std::vector<std::string>{"com.example.td.1=0", "com.example.td.2=1"}));

    Store other;
    manager.unregisterListener(&other);  // not the registered one
    EXPECT_EQ(manager.listener(), &store);
    manager.unregisterListener(&store);
    EXPECT_FALSE(manager.deliver("com.example.td.1", 0));
    EXPECT_EQ(store.answers.size(), 2u);
    manager.clearRequests();
}

TEST(Purchases, ADestroyedListenerGetsNothing) {
    eng::PurchaseManager& manager = eng::PurchaseManager::shared();
    {
        // Its destruction at the end of the block must also unregister it, or deliver would call a
        // dead object.
        Store shortLived;
        manager.registerListener(&shortLived);
    }
    EXPECT_EQ(manager.listener(), nullptr);
    EXPECT_FALSE(manager.deliver("x.1", 0));
}
