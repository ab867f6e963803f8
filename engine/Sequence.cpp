/*
 * Turns overall progress into a time and walks a cursor over precomputed end times, finishing each
 * step that this time has passed before the next begins.
 */
#include "engine/Sequence.h"

namespace eng {

namespace {
// Adds in the same order as the constructor, so the last end time matches the total and is reached
// at t = 1.
float totalDuration(const std::vector<TimedAction*>& steps) {
    float total = 0;
    for (TimedAction* s : steps)
        if (s) total += s->duration();
    return total;
}
}  // namespace

Sequence* Sequence::create(std::initializer_list<TimedAction*> steps) { return create(std::vector<TimedAction*>(steps)); }

Sequence* Sequence::create(const std::vector<TimedAction*>& steps) { return autoreleased(new Sequence(steps)); }

Sequence::Sequence(const std::vector<TimedAction*>& steps) : TimedAction(totalDuration(steps)) {
    float end = 0;
    for (TimedAction* s : steps) {
        if (!s) continue;
        steps_.emplace_back(s);
        end += s->duration();
        ends_.push_back(end);
    }
}

void Sequence::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    cursor_ = 0;
}

void Sequence::update(float t) {
    // A boundary met up to rounding counts as reached, so a step never ends a frame late.
    const float time = t >= 1 ? duration() : t * duration() * (1 + 1e-6f);
    Ref<Sequence> keep(this);  // a step's callback may drop the last other reference
    while (cursor_ < steps_.size() && isActive()) {
        TimedAction* step = steps_[cursor_].get();
        if (!step->isActive()) step->begin(target());
        // With steps of 1 and 2 seconds the ends are 1 and 3. At t = 0.5 the time is about 1.5, so
        // the first step finishes and the second gets 0.5 / 2 = 0.25.
        const float start = cursor_ ? ends_[cursor_ - 1] : 0;
        if (ends_[cursor_] > time) {
            step->update(step->duration() > 0 ? (time - start) / step->duration() : 1);
            return;
        }
        // Moved on before the calls, so if a callback stops the sequence, stop() looks at the next
        // step and does not end this one a second time.
        ++cursor_;
        step->update(1);
        step->end();
    }
}

void Sequence::stop() {
    if (cursor_ < steps_.size() && steps_[cursor_]->isActive()) steps_[cursor_]->end();
}

void Sequence::abandonInner() {
    for (auto& a : steps_) a->abandon();
}

}  // namespace eng
