/*
 * Answers who may cross or occupy a cell, and finds routes over the grid. Two copies of the values
 * exist: m_cells is live and carries soldier marks, while m_mapData keeps the cells as built and
 * supplies the value when a soldier leaves. A placement check marks the cell for a moment, tests
 * the ground entrances and the walkers against that state, and takes the mark away. Route search
 * and reach checks share KindTest, so they agree on what is walkable.
 */
#include "battlemodel/CMapGrid.h"

#include "battlemodel/CAStar.h"
#include "battlemodel/CReach.h"

namespace {

// Negative sizes count as 0, and widening before the product keeps it out of int range limits.
std::size_t CellCount(int width, int height) {
    return static_cast<std::size_t>(width > 0 ? width : 0) * static_cast<std::size_t>(height > 0 ? height : 0);
}

bool Same(const Globaldef::Point& a, unsigned x, unsigned y) {
    return static_cast<unsigned>(a.x) == x && static_cast<unsigned>(a.y) == y;
}

bool Same(const Globaldef::Point& a, const Globaldef::Point& b) { return a.x == b.x && a.y == b.y; }

// Fills of one placement check, one per target and fly kind, made when first needed.
class ReachCache {
public:
    explicit ReachCache(const CMapGrid& grid) : m_grid(grid) {}
    bool Reaches(const Globaldef::Point& from, const Globaldef::Point& to, int fly) {
        // Folds other kinds into WALKS, as IsWalkable does, so that they share one fill.
        if (fly != CMapGrid::FLIES && fly != CMapGrid::FLIES_DIRECT) fly = CMapGrid::WALKS;
        for (const Fill& f : m_fills)
            if (f.fly == fly && Same(f.reach.GetTarget(), to)) return f.reach.From(from);
        // The fill belongs to the target, so further starts with the same target and kind cost
        // only a lookup. It reflects the grid at this moment, which is why a cache serves one
        // check only.
        m_fills.push_back({fly, CReach(m_grid.GetWidth(), m_grid.GetHeight(), to, CMapGrid::KindTest{&m_grid, fly})});
        return m_fills.back().reach.From(from);
    }

private:
    struct Fill {
        int fly;
        CReach reach;
    };
    const CMapGrid& m_grid;
    std::vector<Fill> m_fills;
};

}  // namespace

CMapGrid::CMapGrid(int width, int height)
    : m_width(width > 0 ? width : 0), m_height(height > 0 ? height : 0), m_cells(CellCount(width, height), 0) {
    m_mapData.cells = m_cells;
    m_mapData.width = m_width;
    m_mapData.height = m_height;
}

CMapGrid::CMapGrid(int width, int height, const std::vector<int>* building, const std::vector<int>* land,
                   int highland)
    : CMapGrid(width, height) {
    const std::size_t n = m_cells.size();
    // Buildings go first and block the land step on their cells. Tile 12 becomes -12, and id 0
    // leaves the cell a road.
    if (building)
        for (std::size_t i = 0; i < n && i < building->size(); ++i)
            if (m_cells[i] == 0) m_cells[i] = -(*building)[i];
    // With highland 100, land tile 3 becomes 103. Cells past the end of a short layer keep their
    // value.
    if (land)
        for (std::size_t i = 0; i < n && i < land->size(); ++i)
            if (m_cells[i] == 0 && (*land)[i] > 0) m_cells[i] = highland + (*land)[i];
    // Copied again because the delegated constructor stored the cells while they were still all 0.
    m_mapData.cells = m_cells;
}

int CMapGrid::GetPos(unsigned x, unsigned y) const {
    return m_mapData.GetPos({static_cast<int>(x), static_cast<int>(y)});
}

int CMapGrid::GetValue(unsigned x, unsigned y) const {
    const int pos = GetPos(x, y);
    return pos < 0 ? 0 : m_cells[static_cast<std::size_t>(pos)];
}

bool CMapGrid::IsRoad(unsigned x, unsigned y) const {
    const int pos = GetPos(x, y);
    return pos >= 0 && m_cells[static_cast<std::size_t>(pos)] == 0;
}

bool CMapGrid::IsFlyRoad(unsigned x, unsigned y) const {
    // Reads the built values, so a soldier never blocks a flyer.
    return m_mapData.GetGid({static_cast<int>(x), static_cast<int>(y)}) >= 0;
}

bool CMapGrid::IsWalkable(int fly, unsigned x, unsigned y) const {
    if (fly == FLIES) return IsFlyRoad(x, y);
    if (fly == FLIES_DIRECT) return IsFlyDirectRoad(x, y);
    return IsRoad(x, y);
}

bool CMapGrid::AddSolider(unsigned x, unsigned y) {
    const int pos = GetPos(x, y);
    // A negative value is a building or a soldier already there; road and land pass.
    if (pos < 0 || m_cells[static_cast<std::size_t>(pos)] < 0) return false;
    m_cells[static_cast<std::size_t>(pos)] = SOLIDER_MARK;
    return true;
}

bool CMapGrid::DeleteSolider(unsigned x, unsigned y) {
    const int pos = GetPos(x, y);
    if (pos < 0 || m_cells[static_cast<std::size_t>(pos)] != SOLIDER_MARK) return false;
    // Restores road or land alike, since the built copy never receives a mark.
    m_cells[static_cast<std::size_t>(pos)] = m_mapData.cells[static_cast<std::size_t>(pos)];
    return true;
}

bool CMapGrid::CanPlaceSolider(unsigned x, unsigned y, const std::vector<Entry>& entries,
                               const std::vector<Walker>& walkers) {
    const int pos = GetPos(x, y);
    if (pos < 0) return false;
    int& cell = m_cells[static_cast<std::size_t>(pos)];
    // Land needs no route check because ground enemies don't walk on it; negative cells are
    // refused.
    if (cell != 0) return cell > 0;
    // The mark makes the checks see the cell as taken. Only road cells get this far, so writing 0
    // afterwards restores the value, and that must happen before returning.
    cell = SOLIDER_MARK;
    const bool ok = RoutesSurvive(x, y, entries, walkers);
    cell = 0;
    return ok;
}

bool CMapGrid::RoutesSurvive(unsigned x, unsigned y, const std::vector<Entry>& entries,
                             const std::vector<Walker>& walkers) const {
    ReachCache reach(*this);
    for (const Entry& e : entries) {
        // Flying entrances can't be cut off by a soldier.
        if (e.fly) continue;
        const Globaldef::Point from{e.fromX, e.fromY}, to{e.toX, e.toY};
        // The entrance and goal cells themselves must stay free, whatever other ways exist.
        if (Same(from, x, y) || Same(to, x, y) || !reach.Reaches(from, to, WALKS)) return false;
    }
    for (const Walker& w : walkers) {
        const Globaldef::Point to{w.entry.toX, w.entry.toY};
        // A walker already on its goal has no route left to lose.
        if (!Same(w.cell, to) && !reach.Reaches(w.cell, to, w.fly)) return false;
    }
    return true;
}

bool CMapGrid::CalcRoad(const Globaldef::Point& from, const Globaldef::Point& to, int fly, Path& path) const {
    // Equal ends succeed without loading anything, so a caller's path keeps its old content.
    if (Same(from, to)) return true;
    CAStar search(m_width, m_height, CAStar::FOUR_WAYS);
    std::vector<Globaldef::Point> cells;
    if (!search.FindPath(from, to, KindTest{this, fly}, cells)) return false;
    path.LoadPath(cells);
    return true;
}
