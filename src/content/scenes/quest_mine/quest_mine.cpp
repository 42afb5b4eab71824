#include "content/scenes/quest_mine/quest_mine.h"

#include "content/art/ui_kit.h"
#include "content/characters/player.h"
#include "content/scenes/day_cycle.h"
#include "content/scenes/dig/cameras.h"
#include "content/scenes/quest_mine/quest_mine_plan.h"
#include "content/scenes/room_exit.h"
#include "content/screens/sorting.h"
#include "content/shop/rewards.h"
#include "content/templates/onboarding.h"
#include "content/templates/zones.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "firstplay/onboarding/onboarding.h"
#include "presentation/scene/followers.h"
#include "quests/core/quest_type.h"

namespace content {
namespace {

using namespace quest_mine_plan;
using engine::SceneObject;

/// The cave is seen from wall to wall, so that no rock is ever cut off by the screen's edge: the camera stays over its
/// middle, and goes a third of the way with the player towards the rocks at the back or the cart at the front. Taller
/// screens see as much across as the usual one, and more of both.
void AddCamera(QuestMineLevel& mine) {
    AddLevelCameras(mine, SpecOf(kView));
    const Vector3 start = (kExit + 2.0f * kMiddle) / 3.0f;
    auto& focus =
        mine.scene.Add("CameraFocus", {kMiddle.x, start.y, start.z}).AddComponent<game::AveragePositionFollower>();
    const engine::Ref<engine::Transform> middle = mine.scene.Add("CaveMiddle", kMiddle).GetTransform();
    focus.points = {mine.references.playerTransform, middle, middle};
    focus.keepX = true;
    engine::VirtualCamera& camera = *mine.references.followerCamInGame;
    camera.follow = camera.lookAt = focus.GetTransform();
}

}  // namespace

void FurnishQuestMine(Level& level) {
    QuestMineLevel mine{level};
    AddQuestMineCave(mine);
    AddPlayer(mine, kExit);
    AddQuestMineMiner(mine);
    AddCamera(mine);
    AddDayCycle(mine);
    AddDayPanel(kit::ScreenCanvas(mine.scene.Add("LevelCanvas"), sorting::kLevel));
    mine.onboarding = AddOnboarding(mine, kView.Offset(), kView.lens);
    mine.exit = AddRoomExit(mine, "QuestMineExit", kExit, {game::QuestType::Mine});

    AddQuestMineRocks(mine);
    AddQuestMineCart(mine);
    AddQuestMineGang(mine);
    AddQuestMineGuidance(mine);
    AddQuestMineRewards(mine);
    AddWayOut(mine, mine.exit);
}

}  // namespace content
