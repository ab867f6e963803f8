/*
 * Supplies defaults under which a delegate claims nothing, and ends its registration on
 * destruction, in the shared dispatcher only; another dispatcher needs an explicit removal.
 */
#include "engine/TouchDelegate.h"

#include "engine/Node.h"
#include "engine/TouchDispatcher.h"

namespace eng {

TouchDelegate::~TouchDelegate() { TouchDispatcher::shared().removeDelegate(this); }

bool TouchDelegate::touchBegan(Touch*, Event*) { return false; }
void TouchDelegate::touchMoved(Touch*, Event*) {}
void TouchDelegate::touchEnded(Touch*, Event*) {}
void TouchDelegate::touchCancelled(Touch*, Event*) {}
const Node* TouchDelegate::touchNode() const { return dynamic_cast<const Node*>(this); }

}  // namespace eng
