/*
 * Draws the range circle, stands the items on neighbour cells and turns touches into clicks.
 * PlaceItem gives each item a slot number, an index into GridOffsets; touchEnded runs the lifted
 * finger's cell through WhichGrid and FoundGrid and clicks the items whose slot equals the result.
 * Both sides must therefore number the cells alike. A touch outside the square, or the end of one
 * inside it, calls Close, which empties the layer.
 */
#include "battlescene/CPropertyLayer.h"

#include <algorithm>
#include <cstdlib>

#include "battlescene/CSoliderInfoBoard.h"
#include "core/CFrameMgr.h"
#include "core/Design.h"
#include "core/TouchHelper.h"
#include "engine/BatchNode.h"
#include "engine/Drawing.h"
#include "engine/TouchDispatcher.h"
#include "ui/CItem.h"

// The y here points down and is negated for the screen, whereas FoundGrid's dy points up. So slot
// 3, offset (0, −1), answers to the touched cell at dx 0, dy 1: 1 + 2 + 0 + 1 − 1 = 3.
const Globaldef::Point GridOffsets[9] = {{0, 0},  {-1, 0}, {-1, -1}, {0, -1}, {1, -1},
                                         {1, 0},  {1, 1},  {0, 1},   {-1, 1}};

namespace {

constexpr int kTouchPriority = 0;
constexpr double kCircleMargin = 0.3;  // cells drawn beyond the range, added in double precision
constexpr float kCircleStart = 3.14f;  // radians
constexpr int kCircleSegments = 400;
constexpr int kMaxItems = 3;
constexpr int kLastColumn = 11, kLastRow = 7;  // of the 12 × 8 cells of the screen

}  // namespace

CPropertyLayer::CPropertyLayer(const Globaldef::Point& cell, float range, const eng::Color4& colour)
    : m_colour(colour), m_range(range), m_cell(cell) {
    m_batchNode = CFrameMgr::CloneSpriteBatchNode("char.png");
    if (!m_batchNode) m_batchNode = eng::Node::create();  // without the image the items still show
    setTouchEnabled(true);
    SetPos(cell);
    addChild(m_batchNode.get(), 0);
}

CPropertyLayer::CPropertyLayer(const Globaldef::Point& cell, float range, const eng::Color4& colour,
                               const std::vector<Globaldef::SoliderInfo>&, int)
    : CPropertyLayer(cell, range, colour) {}

CPropertyLayer::~CPropertyLayer() {
    // The items go first, since a CPropertyItem's destructor finds its label's parent through the
    // batch node, which must still be attached.
    Close();
    removeChild(m_batchNode.get(), true);
}

void CPropertyLayer::draw() {
    eng::setTexture2D(false);
    eng::setColorArray(false);
    eng::setTexCoordArray(false);
    eng::setDrawColor(m_colour);
    // A range of 2 cells gives (2 + 0.3) × 40 = 92 pixels.
    const float radius = static_cast<float>((static_cast<double>(m_range) + kCircleMargin) * kCellSize);
    eng::drawCircle({0, 0}, radius, kCircleStart, kCircleSegments, false);
    eng::setTexture2D(true);
    eng::setColorArray(true);
    eng::setTexCoordArray(true);
}

void CPropertyLayer::registerWithTouchDispatcher() {
    eng::TouchDispatcher::shared().addDelegate(this, kTouchPriority, true);
}

bool CPropertyLayer::touchBegan(eng::Touch* touch, eng::Event*) {
    if (IsTouchIn(TouchHelper::MapConvert(TouchHelper::GetGlTouchPoint(touch)))) return true;
    Close();
    return false;
}

// An item's click may release this pop-up's last holder: the items clicked are kept meanwhile, and
// nothing of the layer is touched once it is gone.
void CPropertyLayer::touchEnded(eng::Touch* touch, eng::Event*) {
    eng::Ref<CPropertyLayer> keep(this);
    const int slot = WhichGrid(TouchHelper::MapConvert(TouchHelper::GetGlTouchPoint(touch)));
    const std::vector<PlacedItem> items = m_items;
    for (const PlacedItem& placed : items)
        if (placed.slot == slot) placed.item->OnClick();
    Close();
}

void CPropertyLayer::SetRange(float range) { m_range = range; }

void CPropertyLayer::setColor(eng::Color3 colour) {
    eng::Layer::setColor(colour);
    m_colour = {colour.r, colour.g, colour.b, m_colour.a};
}

void CPropertyLayer::SetPos(const Globaldef::Point& cell) {
    m_cell = cell;
    setPosition(TouchHelper::MapConvert(cell));
    for (PlacedItem& placed : m_items) placed.item->SetMapPos(GridOffsets[placed.slot]);
}

bool CPropertyLayer::AddItem(const fund::stshared_ptr<CItem>& item) {
    if (static_cast<int>(m_items.size()) >= kMaxItems || !item) return false;
    m_items.push_back({item, 0});
    PlaceItem();
    return true;
}

void CPropertyLayer::PlaceItem() {
    bool free[9] = {false, true, false, true, false, true, false, true, false};
    const eng::Point centre = TouchHelper::MapConvert(m_cell);
    // Taken from screen pixels, so the edges are those of the visible area even when the map is
    // scrolled: x 460 gives column 11, the last.
    const int column = static_cast<int>(centre.x / kCellSize), row = static_cast<int>(centre.y / kCellSize);
    if (column == 0)
        free[1] = free[2] = free[8] = false;
    else if (column == kLastColumn)
        free[4] = free[5] = free[6] = false;
    if (row == 0)
        free[6] = free[7] = free[8] = false;
    else if (row == kLastRow)
        free[2] = free[3] = free[4] = false;
    for (std::size_t k = 0; k < m_items.size(); ++k) {
        // Starts 0, 4 and 8 make the items try left, right, then left again. In mid-screen they
        // get slots 1, 5 and 3; in column 0, away from the corners, slots 3, 5 and 7. In a corner
        // only two slots are free, so a third item gets 0 here and keeps the slot it had.
        const int slot = GetItemPos(4 * static_cast<int>(k), free);
        if (slot == 0) continue;
        m_items[k].slot = slot;
        m_items[k].item->SetMapPos(GridOffsets[slot]);
    }
}

int CPropertyLayer::GetItemPos(int start, bool free[9]) {
    for (int i = 0; i < 8; ++i) {
        const int slot = (start + i) % 8 + 1;
        if (!free[slot]) continue;
        free[slot] = false;
        return slot;
    }
    return 0;
}

// Ring n holds 8n cells numbered from (2n − 1)²: up the left column from (−n, −n + 1), right along
// the top row, down the right column, left along the bottom row to (−n, −n).
int CPropertyLayer::FoundGrid(int dx, int dy, int rings) {
    if (dx == 0 && dy == 0) return 0;
    const int n = std::max(std::abs(dx), std::abs(dy));
    if (rings <= 0 || n > rings) return -1;
    const int first = (2 * n - 1) * (2 * n - 1);
    if (dx == -n && dy > -n) return first + dy + n - 1;
    if (dy == n) return first + 2 * n + dx + n - 1;
    if (dx == n) return first + 4 * n + n - 1 - dy;
    return first + 6 * n + n - 1 - dx;
}

// At least 1, so that the neighbour slots can be tapped even when the range is 0.
float CPropertyLayer::TouchRange() const { return std::max(m_range, 1.0f); }

bool CPropertyLayer::IsTouchIn(const Globaldef::Point& cell) const {
    const float range = TouchRange();
    return std::abs(cell.x - m_cell.x) <= range && std::abs(cell.y - m_cell.y) <= range;
}

int CPropertyLayer::WhichGrid(const Globaldef::Point& cell) const {
    if (!IsTouchIn(cell)) return -1;
    // A range of 2.5 gives two rings. Cells of the second ring are numbered 9 to 24, which no slot
    // equals, so a touch lifted there only closes the pop-up.
    return FoundGrid(cell.x - m_cell.x, cell.y - m_cell.y, static_cast<int>(TouchRange()));
}

// Runs again from ~CProperty and the destructor after a touch has closed the pop-up, so each step
// has to bear repeating.
void CPropertyLayer::Close() {
    m_infoBoard.reset();
    removeFromParent(true);
    m_items.clear();
}

int CPropertyLayer::GetSoliderInfoBoardPos(const Globaldef::Point& cell) const {
    return TouchHelper::MapConvert(cell).x < kDesignCentreX ? 3 : 2;
}
