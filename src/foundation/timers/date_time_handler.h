#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/data/date_time.h"
#include "engine/world/component.h"

namespace engine {
class Label;
}

namespace game {

/// Counts down on a label to a moment of the local clock.
class DateTimeHandler : public engine::Component {
public:
    /// Counts down to `date` plus the hours and minutes, in place of any countdown that is running.
    void StartProcess(engine::DateTime date, int hours, int minutes, engine::Label& text,
                      std::function<void()> onTimerFinished = {});

private:
    void OnDisable() override { StopRoutine(_countdown); }
    engine::Routine CountDown(engine::DateTime target, engine::Ref<engine::Label> text,
                              std::function<void()> onTimerFinished);

    const engine::Wait _waitForSeconds = engine::Seconds(0.5);
    engine::RoutineHandle _countdown;
};

}  // namespace game
