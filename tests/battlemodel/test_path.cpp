/*
 * Checks how a list of cells becomes a walkable path. Path::LoadPath splits the cells into
 * straight CRoads, and a CRoad takes cells one at a time and refuses those that do not continue
 * its direction. Distances are counted in steps, not cells, and a cursor inside Path hands the
 * roads out in order.
 */
#include <gtest/gtest.h>

#include "battlemodel/Path.h"

namespace {
// The -9 shows through if the road is empty, because GetBegPos then leaves its argument alone.
Globaldef::Point Beg(const CRoad& r) { Globaldef::Point p{-9, -9}; r.GetBegPos(p); return p; }
Globaldef::Point End(const CRoad& r) { Globaldef::Point p{-9, -9}; r.GetEndPos(p); return p; }
}  // namespace

TEST(CRoad, AddFollowsOneDirection) {
    CRoad r;
    Globaldef::Point p{7, 7};
    EXPECT_FALSE(r.GetBegPos(p));
    EXPECT_EQ(p.x, 7);
    EXPECT_EQ(r.Add(2, 2), CRoad::ADDED);
    EXPECT_EQ(r.GetDirection(), CRoad::LEFT);  // one cell: no direction yet
    EXPECT_EQ(r.GetDistance(), 0);
    EXPECT_EQ(r.IsIn({2, 2}), 0);
    EXPECT_EQ(r.Add(2, 2), CRoad::NOT_NEXT);  // its own end
    EXPECT_EQ(r.Add(2, 4), CRoad::NOT_NEXT);  // two steps away
    EXPECT_EQ(r.Add(2, 1), CRoad::ADDED);
    EXPECT_EQ(r.GetDirection(), CRoad::DOWN);
    // A neighbouring cell in another direction is reported but not added, so the road can still go
    // on to (2, 0).
    EXPECT_EQ(r.Add(3, 1), CRoad::TURNS);
    EXPECT_EQ(r.Add(2, 0), CRoad::ADDED);
    EXPECT_EQ(r.GetCount(), 3);
    // IsIn gives the steps left to the road's end. A cell off the road also gives 0, so 0 alone
    // does not prove that the end was reached.
    EXPECT_EQ(r.IsIn({2, 2}), 2);
    EXPECT_EQ(r.IsIn({2, 1}), 1);
    EXPECT_EQ(r.IsIn({2, 0}), 0);
    EXPECT_EQ(r.IsIn({2, 3}), 0);
}

TEST(CRoad, HorizontalStepsCompareTheColumnOnly) {
    CRoad r;
    r.Add(0, 0);
    EXPECT_EQ(r.Add(1, 5), CRoad::ADDED);
    EXPECT_EQ(r.GetDirection(), CRoad::RIGHT);
    EXPECT_EQ(End(r).y, 5);
}

TEST(Path, CellsBecomeStraightRoadsSharingTheirCorners) {
    Path p;
    // The corner (2, 0) ends the first road and begins the second. Counting steps keeps it from
    // adding to the length: 2 + 2 = 4.
    p.LoadPath({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}});
    ASSERT_EQ(p.GetRoads().size(), 2u);
    const CRoad& a = p.GetRoads()[0];
    const CRoad& b = p.GetRoads()[1];
    EXPECT_EQ(a.GetDirection(), CRoad::RIGHT);
    EXPECT_EQ(a.GetCount(), 3);
    EXPECT_EQ(End(a).x, 2);
    EXPECT_EQ(b.GetDirection(), CRoad::UP);
    EXPECT_EQ(Beg(b).x, 2);
    EXPECT_EQ(Beg(b).y, 0);
    EXPECT_EQ(End(b).y, 2);
    EXPECT_EQ(p.GetDistance(), 4);
    struct { Globaldef::Point at; int left; } cases[] = {
        {{0, 0}, 4}, {{1, 0}, 3}, {{2, 0}, 2}, {{2, 1}, 1}, {{2, 2}, 0}, {{5, 5}, 0}};
    for (auto& c : cases) EXPECT_EQ(p.GetDistance(c.at), c.left) << c.at.x << "," << c.at.y;
}

TEST(Path, CursorHandsOutRoadsInOrder) {
    Path p;
    EXPECT_EQ(p.FirstRoad(), nullptr);
    EXPECT_EQ(p.NextRoad(), nullptr);
    p.LoadPath({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {2, 0}});  // up, right, down, right
    ASSERT_EQ(p.GetRoads().size(), 4u);
    EXPECT_EQ(p.FirstRoad(), &p.GetRoads()[0]);
    EXPECT_EQ(p.NextRoad(), &p.GetRoads()[1]);
    EXPECT_EQ(p.NextRoad(), &p.GetRoads()[2]);
    // The cursor stood on the third road and the new path has just one, so NextRoad finds nothing
    // until FirstRoad rewinds it.
    p.LoadPath({{0, 0}, {1, 0}});  // reloading keeps the cursor where it was
    EXPECT_EQ(p.NextRoad(), nullptr);
    EXPECT_EQ(p.FirstRoad(), &p.GetRoads()[0]);
    EXPECT_EQ(p.NextRoad(), nullptr);
    EXPECT_EQ(p.NextRoad(), nullptr);
}

TEST(Path, EmptyCellListLeavesOneEmptyRoad) {
    Path p;
    p.LoadPath({});
    ASSERT_EQ(p.GetRoads().size(), 1u);
    EXPECT_EQ(p.GetDistance(), 0);
    // Not null, yet the road holds no cells, so a caller cannot take a non-null road as proof of a
    // position.
    EXPECT_NE(p.FirstRoad(), nullptr);
}
