// Where nodes lie on the screen: a node's content box in world points, and whether two boxes share
// any area (boxes that only touch at an edge do not).
#pragma once

#include <algorithm>

#include "engine/Geometry.h"
#include "engine/Node.h"

// The axis-aligned box around the node's content rectangle, in world points.
inline eng::Rect WorldBox(const eng::Node& node) {
    const eng::Transform t = node.nodeToWorld();
    const eng::Size s = node.contentSize();
    const eng::Point corners[4] = {t.apply({0, 0}), t.apply({s.width, 0}), t.apply({0, s.height}),
                                   t.apply({s.width, s.height})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const eng::Point& p : corners) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

inline bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.origin.x < b.origin.x + b.size.width && b.origin.x < a.origin.x + a.size.width &&
           a.origin.y < b.origin.y + b.size.height && b.origin.y < a.origin.y + a.size.height;
}
