/*
 * Tests small camera helpers: shakes, the staging of a model's copy for a render texture, an
 * offset adjuster with buttons, billboards, and objects that fly to a screen element. Each test
 * spawns its own components with their references filled in, sets them off by a direct call, an
 * event or a button, or just lets them run, and then reads the result. Ids and object names
 * connect a sender with its receiver where no reference does.
 */
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/world/template.h"
#include "foundation/camera/camera_adjuster.h"
#include "foundation/camera/camera_render_texture_container.h"
#include "foundation/camera/camera_shaker.h"
#include "foundation/camera/target_looker.h"
#include "foundation/camera/visibility_checker.h"
#include "foundation/markers/world_to_ui_handler.h"
#include "foundation/markers/world_to_ui_object.h"
#include "prison/rooms/tween_vector_data.h"
#include "support/world_test.h"

namespace game {
namespace {

using support::IsAt;
using CameraUtilitiesTest = support::WorldTest;

TEST_F(CameraUtilitiesTest, ANewShakeReplacesTheLastAndNoneOutlivesItsObject) {
    auto& camera = Spawn<engine::VirtualCamera>();
    auto& shaker = Spawn<CameraShaker>([&](CameraShaker& authored) { authored.virtualCamera = camera; });
    auto& all = Spawn<MultipleCameraShaker>([&](MultipleCameraShaker& authored) { authored.cameraShakers = {shaker}; });
    all.ShakeCamera(3, 0.3f);
    RunFor(0.2f);
    all.ShakeCamera(1, 0.5f);
    // This is 0.6 s in, and the first shake was due to end at 0.3 s; if its timer were still
    // alive, the amplitude would be 0 already. The new one ends at 0.2 + 0.5 = 0.7 s.
    RunFor(0.4f);
    EXPECT_EQ(camera.noise.amplitudeGain, 1);
    RunFor(0.1f);
    EXPECT_EQ(camera.noise.amplitudeGain, 0);

    shaker.ShakeCamera(2, 5);
    // Switching off has to reset the noise, as the 5 s shake gets no chance to end by itself;
    // switching on must not resume it.
    shaker.GetObject().SetActive(false);
    shaker.GetObject().SetActive(true);
    EXPECT_EQ(camera.noise.amplitudeGain, 0);
}

TEST_F(CameraUtilitiesTest, OnlyTheContainerWithTheIdStagesACopyOnItsLayer) {
    const auto stage = [&](const char* id) -> engine::Transform& {
        // The container is its own parent for copies, so the transform returned here is the one to
        // look in.
        return Spawn<CameraRenderTextureContainer>([id](CameraRenderTextureContainer& authored) {
                   authored.id = id;
                   authored.parent = authored.GetTransform();
               })
            .GetTransform();
    };
    engine::Transform &left = stage("left"), &right = stage("right");
    engine::Template& look = engine::Template::Define("Fighter", [](engine::SceneObject& root) {
        root.AddChild("Head");
        // Two children share the name "Body", so the copy has to be matched to the model by
        // position; a search by name would find the first one both times.
        root.AddChild("Body").AddChild("Vest").SetActive(false);
        root.AddChild("Body").AddChild("Vest").SetActive(false);
    });
    engine::SceneObject& model = look.Instantiate();
    // Dressed since it was made: the second body and its vest on, the first body off, and a hat added.
    model.GetTransform().Children()[1]->GetObject().SetActive(false);
    model.GetTransform().Children()[2]->Children()[0]->GetObject().SetActive(true);
    // This child has no partner in the template; the bodies at 1 and 2 must still line up.
    model.AddChild("Hat");
    CameraRenderTextureHandler::OnRenderTextureCalled.Raise("right", model);
    EXPECT_EQ(left.ChildCount(), 0);
    ASSERT_EQ(right.ChildCount(), 1);
    const engine::Transform& copy = *right.Children()[0];
    EXPECT_EQ(copy.Find("Head")->GetObject().Layer(), engine::Layers::Named("RenderTexture"));
    // The layer is set on the copy alone; the model stays on its own.
    EXPECT_EQ(model.Layer(), 0);
    EXPECT_FALSE(copy.Children()[1]->GetObject().ActiveSelf()) << "the body that the model took off";
    EXPECT_TRUE(copy.Children()[2]->GetObject().ActiveSelf());
    EXPECT_TRUE(copy.Children()[2]->Children()[0]->GetObject().ActiveSelf()) << "the vest that the model put on";
}

TEST_F(CameraUtilitiesTest, TheAdjusterMovesTheOffsetByAStepThatNeverGoesNegative) {
    auto& adjuster = Spawn<CameraAdjuster>();
    adjuster.cam = Spawn<engine::VirtualCamera>();
    for (auto* row : {&adjuster.containerX, &adjuster.containerY, &adjuster.containerZ, &adjuster.containerOffset}) {
        *row = Spawn<ValueAdjustContainer>([&](ValueAdjustContainer& authored) {
            authored.add = Spawn<engine::Button>();
            authored.remove = Spawn<engine::Button>();
            authored.valueText = Spawn<engine::Label>();
            authored.description = Spawn<engine::Label>();
        });
    }
    Step();
    // One press moves Y by the step, 0.5 at the start. The offset row changes the step itself: to
    // 0.25, then to 0, where a further press leaves it.
    adjuster.containerY->add->onClick.Raise();
    EXPECT_THAT(adjuster.cam->body.followOffset, IsAt(0, 0.5f, -10));
    for (const char* shown : {"0.25", "0", "0"}) {
        adjuster.containerOffset->remove->onClick.Raise();
        Step();
        EXPECT_EQ(adjuster.containerOffset->valueText->Text(), shown);
    }
}

TEST_F(CameraUtilitiesTest, ABillboardFacesAwayFromItsTargetAndHidesWhenItIsClose) {
    engine::Transform& eye = engine::Scenes::Active().Add("Eye", {-3, 4, 0}).GetTransform();
    auto& looker = Spawn<TargetLooker>([&](TargetLooker& authored) {
        authored.target = eye;
        authored.lockY = authored.hideRendererWhenClose = true;
    });
    auto& sign = looker.GetObject().AddComponent<engine::MeshRenderer>();
    Step();
    // The direction away from the eye is (3, -4, 0); with the height locked, (1, 0, 0) is left.
    // The eye is 5 away here and the sign is drawn; at 2.5 it is hidden.
    EXPECT_THAT(looker.GetTransform().Forward(), IsAt(1, 0, 0));
    EXPECT_TRUE(sign.Enabled());
    eye.SetPosition({0, 0, 2.5f});
    Step();
    EXPECT_FALSE(sign.Enabled());
}

TEST_F(CameraUtilitiesTest, AnObjectFliesToWhereTheOverlayElementOfTheSameNameIs) {
    auto& camera = Spawn<engine::Camera>();
    Spawn<WorldToUIHandler>([](WorldToUIHandler& handler) {
        handler.canvas = handler.GetObject().AddComponent<engine::Canvas>();
        handler.targets = {handler.GetObject().AddChild("GemButton")};
    });
    Spawn<ScreenToWorldSetterListener>([](ScreenToWorldSetterListener& listener) {
        // The null entry in front must not stop the search for the named target.
        listener.targets = {nullptr, listener.GetObject().AddChild("GemButton", {500, 800, 0})};
    });
    auto& gem = Spawn<WorldToUIObject>();
    // Only the screen rectangle counts, so a point straight behind the camera passes too.
    gem.GetTransform().SetPosition({0, 0, -5});
    ASSERT_LT(camera.WorldToScreenPoint(gem.GetTransform().Position()).z, 0);
    EXPECT_TRUE(VisibilityChecker::IsVisible(gem.GetTransform(), camera));
    gem.GetTransform().SetPosition({40, 0, 5});
    EXPECT_FALSE(VisibilityChecker::IsVisible(gem.GetTransform(), camera));

    TweenVectorData move;
    move.duration = 1;
    move.delay = 0.5f;
    int arrivals = 0;
    // No target has this name, so its callback must stay silent; it adds 10 so that it cannot be
    // mistaken for the real arrival, which adds 1.
    gem.SendToUI("Nowhere", move, [&] { arrivals += 10; });
    gem.SendToUI("GemButton", move, [&] { ++arrivals; });
    RunFor(1.9f);
    EXPECT_EQ(arrivals, 0);
    RunFor(0.1f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_THAT(camera.WorldToScreenPoint(gem.GetTransform().Position()), IsAt(500, 800, 10, 0.5f));
    EXPECT_TRUE(VisibilityChecker::IsVisible(gem.GetTransform(), camera));
}

}  // namespace
}  // namespace game
