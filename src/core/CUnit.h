// A battle object with a map layer and one frame list per walking direction.
#pragma once

#include "core/CBase.h"
#include "core/CFrameMgr.h"

class CMapLayer;

class CUnit : public CBase {
public:
    // The CBase part with the map layer kept (not owned); Init must follow in the derived class.
    CUnit(eng::Node* parent, CMapLayer* mapLayer, const char* name, eng::Point position, int z);
    ~CUnit() override;

    // Takes the character frames of the name from the frame manager.
    void CreateFrame(const char* name) override;
    // The list of a direction: 0 left, 1 up, 2 right, 3 down; null for any other value.
    virtual eng::FrameList* GetCharFrames(int direction) const;

    CMapLayer* GetMapLayer() const { return m_mapLayer; }

protected:
    CMapLayer* m_mapLayer;
    CFrameMgr::CharFrames m_charFrames;  // held, so a removed sheet cannot pull them away
};
