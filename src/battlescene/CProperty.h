// The handle of a pop-up: a range circle around a map cell with up to three item buttons, on the
// running scene while the handle lives. The soldiers' pop-up and the drag buttons' range preview.
#pragma once

#include <vector>

#include "core/Point.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "rules/SoliderInfo.h"
#include "util/stshared_ptr.h"

namespace eng {
class Node;
}
class CItem;
class CPropertyLayer;

class CProperty {
public:
    // A pop-up around cell, its circle range cells wide in colour, on the running scene at z 2
    // (none runs: the pop-up is made but shown nowhere).
    CProperty(const Globaldef::Point& cell, float range, const eng::Color4& colour);
    // The same; the level table and the level are not used.
    CProperty(const Globaldef::Point& cell, float range, const eng::Color4& colour,
              const std::vector<Globaldef::SoliderInfo>& levels, int level);
    // Closes the pop-up: it leaves the scene and drops its items.
    virtual ~CProperty();
    CProperty(const CProperty&) = delete;
    CProperty& operator=(const CProperty&) = delete;

    // The circle's radius in cells.
    void SetRange(float range);
    // The circle's colour; the alpha given at construction stays.
    void setColor(const eng::Color3& colour);
    // Moves the circle and its items onto another cell.
    void SetPos(const Globaldef::Point& cell);
    // The node item sprites are made in.
    eng::Node* GetSpriteBatchNode() const;
    // Adds an item beside the cell; false once three are held.
    bool AddItem(const fund::stshared_ptr<CItem>& item);
    // The layer that draws and takes the touches.
    CPropertyLayer* GetLayer() const { return m_layer.get(); }

private:
    eng::Ref<CPropertyLayer> m_layer;
};
