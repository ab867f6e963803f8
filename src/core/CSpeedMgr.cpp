#include "core/CSpeedMgr.h"

#include <vector>

#include "core/CBase.h"

CSpeedMgr& CSpeedMgr::Instance() {
    static CSpeedMgr* mgr = new CSpeedMgr();
    return *mgr;
}

void CSpeedMgr::SetAcc(float factor) {
    m_factor = factor;
    // A member may leave while it is told; the others are still told.
    const std::vector<CBase*> members(m_joined.begin(), m_joined.end());
    for (CBase* object : members)
        if (m_joined.count(object)) object->SetAcc(factor);
}

void CSpeedMgr::Join(CBase* object) {
    if (m_joined.insert(object).second) object->SetAcc(m_factor);
}

void CSpeedMgr::Leave(CBase* object) { m_joined.erase(object); }
