/*
 * Checks how KeyDispatcher offers a key press to its delegates, newest first until one returns
 * true, and what happens when a handler changes the list. Recorders write "name:key" into one
 * shared log, so the order of calls is compared as a whole. The dispatcher is shared by the tests,
 * so the fixture empties it after each one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/KeyDelegate.h"
#include "engine/KeyDispatcher.h"

namespace {

using Log = std::vector<std::string>;

class KeyRecorder : public eng::KeyDelegate {
public:
    KeyRecorder(std::string name, Log& log, int handles) : name_(std::move(name)), log_(log), handles_(handles) {}
    bool onKeyDown(int key) override {
        log_.push_back(name_ + ":" + std::to_string(key));
        // The hook may change the dispatcher, but must not delete this recorder: handles_ is read
        // afterwards.
        if (hook) hook();
        return key == handles_;
    }
    std::function<void()> hook;

private:
    std::string name_;
    Log& log_;
    int handles_;
};

class KeyDispatch : public ::testing::Test {
protected:
    void TearDown() override { keys.removeAllDelegates(); }
    eng::KeyDispatcher& keys = eng::KeyDispatcher::shared();
    Log log;
};

}  // namespace

TEST_F(KeyDispatch, NewestFirstUntilHandled) {
    KeyRecorder scene("scene", log, eng::KeyBack), store("store", log, eng::KeyBack), menu("menu", log, eng::KeyMenu);
    keys.addDelegate(&scene);
    keys.addDelegate(&store);
    keys.addDelegate(&menu);
    EXPECT_TRUE(keys.keyDown(eng::KeyBack));
    EXPECT_EQ(log, (Log{"menu:4", "store:4"}));
    log.clear();
    // No recorder handles 7, so all three are asked and the result is false.
    EXPECT_FALSE(keys.keyDown(7));
    EXPECT_EQ(log, (Log{"menu:7", "store:7", "scene:7"}));
    log.clear();
    keys.removeDelegate(&store);
    EXPECT_TRUE(keys.keyDown(eng::KeyBack));
    EXPECT_EQ(log, (Log{"menu:4", "scene:4"}));
}

TEST_F(KeyDispatch, SafeAgainstRemovalAndDeletionDuringDispatch) {
    auto* old = new KeyRecorder("old", log, eng::KeyBack);
    KeyRecorder oldest("oldest", log, eng::KeyBack), closer("closer", log, -1), stranger("stranger", log, -1);
    keys.addDelegate(&oldest);
    keys.addDelegate(old);
    keys.addDelegate(&closer);
    closer.hook = [&] {
        // Deleted while still registered and next in line for the key.
        delete old;
        keys.removeDelegate(&closer);
        // Removing a delegate that is not registered must do no harm.
        keys.removeDelegate(&stranger);
        keys.addDelegate(&stranger);
    };
    EXPECT_TRUE(keys.keyDown(eng::KeyBack));
    EXPECT_EQ(log, (Log{"closer:4", "oldest:4"})) << "the deleted one is skipped, the one added is not asked yet";
    EXPECT_FALSE(keys.addDelegate(&oldest));
    // The oldest and the stranger remain.
    EXPECT_EQ(keys.delegateCount(), 2u);
}
