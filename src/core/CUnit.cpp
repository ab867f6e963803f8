/*
 * Gives a CBase object its map layer and its own set of character frames, filled by CreateFrame
 * and read by direction.
 */
#include "core/CUnit.h"

CUnit::CUnit(eng::Node* parent, CMapLayer* mapLayer, const char* name, eng::Point position, int z)
    : CBase(parent, name, position, z), m_mapLayer(mapLayer) {}

CUnit::~CUnit() = default;

void CUnit::CreateFrame(const char* name) { m_charFrames = *CFrameMgr::Instance().GetCharFrames(name ? name : ""); }

// The returned list still belongs to m_charFrames, so a later CreateFrame may release it.
eng::FrameList* CUnit::GetCharFrames(int direction) const {
    switch (direction) {
        case 0: return m_charFrames.left.get();
        case 1: return m_charFrames.up.get();
        case 2: return m_charFrames.right.get();
        case 3: return m_charFrames.down.get();
        default: return nullptr;
    }
}
