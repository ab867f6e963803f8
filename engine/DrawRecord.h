// The headless stand-in for drawing: each frame's drawing calls, recorded in order.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/Geometry.h"

namespace eng {

class Node;

/// What a drawing call does.
enum class DrawOp { Texture2D, ColorArray, TexCoordArray, Color, Circle };

/// One recorded drawing call.
struct DrawCall {
    DrawOp op = DrawOp::Color;
    bool on = false;            ///< Texture2D, ColorArray, TexCoordArray: switched on
    Color4 color;               ///< Color: the drawing colour
    Point centre;               ///< Circle: centre in the drawing node's space
    Point worldCentre;          ///< Circle: centre in world space
    float radius = 0;           ///< Circle: radius in the node's units
    float angle = 0;            ///< Circle: start angle in radians
    int segments = 0;           ///< Circle: number of segments
    bool lineToCentre = false;  ///< Circle: a line is drawn from the start point to the centre
    const Node* node = nullptr; ///< the node whose draw() made the call (for comparison only)
};

/// The drawing calls of the current frame.
class DrawRecord {
public:
    /// The engine's record; it lives for the whole process.
    static DrawRecord& shared();

    /// Starts frame `frame`: the previous frame's calls are forgotten.
    void beginFrame(std::size_t frame);
    /// The frame the calls belong to.
    std::size_t frame() const { return frame_; }
    /// The calls of the frame, in order.
    const std::vector<DrawCall>& calls() const { return calls_; }
    /// The circles of the frame, in order.
    std::vector<DrawCall> circles() const;
    /// Appends a call.
    void add(const DrawCall& call) { calls_.push_back(call); }
    /// The node whose draw() runs (set while the tree is visited), or null.
    const Node* drawingNode() const { return node_; }
    void setDrawingNode(const Node* node) { node_ = node; }
    /// Forgets every call and the drawing node.
    void clear();

private:
    std::size_t frame_ = 0;
    std::vector<DrawCall> calls_;
    const Node* node_ = nullptr;
};

}  // namespace eng
