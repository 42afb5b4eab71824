/*
 * Answers the activities' questions about the game and turns an entry that is out of view into a
 * drag. The tappable buttons are gathered once, when a Sight is built, and Button searches that
 * list; flags, quest, player and save record are read afresh at each call. Position goes through
 * the level's player unchecked and Nearest measures from it, so IsPlaying has to hold first.
 */
#include "sight.h"

#include <algorithm>

#include "../inspect.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_probe.h"
#include "foundation/levels/level_references.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/states/game_state_manager.h"
#include "prison/player/player_brain.h"
#include "quests/core/quest_controller.h"

namespace playtest {

Sight::Sight() : _buttons(engine::ui::TappableButtons()) {}

double Sight::Now() const { return engine::Time::RealNow(); }

bool Sight::Has(std::string_view flag) const { return IsFlagHeld(flag); }

engine::Ref<engine::SceneObject> Sight::Button(std::string_view name) const {
    // The last one is on top.
    const auto button = std::find_if(_buttons.rbegin(), _buttons.rend(),
                                     [name](const auto& each) { return each->GetObject().Name() == name; });
    return button == _buttons.rend() ? nullptr : &(*button)->GetObject();
}

bool Sight::IsPlaying() const { return Has("level_ready") && FindPlayer(); }

const game::PlayerBrain& Sight::Player() const { return *game::LevelReferences::Instance()->playerBrain; }

engine::Vector3 Sight::Position() const { return Player().GetTransform().Position(); }

const game::PersistData& Sight::Record() const { return game::PersistManager::Instance()->data; }

game::QuestType Sight::Quest() const {
    const std::optional<game::QuestData> quest = game::QuestController::GetAvailableQuest();
    // Both must agree: an available quest still reads as None while current_quest is not held.
    return quest && Has("current_quest") ? quest->questType : game::QuestType::None;
}

std::optional<engine::Vector3> Sight::Nearest(const std::vector<engine::Vector3>& places) const {
    // std::ranges::min must not be given an empty range.
    if (places.empty()) return std::nullopt;
    return std::ranges::min(places, {},
                            [this](engine::Vector3 place) { return engine::SqrDistance(place, Position()); });
}

bool IsUncovered(const engine::SceneObject& object) {
    const engine::Ref<engine::SceneObject> hit = engine::ui::HitAt(engine::ui::ScreenPointOf(object));
    return hit && hit->GetTransform().IsChildOf(object.GetTransform());
}

std::optional<Move> DragTowards(const engine::SceneObject& list, const engine::SceneObject& target, Scrolling way) {
    constexpr float kLongestSwipe = 240;
    if (!IsUncovered(list)) return std::nullopt;
    const engine::Vector2 middle = engine::ui::ScreenPointOf(list);
    // The gap runs from the target to the middle, so a list that follows the finger carries the
    // target inwards. With the middle at y 500 and the target at 900 it is -400, clamped to -240,
    // and the swipe ends at 260; later looks drag the rest.
    const engine::Vector2 gap = middle - engine::ui::ScreenPointOf(target);
    if (way == Scrolling::Sideways) {
        return Move{.swipe = Move::Swipe{
                        middle, middle + engine::Vector2(engine::Clamp(gap.x, -kLongestSwipe, kLongestSwipe), 0)}};
    }
    return Move{
        .swipe = Move::Swipe{middle, middle + engine::Vector2(0, engine::Clamp(gap.y, -kLongestSwipe, kLongestSwipe))}};
}

}  // namespace playtest
