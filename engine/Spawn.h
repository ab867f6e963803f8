// Actions together.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/Action.h"
#include "engine/Ref.h"

namespace eng {

/// Runs its parts at the same time; it lasts as long as the longest, and each part gets
/// update(1) then stop once when its own time is over.
class Spawn : public TimedAction {
public:
    /// An autoreleased spawn of the parts (null parts are skipped).
    static Spawn* create(std::initializer_list<TimedAction*> parts);
    static Spawn* create(const std::vector<TimedAction*>& parts);
    /// The spawn itself, for in-place use.
    explicit Spawn(const std::vector<TimedAction*>& parts);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    void abandonInner() override;

private:
    std::vector<Ref<TimedAction>> parts_;
    std::vector<bool> finished_;
};

}  // namespace eng
