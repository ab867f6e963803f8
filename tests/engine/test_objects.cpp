/*
 * Exercises reference counts, the shared autorelease pool and weak references, with a bool that
 * turns true once the tracked object is destroyed.
 */
#include "engine/AutoreleasePool.h"
#include "engine/Ref.h"
#include "support/EngineTest.h"

using namespace eng;

using Objects = EngineTest;

TEST_F(Objects, CountsAndPoolDrain) {
    bool gone = false;
    auto* node = autoreleased(new Tracked(&gone));
    EXPECT_EQ(node->refCount(), 1);
    EXPECT_EQ(node->pooledCount(), 1);
    // The count goes to 2, so the drain takes back just the pool's share and the object survives
    // at 1.
    node->retain();
    AutoreleasePool::shared().drain();
    EXPECT_FALSE(gone);
    EXPECT_EQ(node->refCount(), 1);
    node->release();
    EXPECT_TRUE(gone);
}

TEST_F(Objects, TheFrameDrainsThePool) {
    bool gone = false;
    autoreleased(new Tracked(&gone));
    Director::shared().step(0.1f);
    EXPECT_TRUE(gone);
    EXPECT_EQ(AutoreleasePool::shared().size(), 0u);
}

TEST_F(Objects, DeletingAPooledObjectByHandLeavesThePool) {
    auto* node = autoreleased(new Tracked);
    // Deletion must take the object out of the pool, or the later drain would touch freed memory.
    delete node;
    EXPECT_EQ(AutoreleasePool::shared().size(), 0u);
    AutoreleasePool::shared().drain();
}

TEST_F(Objects, RefAndWeakRef) {
    bool gone = false;
    WeakRef<Node> weak;
    {
        Ref<Node> strong = Ref<Node>::adopt(new Tracked(&gone));
        weak = WeakRef<Node>(strong.get());
        // The weak reference adds nothing to the count.
        Ref<Node> copy = strong;
        EXPECT_EQ(strong->refCount(), 2);
        EXPECT_EQ(weak.get(), strong.get());
    }
    EXPECT_TRUE(gone);
    EXPECT_EQ(weak.get(), nullptr);
}
