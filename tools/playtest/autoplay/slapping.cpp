#include "slapping.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "minigames/slap/remote_slap_data.h"
#include "minigames/slap/slap_energy.h"
#include "minigames/slap/slap_fight_ui.h"
#include "minigames/slap/slap_manager.h"
#include "minigames/slap/slap_match_end.h"
#include "presentation/scene/timing_bar.h"
#include "presentation/ui/toggleable_panel.h"
#include "quests/core/quest_controller.h"
#include "sight.h"
#include "world_snapshot.h"

namespace playtest {
namespace {

/// A look, a tenth of a second, and then the finger comes down.
constexpr float kReaction = 0.1f + 1.0f / 60;
/// Longer than any turn, fall or panel takes.
constexpr double kIdleSeconds = 25;

template <class T>
engine::Ref<T> Find() {
    const auto found = FindAll<T>();
    return found.empty() ? engine::Ref<T>() : found.front();
}

/// The first button of the ring's components of a kind that can be tapped now.
template <class T>
engine::Ref<engine::SceneObject> ButtonOf(const Sight& sight) {
    for (const auto& component : FindAll<T>()) {
        if (!component->button) continue;
        if (const auto button = sight.Button(component->button->GetObject().Name())) return button;
    }
    return {};
}

float Strength(const std::string& modifier) {
    const game::SlapDamageModifier* found = game::SlapManager::RemoteData().damageData.GetDamageModifier(modifier);
    return found ? found->value : 0;
}

/// The two strongest kinds of slap that the bar offers, or the one when it offers only one.
float StrongEnough(const std::vector<game::RangeMapEntry<std::string>>& ranges) {
    std::vector<float> strengths;
    for (const auto& range : ranges) strengths.push_back(Strength(range.value));
    std::ranges::sort(strengths, std::greater<>());
    strengths.erase(std::unique(strengths.begin(), strengths.end()), strengths.end());
    if (strengths.empty()) return 0;
    return strengths[std::min<size_t>(1, strengths.size() - 1)];
}

/// Where a pointer that swings between -1 and 1 will be after `seconds`.
float Ahead(float value, float direction, float speed, float seconds) {
    float next = value + direction * speed * seconds;
    if (next > 1) next = 2 - next;
    if (next < -1) next = -2 - next;
    return next;
}

}  // namespace

std::optional<Move> Slapping::Consider(const Sight& sight) {
    if (sight.Has("level_slap")) {
        if (!_lastAction) _lastAction = sight.Now();
        std::optional<Move> move = InRing(sight);
        if (move && move->tap) _lastAction = sight.Now();
        if (sight.Now() - *_lastAction > kIdleSeconds) {
            if (const auto exit = ButtonOf<game::SlapLevelExitButton>(sight)) return Move{.tap = exit};
        }
        return move;
    }
    _lastValue.reset();
    _lastAction.reset();
    if (!game::SlapManager::RemoteData().Enabled() || !sight.IsInPrison() || !sight.Has("day")) return std::nullopt;
    // Once the day's work is done the night is near, and its digging matters more than a match.
    if (!game::QuestController::GetAvailableQuest()) return std::nullopt;
    if (!game::SlapManager::IsSlapLevelReady()) return std::nullopt;
    if (const auto ready = ButtonOf<game::SlapReadyButton>(sight)) return Move{.tap = ready};
    if (const auto button = sight.Button("SlapButtonFace")) return Move{.tap = button};
    return std::nullopt;
}

// In the ring every look ends here, so that nothing else wanders about a level without a player.
std::optional<Move> Slapping::InRing(const Sight& sight) {
    // A window of the prison's screen that was left open, such as the upgrades, hides the ring.
    if (const auto close = sight.Button("CloseButton")) return Move{.tap = close};
    if (const auto next = ButtonOf<game::SlapWinContinueButton>(sight)) return Move{.tap = next};
    if (game::SlapManager::IsSlapLevelReady()) {
        if (const auto again = ButtonOf<game::SlapResetLevelButton>(sight)) return Move{.tap = again};
    }
    const auto controls = Find<game::SlapFightUIHandler>();
    if (controls && controls->fightButton && controls->mainPanel && controls->mainPanel->IsShowing()) {
        const auto fight = ButtonOf<game::SlapFightButton>(sight);
        if (fight && !controls->IsReady()) return Move{.tap = fight};
        if (fight) {
            if (auto slap = Slap()) return slap;
            return Move{};
        }
    }
    const auto lost = Find<game::SlapLosePanel>();
    if (lost && lost->panel && lost->panel->IsShowing() && !game::SlapManager::IsSlapLevelReady()) {
        if (const auto exit = ButtonOf<game::SlapLevelExitButton>(sight)) return Move{.tap = exit};
    }
    return Move{};
}

std::optional<Move> Slapping::Slap() {
    const auto controls = Find<game::SlapFightUIHandler>();
    const game::TimingBarUIHandlerSlapPowerType& bar = *controls->timingBar;
    if (!bar.rotateTarget || bar.rotateMultiplier == 0) return std::nullopt;

    // The pointer's angle, read back in [0, 360), is the value times the multiplier.
    float degrees = bar.rotateTarget->EulerAngles().z;
    if (degrees > 180) degrees -= 360;
    const float value = degrees / bar.rotateMultiplier;
    const double now = engine::Time::Now();
    const std::optional<float> last = _lastValue;
    const double since = now - _lastLook;
    _lastValue = value;
    _lastLook = now;
    if (!last || since <= 0 || value == *last) return std::nullopt;

    const float sweep = game::SlapManager::RemoteData().damageData.timerDuration;
    const float speed = sweep > 0 ? 2 / sweep : 0;
    const float direction = value > *last ? 1.0f : -1.0f;
    const float then = Ahead(value, direction, speed, kReaction);
    const float wanted = StrongEnough(bar.timingBar.rangeMapEntry);
    for (const auto& range : bar.timingBar.rangeMapEntry) {
        if (range.IsValid(then)) {
            if (Strength(range.value) >= wanted) return Move{.tap = controls->fightButton->button->GetObject()};
            break;
        }
    }
    return std::nullopt;
}

}  // namespace playtest
