/*
 * Pins down the ownership, key and call rules of three utility templates: a counted pointer, a
 * keyed container and member-function delegates. The pointer tests watch a static count of live
 * objects, which each of them that creates objects sets to zero first because it outlives a single
 * test. The delegate test reads the order and the arguments of the calls from a log string in the
 * receiver.
 */
#include <gtest/gtest.h>

#include <string>

#include "util/BindMember.h"
#include "util/IndexQue.h"
#include "util/stshared_ptr.h"

namespace {

// Counts live instances so that deletions can be seen.
struct Counted {
    static int alive;
    Counted() { ++alive; }
    virtual ~Counted() { --alive; }
};
int Counted::alive = 0;

struct DerivedCounted : Counted {
    static int derivedGone;
    ~DerivedCounted() override { ++derivedGone; }
};
int DerivedCounted::derivedGone = 0;

using Ptr = fund::stshared_ptr<Counted>;

TEST(SharedPtr, DefaultValueHoldsNothing) {
    Ptr p;
    EXPECT_EQ(p.get(), nullptr);
    EXPECT_EQ(p.use_count(), 0);
    // With no counter to lower, release reports -1 rather than a remaining count.
    EXPECT_EQ(p.release(), -1);
}

TEST(SharedPtr, NullRawPointerStillGetsACounter) {
    Ptr p(nullptr);
    EXPECT_EQ(p.use_count(), 1);
    Ptr q = p;
    EXPECT_EQ(q.use_count(), 2);
    EXPECT_EQ(q.release(), 1);
    EXPECT_EQ(p.release(), 0);
    // The release that returned 0 also detached p from the counter, so a further one behaves as on
    // a default pointer.
    EXPECT_EQ(p.release(), -1);
}

TEST(SharedPtr, LastOfThreeCopiesDeletesTheObject) {
    Counted::alive = 0;
    {
        Ptr a(new Counted);
        Ptr b = a;
        {
            Ptr c(b);
            EXPECT_EQ(a.use_count(), 3);
        }
        // Assigning an empty pointer gives up b's share: the count was 3 inside the block, 2 after
        // c went, and is 1 now.
        b = Ptr();
        EXPECT_EQ(Counted::alive, 1);
        EXPECT_EQ(a.use_count(), 1);
    }
    EXPECT_EQ(Counted::alive, 0);
}

TEST(SharedPtr, SelfAndSameObjectAssignmentKeepTheCount) {
    Counted::alive = 0;
    Ptr a(new Counted);
    Ptr b = a;
    Ptr& alias = a;
    // The alias makes this a true self-assignment; dropping the old share before taking the new
    // one must not lose the object when both are the same.
    a = alias;
    EXPECT_EQ(a.use_count(), 2);
    a = b;
    EXPECT_EQ(a.use_count(), 2);
    EXPECT_EQ(Counted::alive, 1);
}

TEST(SharedPtr, ReplacingAnObjectDeletesTheOldOneThroughItsVirtualDestructor) {
    Counted::alive = 0;
    DerivedCounted::derivedGone = 0;
    Ptr slot(new DerivedCounted);
    slot = Ptr(new Counted);
    EXPECT_EQ(DerivedCounted::derivedGone, 1);
    EXPECT_EQ(Counted::alive, 1);
    // The old object goes although the new pointer is null, and the null still counts as one
    // holder.
    slot = Ptr(nullptr);
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_EQ(slot.use_count(), 1);
}

TEST(IndexQue, PushTakesTheSmallestFreeKey) {
    IndexQue<std::string> q;
    EXPECT_EQ(q.Push("a"), 0u);
    EXPECT_EQ(q.Push("b"), 1u);
    EXPECT_EQ(q.Push("c"), 2u);
    std::string out;
    ASSERT_TRUE(q.Pop(1, out));
    EXPECT_EQ(out, "b");
    // Keys 0 and 2 are in use, so the gap at 1 is filled first and the next push has to go past
    // the end to 3.
    EXPECT_EQ(q.Push("d"), 1u);
    EXPECT_EQ(q.Push("e"), 3u);
    ASSERT_TRUE(q.Pop(0, out));
    ASSERT_TRUE(q.Pop(2, out));
    EXPECT_EQ(q.Push("f"), 0u);
    EXPECT_EQ(q.Push("g"), 2u);
}

TEST(IndexQue, PopOfAnAbsentKeyLeavesTheOutputAlone) {
    IndexQue<int> q;
    int out = 42;
    EXPECT_FALSE(q.Pop(0, out));
    const unsigned k = q.Push(7);
    ASSERT_TRUE(q.Pop(k, out));
    EXPECT_EQ(out, 7);
    out = 42;
    EXPECT_FALSE(q.Pop(k, out));
    EXPECT_EQ(out, 42);
    EXPECT_EQ(q.Size(), 0u);
}

struct Receiver {
    virtual ~Receiver() = default;
    virtual void Hit(int n) { log += "base" + std::to_string(n) + ";"; }
    void Pair(const std::string& bound, int n) { log += bound + std::to_string(n) + ";"; }
    bool Above(int n) { return n > limit; }
    std::string log;
    int limit = 3;
};
struct Overrider : Receiver {
    void Hit(int n) override { log += "derived" + std::to_string(n) + ";"; }
};

TEST(Delegates, CallMembersWithBoundAndCallArguments) {
    Overrider r;
    // The pointer names the base method, but a call through a member pointer is still virtual, so
    // the override writes the log.
    fund::BindMember0<Receiver, void (Receiver::*)(int)> hit(&r, &Receiver::Hit);
    hit(1);
    std::string bound = "x";
    fund::BindMember1<Receiver, void (Receiver::*)(const std::string&, int), std::string> pair(&r, &Receiver::Pair,
                                                                                               bound);
    // The delegate took its own copy of the string when it was built, so this change must not
    // reach the call below, which logs x2.
    bound = "changed";
    auto copy = pair;
    copy(2);
    EXPECT_EQ(r.log, "derived1;x2;");

    fund::BindMemberRet0<Receiver, bool (Receiver::*)(int), bool> above(&r, &Receiver::Above);
    EXPECT_TRUE(above(4));
    EXPECT_FALSE(above(3));
}

}  // namespace
