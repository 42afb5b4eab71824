#pragma once

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "content/art/mesh_builder.h"
#include "content/art/palette.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/window/window.h"
#include "support/world_test.h"

namespace support {

/// A piece of art with the most triangles that it may have.
struct BudgetedMesh {
    const char* name;
    std::function<engine::MeshPtr()> make;
    int budget = 0;
};

/// A currency's model as it is made into the piles and hands, standing on the ground.
inline engine::MeshPtr CurrencyModel(void (*model)(content::MeshBuilder&), const char* name) {
    content::MeshBuilder builder;
    builder.Group([&] { model(builder); }).Grounded();
    return builder.Build(name);
}

/// A sunlit floor and a camera that looks down at it as the game's does, in an offscreen window. Pictures are kept as
/// PNG files in the folder that SHOTS names, when it is set.
class ArtShotTest : public WorldTest {
protected:
    explicit ArtShotTest(std::string prefix, engine::Color floorColor = content::palette::kTile, int width = 480,
                         int height = 480)
        : window({.width = width, .height = height, .offscreen = true}), _prefix(std::move(prefix)) {
        engine::SceneObject& sun = engine::SceneObject::Create("Sun");
        sun.GetTransform().SetEulerAngles({52, -32, 0});
        sun.AddComponent<engine::Light>();
        content::MeshBuilder floor;
        floor.Rectangle(40, 40, floorColor).Turn(-90);
        ground.AddComponent<engine::MeshRenderer>().mesh = floor.Build("Floor");
        camera.lens.fieldOfView = 30;
        camera.showSky = false;
        camera.background = content::palette::kDaySky;
    }

    /// Looks down at the box from in front, a little from the side, near enough to fill the picture.
    void Frame(const engine::Bounds& box, float pitch = 35, float yaw = 25) {
        const float reach =
            engine::Length(box.Size()) * 0.5f / std::tan(camera.lens.fieldOfView / 2 * engine::kDegreesToRadians);
        const engine::Quaternion turn = engine::Euler(pitch, 180 + yaw, 0);
        camera.GetTransform().SetRotation(turn);
        camera.GetTransform().SetPosition(box.Center() - turn * engine::kForward * reach * 1.05f);
    }

    /// Keeps what the camera sees now.
    void Keep(const std::string& name) {
        const engine::Texture picture = window.GetGraphics().Capture();
        if (const char* folder = std::getenv("SHOTS"))
            picture.SavePng(fmt::format("{}/{}_{}.png", folder, _prefix, name));
    }

    /// Draws the mesh alone in the middle of the picture and keeps the picture. Answers the share of the picture that
    /// the mesh changed, with its shadow.
    float Shoot(const std::string& name, const engine::MeshPtr& mesh) {
        Frame(mesh->bounds);
        Step();
        const engine::Texture empty = window.GetGraphics().Capture();
        engine::SceneObject& shown = engine::SceneObject::Create(name);
        shown.AddComponent<engine::MeshRenderer>().mesh = mesh;
        Step();
        const engine::Texture picture = window.GetGraphics().Capture();
        Keep(name);
        engine::Destroy(shown);
        Step();

        int changed = 0;
        for (std::size_t i = 0; i < picture.Pixels().size(); ++i) {
            const engine::Color32 a = picture.Pixels()[i], b = empty.Pixels()[i];
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
        }
        return static_cast<float>(changed) / static_cast<float>(picture.Pixels().size());
    }

    /// A mesh on an object of its own, standing at the position and turned by the yaw.
    static engine::SceneObject& Put(const engine::MeshPtr& mesh, engine::Vector3 position, float yaw = 0) {
        engine::SceneObject& prop = engine::SceneObject::Create(mesh->name);
        prop.GetTransform().SetPosition(position);
        prop.GetTransform().SetEulerAngles({0, yaw, 0});
        prop.AddComponent<engine::MeshRenderer>().mesh = mesh;
        return prop;
    }

    /// Triangles in the last picture, shadows included.
    int DrawnTriangles() { return window.GetGraphics().Counters().triangles; }

    engine::Window window;
    engine::SceneObject& ground = engine::SceneObject::Create("Floor");
    engine::Camera& camera = engine::SceneObject::Create("Camera").AddComponent<engine::Camera>();

private:
    std::string _prefix;
};

}  // namespace support
