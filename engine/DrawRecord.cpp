/*
 * Keeps the drawing calls of one frame in a list that beginFrame() empties and the drawing
 * functions fill.
 */
#include "engine/DrawRecord.h"

namespace eng {

DrawRecord& DrawRecord::shared() {
    static DrawRecord* record = new DrawRecord;
    return *record;
}

void DrawRecord::beginFrame(std::size_t frame) {
    frame_ = frame;
    calls_.clear();
    node_ = nullptr;
}

std::vector<DrawCall> DrawRecord::circles() const {
    std::vector<DrawCall> found;
    for (const DrawCall& call : calls_)
        if (call.op == DrawOp::Circle) found.push_back(call);
    return found;
}

// Frame 0 comes before the first counted frame.
void DrawRecord::clear() { beginFrame(0); }

}  // namespace eng
