/*
 * Photographs dressed characters in an offscreen window and compares the pictures pixel by pixel.
 * The fixture lays out a sun, a floor and a camera; a test adds models, aims the camera with
 * LookAt, and calls Shoot, which steps the world before it captures. Changed then tells how far
 * two pictures differ, while Triangles adds up what a look costs to draw. Whatever else moves
 * between two shots counts as a difference too, so the tests keep the camera still between the
 * pictures that they compare. Pictures are also written to disk when SHOTS names a folder.
 */
#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "content/art/character/character_mesh.h"
#include "content/art/character/costumes.h"
#include "content/art/mesh_builder.h"
#include "content/art/palette.h"
#include "content/characters/appearances.h"
#include "content/characters/model.h"
#include "content/characters/skins.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/window/window.h"
#include "idle/appearance/appearance_attribute_group.h"
#include "idle/appearance/character_customization.h"
#include "shop/skins/skin_controller.h"
#include "support/game_test.h"

namespace content {
namespace {

using engine::SceneObject;

/// The share of pixels that differ clearly between two pictures of the same size.
float Changed(const engine::Texture& a, const engine::Texture& b) {
    // Both textures are walked by the size of the first, so the second must have at least as many
    // pixels. A pixel counts when its three channel differences add up to more than 24: 10, 8 and
    // 6 do not count, 10, 8 and 7 do.
    int changed = 0;
    for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
        const engine::Color32 p = a.Pixels()[i], q = b.Pixels()[i];
        changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24;
    }
    return static_cast<float>(changed) / static_cast<float>(a.Pixels().size());
}

// Adds up the skinned bodies and the plain meshes under the objects that the look's toggle
// enables. Inactive ones are included, so a look can be measured without being worn. An id that no
// pair has gives 0, which would pass any upper limit.
int Triangles(const game::SkinActivityHandler& looks, std::string_view id) {
    int count = 0;
    for (const game::IdTogglePair& pair : looks.idToggleController.pairs) {
        if (pair.id != id) continue;
        for (const auto& object : pair.objectToggle.enabled) {
            for (const auto& body :
                 object->GetComponentsInChildren<engine::SkinnedMeshRenderer>(engine::Inactive::Include))
                count += body->mesh->TriangleCount();
            for (const auto& prop : object->GetComponentsInChildren<engine::MeshRenderer>(engine::Inactive::Include))
                count += prop->mesh->TriangleCount();
        }
    }
    return count;
}

/// People on a tiled floor under the sun, seen from the front and above as the game sees them.
class SkinsArtTest : public support::GameTest {
protected:
    SkinsArtTest() {
        SceneObject& sun = SceneObject::Create("Sun");
        sun.GetTransform().SetEulerAngles({52, -32, 0});
        sun.AddComponent<engine::Light>();
        MeshBuilder floor;
        floor.Rectangle(60, 60, palette::kTile).Turn(-90);
        SceneObject::Create("Floor").AddComponent<engine::MeshRenderer>().mesh = floor.Build("Floor");
        camera.lens.fieldOfView = 30;
        camera.showSky = false;
        camera.background = palette::kDaySky;
    }

    /// A player's model in every look, showing one of them.
    game::SkinActivityHandler& AddPlayerModel(engine::Vector3 at, std::string_view id = skins::kAndy) {
        // Filled in by the callback, which has to run before Build returns, because the pointer is
        // used straight after.
        game::SkinActivityHandler* looks = nullptr;
        SceneObject& object = Build("Player", [&](SceneObject& root) {
            root.GetTransform().SetPosition(at);
            looks = &skins::AddPlayerLooks(AddCharacter(root, PlayerLook()));
        });
        // Each model adds its animator at the end, so back() belongs to the model added last.
        animators.emplace_back(object.GetComponent<engine::Animator>());
        looks->SetActiveItem(id);
        return *looks;
    }

    // Aims at the middle and backs off along the line of sight, so the middle stays in the centre
    // of the picture at any angle. The 180 puts the camera on the side that the models face. With
    // distance 20, pitch 50 and yaw 0 it stands about 15.3 above the middle and 12.9 in front of
    // it.
    void LookAt(engine::Vector3 middle, float distance, float pitch = 35, float yaw = 20) {
        const engine::Quaternion turn = engine::Euler(pitch, 180 + yaw, 0);
        camera.GetTransform().SetRotation(turn);
        camera.GetTransform().SetPosition(middle - turn * engine::kForward * distance);
    }

    // The step comes first so that looks, poses and camera moves made since the last frame are in
    // the picture.
    engine::Texture Shoot(const std::string& name) {
        Step();
        engine::Texture picture = window.GetGraphics().Capture();
        if (const char* folder = std::getenv("SHOTS")) picture.SavePng(fmt::format("{}/skin_{}.png", folder, name));
        return picture;
    }

    engine::Window window{{.width = 540, .height = 960, .offscreen = true}};
    engine::Camera& camera = SceneObject::Create("Camera").AddComponent<engine::Camera>();
    std::vector<engine::Ref<engine::Animator>> animators;
};

// Andy is the yardstick: his picture is taken first, and his look must cost exactly what the bare
// character mesh does.
TEST_F(SkinsArtTest, EveryLookDressesThePlayerDifferentlyWithinHisTriangleBudget) {
    game::SkinActivityHandler& looks = AddPlayerModel(engine::kZero);
    const int andyTriangles = CharacterMesh(PlayerLook())->TriangleCount();
    LookAt({0, 0.85f, 0}, 5.5f, 20);
    // Held still, so that only the clothes change the picture.
    Step();
    // Switched off after a step, not before, so that the animator has had a frame in which to pose
    // the model.
    animators.back()->SetEnabled(false);
    const engine::Texture andy = Shoot(skins::kAndy);
    EXPECT_EQ(Triangles(looks, skins::kAndy), andyTriangles);

    // Each new picture is held against all the earlier ones, so every pair of looks is compared
    // once. Of the window's 518,400 pixels, more than 15,552 must differ.
    std::vector<engine::Texture> seen{andy};
    for (const std::string_view id : skins::kPlayerSkins) {
        if (id == skins::kAndy) continue;
        looks.SetActiveItem(id);
        const engine::Texture picture = Shoot(std::string(id));
        for (const engine::Texture& other : seen) EXPECT_GT(Changed(picture, other), 0.03f) << id;
        seen.push_back(picture);
        EXPECT_LE(Triangles(looks, id), 1000) << id << " against andy's " << andyTriangles;
    }

    // An id that no look has leaves him as andy, not bare.
    looks.SetActiveItem("no_such_skin");
    // A few pixels may still differ, up to about 1,036 of the window's, far below what sets two
    // looks apart.
    EXPECT_LT(Changed(Shoot("unknown"), andy), 0.002f);
}

// At the size of a phone and the distance of play, side by side, each must still be told from the others.
TEST_F(SkinsArtTest, TheLineUpAtPlayingDistance) {
    camera.lens.fieldOfView = 40;
    for (std::size_t i = 0; i < skins::kPlayerSkins.size(); ++i) {
        // Centres a row of seven: index 0 stands at -3.3, index 3 at 0 and index 6 at 3.3. A
        // different number of skins would need another middle index.
        const float x = (static_cast<float>(i) - 3) * 1.1f;
        AddPlayerModel({x, 0, 0}, skins::kPlayerSkins[i]);
    }
    LookAt({0, 0.8f, 0}, 20, 50, 0);
    Shoot("lineup");
    Step();
}

// A skin's id is also the name of the trigger that starts its show, so the two must stay the same.
// The look is put on before the trigger, so that its props are there when the clip moves them.
TEST_F(SkinsArtTest, TheShowsWorkTheirProps) {
    game::SkinActivityHandler& looks = AddPlayerModel(engine::kZero);
    engine::Animator& animator = *animators.back();
    animator.SetController(skins::ShowController());
    LookAt({0, 1.0f, 0}, 4.5f, 15);
    struct Moment {
        std::string_view id;
        float seconds;
    };
    // The seconds pick the moment of each show that is photographed. The three seconds run after
    // the shot give the show time to play on before the next look is put on.
    for (const auto& [id, seconds] : {Moment{skins::kMagician, 1.2f},
                                      {skins::kCowboy, 1.1f},
                                      {skins::kBoss, 1.2f},
                                      {skins::kPirate, 0.8f},
                                      {skins::kKing, 0.9f},
                                      {skins::kMiner, 0.9f},
                                      {skins::kAndy, 0.6f}}) {
        looks.SetActiveItem(id);
        animator.SetTrigger(id);
        RunFor(seconds);
        Shoot(fmt::format("show_{}", id));
        RunFor(3);
    }
}

TEST_F(SkinsArtTest, SquidCostumesChangeEveryBodyTypeAndStayWithinBudget) {
    for (const Costume costume : {Costume::SquidMan, Costume::SquidWoman})
        EXPECT_LE(CostumeMesh(costume)->TriangleCount(), 1000);
    EXPECT_LE(SquidHoodMesh(palette::kPink)->TriangleCount(), 300);

    game::AppearanceAttributeGroup& inmates = appearances::Inmates();
    LookAt({0, 0.85f, 0}, 5.5f, 20);
    // A skin named in this list is loaded by that name; without one, the body type that the model
    // reports serves as the skin's id.
    for (const char* themed : {"", skins::kSquidMan, skins::kSquidWoman}) {
        game::CharacterCustomization& model = inmates.GetCustomCustomization();
        const auto skin = model.skinController.As<game::IAPSkinController>();
        ASSERT_TRUE(skin);
        std::string bodyType;
        ASSERT_TRUE(model.GetBodyType(bodyType));
        const std::string id = *themed ? themed : bodyType;

        // The default skin is photographed on the same model first, so that the comparison is
        // between two skins and not between two people.
        skin->LoadSkin(skins::kDefault);
        const engine::Texture plain = Shoot(fmt::format("npc_default_{}", id));
        skin->LoadSkin(id);
        EXPECT_GT(Changed(Shoot(fmt::format("npc_{}", id)), plain), 0.03f) << id;
        // The model is removed and the world stepped before the next one is asked for, so that two
        // never stand in one picture.
        engine::Destroy(model.GetObject());
        Step();
    }
}

}  // namespace
}  // namespace content
