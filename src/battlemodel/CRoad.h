// One straight stretch of an enemy's route: a run of cells in one grid direction.
#pragma once

#include "core/Point.h"

class CRoad {
public:
    enum DIRECTION { LEFT = 0, UP = 1, RIGHT = 2, DOWN = 3 };
    // Result of Add.
    enum ADD_RESULT { NOT_NEXT = 0, TURNS = 1, ADDED = 2 };

    // Extends the road by cell (x, y): ADDED, TURNS (next cell in another direction, not added) or
    // NOT_NEXT (not a neighbour of the end, not added).
    int Add(int x, int y);
    // Its direction; LEFT until it has a second cell.
    DIRECTION GetDirection() const { return m_direction; }
    // Steps along the road: its cell count minus one (0 for an empty road).
    int GetDistance() const { return m_count > 0 ? m_count - 1 : 0; }
    // Its number of cells, both ends included.
    int GetCount() const { return m_count; }
    // The first cell; false and out untouched for an empty road.
    bool GetBegPos(Globaldef::Point& out) const;
    // The last cell; false and out untouched for an empty road.
    bool GetEndPos(Globaldef::Point& out) const;
    // Steps from p to the road's end when p lies on the road before its end, else 0.
    int IsIn(const Globaldef::Point& p) const;

private:
    DIRECTION m_direction = LEFT;
    int m_begX = 0;
    int m_begY = 0;
    int m_endX = 0;
    int m_endY = 0;
    int m_count = 0;
};
