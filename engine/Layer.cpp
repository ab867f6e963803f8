/*
 * Ties a layer's touch registration to its running state: entering registers, exiting unregisters,
 * and toggling touches acts at once only while running.
 */
#include "engine/Layer.h"

#include "engine/Director.h"
#include "engine/TouchDispatcher.h"

namespace eng {

Layer::Layer() {
    setIgnoresAnchor(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::shared().winSize());
}

Layer* Layer::create() { return autoreleased(new Layer); }

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    // Off stage only the flag changes; onEnter reads it later.
    if (!isRunning()) return;
    if (enabled)
        registerWithTouchDispatcher();
    else
        TouchDispatcher::shared().removeDelegate(this);
}

void Layer::registerWithTouchDispatcher() {
    // Priority and swallowing are read here, so later changes wait for the next registration.
    TouchDispatcher::shared().addDelegate(this, touchPriority_, swallows_);
}

void Layer::onEnter() {
    if (touchEnabled_) registerWithTouchDispatcher();
    Node::onEnter();
}

void Layer::onExit() {
    if (touchEnabled_) TouchDispatcher::shared().removeDelegate(this);
    Node::onExit();
}

}  // namespace eng
