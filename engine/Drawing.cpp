/*
 * Records drawing calls in place of drawing. Each function fills a DrawCall, tags it with the node
 * now drawing and appends it to the shared DrawRecord, so call order is kept.
 */
#include "engine/Drawing.h"

#include "engine/DrawRecord.h"
#include "engine/Node.h"

namespace eng {

namespace {

// Shared by the three state switches, which differ only in op.
void recordSwitch(DrawOp op, bool on) {
    DrawCall call;
    call.op = op;
    call.on = on;
    call.node = DrawRecord::shared().drawingNode();
    DrawRecord::shared().add(call);
}

}  // namespace

void setTexture2D(bool on) { recordSwitch(DrawOp::Texture2D, on); }

void setColorArray(bool on) { recordSwitch(DrawOp::ColorArray, on); }

void setTexCoordArray(bool on) { recordSwitch(DrawOp::TexCoordArray, on); }

void setDrawColor(Color4 color) {
    DrawCall call;
    call.op = DrawOp::Color;
    call.color = color;
    call.node = DrawRecord::shared().drawingNode();
    DrawRecord::shared().add(call);
}

void drawCircle(Point centre, float radius, float angle, int segments, bool lineToCentre) {
    DrawCall call;
    call.op = DrawOp::Circle;
    call.centre = centre;
    call.radius = radius;
    call.angle = angle;
    call.segments = segments;
    call.lineToCentre = lineToCentre;
    call.node = DrawRecord::shared().drawingNode();
    // Converted now, while the node's transform is the one drawn with. Without a drawing node, the
    // centre is taken as world space already.
    call.worldCentre = call.node ? call.node->convertToWorldSpace(centre) : centre;
    DrawRecord::shared().add(call);
}

}  // namespace eng
