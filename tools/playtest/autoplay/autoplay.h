#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "../hands.h"
#include "activity.h"

namespace playtest {

/// Plays as a sensible player would, from whatever state it finds. Ten times a second it looks at the game and does
/// what the most pressing of its activities asks for.
class Autoplay {
public:
    Autoplay(Driver& driver, Hands& hands);

    /// Answers whether the goal was reached before the time was over.
    bool Play(double seconds, const std::function<bool()>& goal);

private:
    Move Decide();
    void Perform(const Move& move);
    void UseThumb(const Move& move);
    void Hold(engine::Ref<engine::SceneObject> button);

    Driver& _driver;
    Hands& _hands;
    /// The most pressing first.
    std::vector<std::unique_ptr<Activity>> _activities;
};

}  // namespace playtest
