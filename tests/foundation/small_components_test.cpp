/*
 * Checks small components one by one: toggles, activity probes, level economy, masking, a spinning
 * obstacle and the printing of level orders. The tests set public fields directly and mostly read
 * the result at once, but masking and spinning need the world to step first. Unlocking the second
 * prison is shared progress that both the unlock condition and the economy read.
 */
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "foundation/ids/id_toggle_controller.h"
#include "foundation/levels/level_economy_manager.h"
#include "foundation/levels/level_settings.h"
#include "foundation/levels/level_unlock_condition.h"
#include "foundation/rendering/mask_object.h"
#include "foundation/utilities/activity_state_item.h"
#include "foundation/utilities/move_obstacle.h"
#include "support/game_test.h"

namespace game {
namespace {

using engine::SceneObject;
using SmallComponentsTest = support::GameTest;

TEST_F(SmallComponentsTest, OnlyTheLastToggleWithAnIdIsSwitchedOn) {
    SceneObject& first = SceneObject::Create("First", false);
    SceneObject& other = SceneObject::Create("Other");
    SceneObject& last = SceneObject::Create("Last", false);
    IdToggleController toggles;
    // The id "a" stands in two pairs, and the later one wins: First stays off although its id
    // matches.
    toggles.pairs = {
        {"a", ObjectToggle({first}, {})}, {"b", ObjectToggle({other}, {})}, {"a", ObjectToggle({last}, {})}};

    toggles.SetActiveItem("a");
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_FALSE(other.ActiveSelf());
    EXPECT_TRUE(last.ActiveSelf());
    // An id without a pair switches the current object off instead of leaving it on.
    toggles.SetActiveItem("unknown");
    EXPECT_FALSE(last.ActiveSelf());
}

TEST_F(SmallComponentsTest, ProbesGoByTheirOwnFlagTheHierarchyOrTheAlpha) {
    // The child's own flag stays on while its parent is off, which is what tells the two probes
    // apart.
    SceneObject& child = SceneObject::Create("Hidden", false).AddChild("Child");
    EXPECT_TRUE(child.AddComponent<ObjectActivityItem>().IsActive());
    EXPECT_FALSE(child.AddComponent<ObjectActivityHierarchyItem>().IsActive());

    auto& probe = Spawn<CanvasGroupActivityItem>();
    probe.canvasGroup = Spawn<engine::CanvasGroup>();
    // An alpha of 0.01 still counts as hidden, while 0.02 counts as active.
    for (const float alpha : {0.01f, 0.02f}) {
        probe.canvasGroup->SetAlpha(alpha);
        EXPECT_EQ(probe.IsActive(), alpha == 0.02f);
    }
}

TEST_F(SmallComponentsTest, TheSecondPrisonDoublesAmountsAndMeetsItsCondition) {
    auto& condition = Spawn<LevelUnlockCondition>();
    condition.items = {SceneType::Dig2};
    EXPECT_FALSE(condition.IsSuccess());
    EXPECT_EQ(LevelEconomyManager::GetLevelEconomy(75), 75);

    MarkUnlocked(SceneType::Dig2);
    EXPECT_TRUE(condition.IsSuccess());
    EXPECT_EQ(LevelEconomyManager::GetLevelEconomy(75), 150);
}

TEST_F(SmallComponentsTest, AMaskedObjectLeavesTheSharedMaterialAlone) {
    const auto shared = std::make_shared<engine::Material>();
    auto& renderer = Spawn<engine::MeshRenderer>();
    renderer.SetMaterial(shared);
    // The new queue must land on the renderer's own material, since a change to the shared one
    // would reach other renderers that use it.
    Spawn<MaskObject>().ObjMasked = {renderer.GetObject()};
    Step();
    EXPECT_EQ(renderer.SharedMaterial()->renderQueue, 3002);
    EXPECT_NE(shared->renderQueue, 3002);
}

TEST_F(SmallComponentsTest, AnObstacleSpinsInGameTime) {
    const engine::Transform& obstacle = Spawn<moveObstacle>().GetTransform();
    engine::Time::SetScale(2);
    // At scale 2 the sixty steps cover twice the game time, so these 10 degrees would be 5 at
    // scale 1.
    Step(60);
    EXPECT_NEAR(obstacle.EulerAngles().y, 10, 0.01f);
}

TEST_F(SmallComponentsTest, LevelOrdersPrintOneNameALine) {
    EXPECT_EQ((LevelOrders{{"a", "b"}, {"c"}}.ToString()), "defaults: [\na,\nb\n]\n---------\nrandoms: [\nc\n]");
}

}  // namespace
}  // namespace game
