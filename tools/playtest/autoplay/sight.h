#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "activity.h"
#include "engine/engine.h"
#include "world_snapshot.h"

namespace engine {
class Button;
}

namespace game {
class PlayerBrain;
struct PersistData;
enum class QuestType;
}  // namespace game

namespace playtest {

/// One look at the game. It is good for one frame.
class Sight {
public:
    Sight();

    /// Seconds since the start.
    double Now() const;
    bool Has(std::string_view flag) const;
    /// The button of this name, if it can be tapped.
    engine::Ref<engine::SceneObject> Button(std::string_view name) const;

    /// A level runs, and has a player. What follows may be asked only then.
    bool IsPlaying() const;
    bool IsInPrison() const { return Has("level_dig") || Has("level_dig2"); }
    const game::PlayerBrain& Player() const;
    engine::Vector3 Position() const;
    const game::PersistData& Record() const;
    /// The work that is due now.
    game::QuestType Quest() const;

    /// Where the nearest component is for which the test holds.
    template <class T>
    std::optional<engine::Vector3> Nearest(bool (T::*test)() const) const {
        std::vector<engine::Vector3> places;
        for (const auto& each : FindAll<T>()) {
            if (((*each).*test)()) places.push_back(each->GetTransform().Position());
        }
        return Nearest(places);
    }
    std::optional<engine::Vector3> Nearest(const std::vector<engine::Vector3>& places) const;

private:
    std::vector<engine::Ref<engine::Button>> _buttons;
};

/// A press at the object's middle reaches it or something within it, rather than a window over it.
bool IsUncovered(const engine::SceneObject& object);

/// Along which way a list scrolls.
enum class Scrolling { Vertical, Sideways };

/// A drag from the list's middle that brings the target towards it, no longer than a thumb's swipe. None while
/// something over the list, such as a sheet, a popup or a window, would take a press there: that is answered first,
/// as a player would, rather than dragged under for ever.
std::optional<Move> DragTowards(const engine::SceneObject& list, const engine::SceneObject& target, Scrolling way);

}  // namespace playtest
