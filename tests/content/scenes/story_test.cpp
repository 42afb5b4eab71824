/*
 * Boots the game with the intro enabled and checks its story scene through the one Timeline found
 * there. Both tests first run until that timeline pauses. One then taps through the pages and
 * checks what the main camera sees at each rest, while the other walks the timeline's object tree
 * and compares each lit mesh's shadow setting with its height.
 */
#include "engine/animation/timeline.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "support/boot_test.h"

namespace content {
namespace {

using engine::SceneObject;

class StoryTest : public support::BootTest {
protected:
    StoryTest() {
        // Set in the constructor so that it is in place before a test calls Boot().
        tuneRemote = [](game::PrisonRemoteConfig& remote) { remote.introData.enabled = true; };
    }

    static SceneObject& Named(SceneObject& root, std::string_view name) {
        SceneObject* found = nullptr;
        root.ForEachInTree([&](SceneObject& object) {
            // The walk goes on after a match, so the check on found keeps the first of several
            // objects with the same name.
            if (!found && object.Name() == name) found = &object;
        });
        if (!found) throw std::invalid_argument("Nothing named " + std::string(name));
        return *found;
    }

    static bool InSight(const SceneObject& object) {
        const engine::Vector3 seen =
            engine::Camera::Main()->WorldToViewportPoint(object.GetTransform().Position() + engine::Vector3(0, 1, 0));
        // A point behind the camera can still project into the 0 to 1 range, so z must be positive
        // too.
        return seen.z > 0 && seen.x > 0.05f && seen.x < 0.95f && seen.y > 0.2f && seen.y < 0.95f;
    }
};

TEST_F(StoryTest, WhileTheRobbersLineIsReadHeIsInSightAndTheHeroHoldsTheSackBelowHisFace) {
    Boot();
    auto& story = *engine::FindComponent<engine::Timeline>();
    ASSERT_TRUE(RunUntil([&] { return story.IsPaused(); }, 6));
    Tap(*SceneObject::Find("StoryTap"));
    // The scene plays on to its end, and rests there while the player reads.
    ASSERT_TRUE(RunUntil([&] { return story.IsPaused() && story.CurrentTime() > 5; }, 6));
    RunFor(0.2f);
    ASSERT_TRUE(story.IsPaused());

    SceneObject& robber = Named(story.GetObject(), "Robber");
    EXPECT_TRUE(robber.ActiveInHierarchy());
    EXPECT_TRUE(InSight(robber));

    SceneObject& hero = Named(story.GetObject(), "Hero");
    const auto& sack = *Named(hero, "CarryAnchor").GetComponentInChildren<engine::MeshRenderer>();
    ASSERT_TRUE(sack.GetObject().ActiveInHierarchy());
    EXPECT_LT(sack.WorldBounds().max.y, Named(hero, "Smile").GetTransform().Position().y) << "covers his mouth";

    // He is gone before the next page is read.
    Tap(*SceneObject::Find("StoryTap"));
    // The time bound tells this pause from the previous one, where IsPaused() already held before
    // the tap.
    ASSERT_TRUE(RunUntil([&] { return story.IsPaused() && story.CurrentTime() > 9; }, 6));
    RunFor(0.2f);
    // Either being inactive or being out of the frame is enough.
    EXPECT_FALSE(robber.ActiveInHierarchy() && InSight(robber));
}

TEST_F(StoryTest, WhatLiesFlatOnTheGroundCastsNoShadowAndWhatStandsDoes) {
    Boot();
    auto& story = *engine::FindComponent<engine::Timeline>();
    ASSERT_TRUE(RunUntil([&] { return story.IsPaused(); }, 6));
    int flat = 0, standing = 0;
    story.GetObject().ForEachInTree([&](SceneObject& object) {
        const auto* renderer = object.GetComponent<engine::MeshRenderer>().Get();
        if (!renderer || !renderer->SharedMaterial()->lit) return;
        // The street sits at the origin, the cell further along; both are floored at height 0.
        const bool isFlat = renderer->WorldBounds().max.y <= 0.01f;
        SCOPED_TRACE(renderer->mesh ? renderer->mesh->name : object.Name());
        // A top at 0.005 counts as flat and must cast nothing; one at 0.5 must cast.
        EXPECT_EQ(renderer->castShadows, !isFlat);
        ++(isFlat ? flat : standing);
    });
    // Without these counts the test would pass on a tree with no lit meshes.
    EXPECT_GE(flat, 2) << "the street and the cell's floor";
    EXPECT_GT(standing, flat);
}

}  // namespace
}  // namespace content
