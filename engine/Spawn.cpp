/*
 * Converts overall progress into a time shared by the parts and gives each part its own fraction
 * of it, with finished_ marking those already completed.
 */
#include "engine/Spawn.h"

#include <algorithm>

namespace eng {

namespace {
float longest(const std::vector<TimedAction*>& parts) {
    float d = 0;
    for (TimedAction* p : parts)
        if (p) d = std::max(d, p->duration());
    return d;
}
}  // namespace

Spawn* Spawn::create(std::initializer_list<TimedAction*> parts) { return create(std::vector<TimedAction*>(parts)); }

Spawn* Spawn::create(const std::vector<TimedAction*>& parts) { return autoreleased(new Spawn(parts)); }

Spawn::Spawn(const std::vector<TimedAction*>& parts) : TimedAction(longest(parts)) {
    for (TimedAction* p : parts)
        if (p) parts_.emplace_back(p);
}

void Spawn::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    // Reset at each start so the parts can run again; update and stop index this list, so it must
    // match parts_ in size.
    finished_.assign(parts_.size(), false);
}

void Spawn::update(float t) {
    const float time = t >= 1 ? duration() : t * duration();
    Ref<Spawn> keep(this);
    for (std::size_t i = 0; i < parts_.size() && isActive(); ++i) {
        if (finished_[i]) continue;
        TimedAction* part = parts_[i].get();
        if (!part->isActive()) part->begin(target());
        if (part->duration() > time) {
            // At time 1.5 a part of 2 seconds gets 0.75, while one of 1 second falls through and
            // finishes.
            part->update(time / part->duration());
            continue;
        }
        // Set before the calls, so a callback that stops the spawn does not make stop() end this
        // part twice.
        finished_[i] = true;
        part->update(1);
        part->end();
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < parts_.size(); ++i)
        if (!finished_[i] && parts_[i]->isActive()) parts_[i]->end();
}

void Spawn::abandonInner() {
    for (auto& a : parts_) a->abandon();
}

}  // namespace eng
