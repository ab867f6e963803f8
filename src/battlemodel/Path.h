// An enemy's route: its straight roads in walking order, with a cursor that hands them out.
#pragma once

#include <vector>

#include "battlemodel/CRoad.h"

class Path {
public:
    // Rebuilds the roads from cells one step apart (start first); the cursor is left as it was.
    void LoadPath(const std::vector<Globaldef::Point>& cells);
    // Total steps of the route.
    int GetDistance() const;
    // Steps left from p to the route's end; 0 at the end and for a cell off the route.
    int GetDistance(const Globaldef::Point& p) const;
    // Restarts the cursor: the first road, or null for a path without roads.
    const CRoad* FirstRoad();
    // The road after the last one handed out, or null past the end.
    const CRoad* NextRoad();
    // The roads in walking order.
    const std::vector<CRoad>& GetRoads() const { return m_roads; }

private:
    std::vector<CRoad> m_roads;
    int m_cursor = 0;
};
