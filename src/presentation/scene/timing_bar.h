#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/world/scene_object.h"
#include "firstplay/devtools/hack.h"
#include "presentation/scene/timing_bar_haptic_handler.h"

namespace game {

template <class T>
struct RangeMapEntry {
    float min = 0;
    float max = 0;
    T value{};

    bool IsValid(float target) const { return min <= target && target <= max; }
};

/// A value that swings between -1 and 1 until it is stopped, and the table of what each stop is worth.
template <class T>
class TimingBarController {
public:
    // Authored.
    engine::Ease ease = engine::Ease::Linear;
    std::vector<RangeMapEntry<T>> rangeMapEntry;  ///< Where ranges overlap, the first wins.

    // Kept with the authored data; the swing reads none of them.
    float StartValue = 0;
    float EndValue = 0;
    int LoopValue = 0;
    engine::Loop LoopType = engine::Loop::Restart;

    /// One way takes `duration`. Name the object that holds this controller, so that the swing cannot outlive it.
    void StartBar(int id, float duration, std::function<void(float)> onUpdate, const engine::Object* owner = nullptr) {
        _id = id;
        KillTween();
        _currentValue = 0;
        engine::tween::Between(owner, -1, 1, duration, [this](float value) { _currentValue = value; })
            .Ease(ease)
            .Loops(engine::Tween::kForever, engine::Loop::Yoyo)
            .Id(id)
            .OnUpdate([this, onUpdate = std::move(onUpdate)] {
                if (onUpdate) onUpdate(_currentValue);
            });
    }

    /// An empty T when it stops between the ranges.
    T StopBar() {
        KillTween();
        for (const auto& entry : rangeMapEntry) {
            if (entry.IsValid(_currentValue)) return entry.value;
        }
        return {};
    }

    void KillTween() { engine::tween::Kill(_id); }

    std::pair<float, float> MinMax() const {
        float min = std::numeric_limits<float>::max();
        float max = std::numeric_limits<float>::lowest();
        for (const auto& entry : rangeMapEntry) {
            min = std::min(min, entry.min);
            max = std::max(max, entry.max);
        }
        return {min, max};
    }

    int GetId() const { return engine::TruncateToInt(engine::Time::Now()); }

private:
    float _currentValue = 0;
    int _id = 0;
};

/// Shows a timing bar as a swinging pointer.
template <class T>
class TimingBarUIHandler : public engine::Component {
public:
    // Authored.
    float rotateMultiplier = 90;  ///< Degrees for each unit of the value.
    engine::Ref<engine::Transform> rotateTarget;
    TimingBarController<T> timingBar;
    TimingBarHapticHandler hapticHandler;

    void StartBar(float duration) {
        hapticHandler.LoadLatestValue(timingBar.MinMax().first);
        timingBar.StartBar(
            GetObject().InstanceId(), duration, [this](float value) { OnBarUpdate(value); }, this);
    }

    T StopBar() { return timingBar.StopBar(); }

    void OnBarUpdate(float value) {
        rotateTarget->SetEulerAngles({0, 0, rotateMultiplier * value});
        hapticHandler.TickHaptic(value);
    }

private:
    void OnEnable() override { Hack::OnHackTrigger.Add(this, &TimingBarUIHandler::OnHackTrigger); }
    void OnDisable() override { Hack::OnHackTrigger.Remove(this, &TimingBarUIHandler::OnHackTrigger); }
    void OnDestroy() override { timingBar.KillTween(); }
    void OnHackTrigger() { hapticHandler.TriggerVisualize(); }
};

/// The slap game's bar, whose stops are the ids of slap powers.
class TimingBarUIHandlerSlapPowerType : public TimingBarUIHandler<std::string> {};

}  // namespace game
