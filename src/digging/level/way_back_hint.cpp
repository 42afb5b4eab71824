#include "digging/level/way_back_hint.h"

#include <cmath>
#include <limits>

#include "digging/ladders/ladder_checker.h"
#include "digging/ladders/ladder_controller.h"
#include "digging/level/prison_level_controller.h"
#include "engine/render/camera.h"
#include "engine/world/lookup.h"
#include "engine/world/scene_object.h"
#include "foundation/levels/level_references.h"
#include "foundation/states/game_state_listener.h"
#include "prison/player/player_brain.h"
#include "prison/rooms/prison_room.h"

namespace game {
namespace {

/// Closer than this on screen, in pixels, the ladder is straight up or down: walking would not bring it nearer.
constexpr float kAlongside = 6;
/// How far below the floor of the cell the feet may be and still stand at the head of the shaft.
constexpr float kAtTheHead = 0.25f;

}  // namespace

void WayBackHint::OnFrame() {
    const bool wanted = activityListener && activityListener->IsStateActive();
    Show(wanted ? WayFromHere() : "");
}

void WayBackHint::Show(const std::string& words) {
    if (words == _shown) return;
    _shown = words;
    if (!text) return;
    text->SetText(words);
    text->GetObject().SetActive(!words.empty());
}

std::string WayBackHint::WayFromHere() {
    const auto references = LevelReferences::Instance();
    if (!references || !references->playerBrain || !references->playerBrain->ladderChecker) return "";
    const PlayerBrain& player = *references->playerBrain;
    const LadderChecker& checker = *player.ladderChecker;
    if (checker.OnLadder()) return onLadderText;
    if (checker.CanMountUpHere()) return climbText;

    const engine::Vector3 feet = player.GetTransform().Position();
    const engine::Ref<LadderController> ladder = checker.FoundLadder() ? checker.FoundLadder() : LadderOfMine(feet);
    if (!ladder) return "";
    // At the head of the shaft he is out of it already: the ladder would only take him down again.
    if (ladder->topSnapPoint && feet.y > ladder->topSnapPoint->Position().y - kAtTheHead) return surfaceText;
    const engine::Vector3 foot = ladder->GetClosestPoint(feet).point;
    const auto camera = engine::Camera::Main();
    const float across =
        camera ? camera->WorldToScreenPoint(foot).x - camera->WorldToScreenPoint(feet).x : foot.x - feet.x;
    if (std::abs(across) < kAlongside) return climbText;
    return across < 0 ? walkLeftText : walkRightText;
}

engine::Ref<LadderController> WayBackHint::LadderOfMine(engine::Vector3 feet) {
    // The other cells' ladders may be nearer to a tunnel's end, but lead up into cells not his.
    const auto level = PrisonLevelController::Instance();
    const engine::Ref<PrisonRoom> room = level ? level->GetLastRoom() : engine::Ref<PrisonRoom>();
    if (room && room->ladderController) return room->ladderController;
    return NearestLadder(feet);
}

engine::Ref<LadderController> WayBackHint::NearestLadder(engine::Vector3 feet) {
    engine::Ref<LadderController> nearest;
    float best = std::numeric_limits<float>::max();
    for (const auto& ladder : LaddersOf(PrisonLevelController::Instance())) {
        // A cell won switches its ladder off, and a short one cannot be climbed yet.
        if (!ladder || !ladder->IsActiveAndEnabled() || !ladder->CanInteract()) continue;
        const float distance = engine::SqrDistance(ladder->GetClosestPoint(feet).point, feet);
        if (distance < best) {
            best = distance;
            nearest = ladder;
        }
    }
    return nearest;
}

const std::vector<engine::Ref<LadderController>>& WayBackHint::LaddersOf(
    const engine::Ref<PrisonLevelController>& level) {
    // A level builds all its ladders with it, so one search of the world serves each level, even one without any.
    if (level == _laddersLevel) return _ladders;
    _laddersLevel = level;
    _ladders = engine::FindComponents<LadderController>(engine::Inactive::Include);
    return _ladders;
}

}  // namespace game
