/*
 * Grows a straight run of cells one step at a time and measures how far a cell on it is from its
 * end. The second cell fixes the direction and later ones must keep to it. A refused cell leaves
 * the road unchanged.
 */
#include "battlemodel/CRoad.h"

int CRoad::Add(int x, int y) {
    if (m_count == 0) {
        m_begX = m_endX = x;
        m_begY = m_endY = y;
        m_count = 1;
        return ADDED;
    }
    DIRECTION dir;
    if (x == m_endX) {
        if (y == m_endY + 1) dir = UP;
        else if (y == m_endY - 1) dir = DOWN;
        else return NOT_NEXT;
    } else if (x == m_endX + 1) {
        dir = RIGHT;  // horizontal steps compare the column only
    } else if (x == m_endX - 1) {
        dir = LEFT;
    } else {
        return NOT_NEXT;
    }
    if (m_count == 1) m_direction = dir;
    else if (dir != m_direction) return TURNS;
    m_endX = x;
    m_endY = y;
    ++m_count;
    return ADDED;
}

bool CRoad::GetBegPos(Globaldef::Point& out) const {
    if (m_count == 0) return false;
    out = {m_begX, m_begY};
    return true;
}

bool CRoad::GetEndPos(Globaldef::Point& out) const {
    if (m_count == 0) return false;
    out = {m_endX, m_endY};
    return true;
}

// On a RIGHT road from x = 2 to x = 5, the first cell gives 3, x = 4 gives 1 and the end itself 0.
// With fewer than two cells both ends coincide, so the answer is 0.
int CRoad::IsIn(const Globaldef::Point& p) const {
    switch (m_direction) {
        case LEFT:
            return p.y == m_begY && p.x <= m_begX && p.x > m_endX ? p.x - m_endX : 0;
        case RIGHT:
            return p.y == m_begY && p.x >= m_begX && p.x < m_endX ? m_endX - p.x : 0;
        case UP:
            return p.x == m_begX && p.y >= m_begY && p.y < m_endY ? m_endY - p.y : 0;
        case DOWN:
            return p.x == m_begX && p.y <= m_begY && p.y > m_endY ? p.y - m_endY : 0;
    }
    return 0;
}
