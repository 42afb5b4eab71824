/*
 * Photographs each mining tool twice, as a model before the camera and as its picture on a shop
 * screen, and checks that it can be seen and told from the others. InHand and InShop each put one
 * thing into the world, capture it, and clear it away again, so pictures differ by the tool alone.
 * A shot of the empty scene is the measure of whether anything shows at all. With SHOTS set to a
 * folder, the pictures are saved there as well.
 */
#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "content/art/palette.h"
#include "content/art/ui_kit.h"
#include "content/characters/mine_tools.h"
#include "digging/mining/mine_tool.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/window/window.h"
#include "idle/economy/mine_tool_item.h"
#include "support/world_test.h"

namespace content {
namespace {

using engine::SceneObject;

constexpr int kTriangleBudget = 600;

std::vector<std::string> ToolIds() {
    std::vector<std::string> ids;
    for (const auto& item : mine_tools::All().mineTools) ids.push_back(item->id);
    return ids;
}

/// The share of pixels that differ between two pictures of one size.
float Difference(const engine::Texture& a, const engine::Texture& b) {
    // Small shifts are forgiven: 8 in each channel adds up to 24 and counts as unchanged, while
    // one more in any channel counts as a difference.
    int changed = 0;
    for (size_t i = 0; i < a.Pixels().size(); ++i) {
        const engine::Color32 p = a.Pixels()[i], q = b.Pixels()[i];
        changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24;
    }
    return static_cast<float>(changed) / static_cast<float>(a.Pixels().size());
}

/// Each tool alone before the camera, as a hand anchor holds it, and its shop picture on a screen.
class ToolArtTest : public support::WorldTest {
protected:
    ToolArtTest() {
        SceneObject& sun = SceneObject::Create("Sun");
        sun.GetTransform().SetEulerAngles({40, -30, 0});
        sun.AddComponent<engine::Light>();
        camera.lens.fieldOfView = 30;
        camera.showSky = false;
        camera.background = palette::kDaySky;
        // From the side, as the tunnel's camera sees a digger's hands.
        camera.GetTransform().SetEulerAngles({0, -90, 0});
        camera.GetTransform().SetPosition({2.6f, 0.25f, 0.2f});
    }

    // Steps first, so that what was just created or destroyed is reflected in the picture.
    engine::Texture Capture(const std::string& name) {
        Step();
        engine::Texture picture = window.GetGraphics().Capture();
        if (const char* folder = std::getenv("SHOTS")) picture.SavePng(fmt::format("{}/tool_{}.png", folder, name));
        return picture;
    }

    // The picture is held by value, so it outlasts the object. The step after Destroy lets the
    // tool leave the scene before anything else is shot.
    engine::Texture InHand(const std::string& id) {
        SceneObject& shown = SceneObject::Create(id);
        shown.AddComponent<engine::MeshRenderer>().mesh = mine_tools::Model(id);
        engine::Texture picture = Capture(id);
        engine::Destroy(shown);
        Step();
        return picture;
    }

    engine::Texture InShop(const std::string& id) {
        SceneObject& screen = Build("Screen", [&id](SceneObject& root) {
            kit::Picture(kit::ScreenCanvas(root), "Picture", mine_tools::Picture(id)).Size(500);
        });
        // The suffix keeps the card's saved file from overwriting the one of the tool in hand.
        engine::Texture picture = Capture(id + "_card");
        engine::Destroy(screen);
        Step();
        return picture;
    }

    engine::Window window{{.width = 240, .height = 240, .offscreen = true}};
    engine::Camera& camera = SceneObject::Create("Camera").AddComponent<engine::Camera>();
};

// Two tools that looked alike would leave the player guessing which one is in the hands, or on sale.
TEST_F(ToolArtTest, EachToolLooksItsOwnInTheHandsAndInTheShop) {
    // Must be taken before any tool is shown, as both visibility checks measure against it. In a
    // window of 57,600 pixels, a tool in hand has to change more than 2,304 of them.
    const engine::Texture empty = Capture("empty");
    std::vector<std::pair<std::string, engine::Texture>> hands, cards;
    for (const std::string& id : ToolIds()) {
        EXPECT_LE(mine_tools::Model(id)->TriangleCount(), kTriangleBudget) << id;
        hands.emplace_back(id, InHand(id));
        EXPECT_GT(Difference(hands.back().second, empty), 0.04f) << id << " is hardly seen";
        cards.emplace_back(id, InShop(id));
        EXPECT_GT(Difference(cards.back().second, empty), 0.03f) << id << " has no picture";
    }
    // Hands and cards are filled in the same pass, so one index means the same tool in both.
    // Starting j after i compares each pair once and no tool with itself: four tools make six
    // pairs.
    for (size_t i = 0; i < hands.size(); ++i) {
        for (size_t j = i + 1; j < hands.size(); ++j) {
            EXPECT_GT(Difference(hands[i].second, hands[j].second), 0.01f) << hands[i].first << " " << hands[j].first;
            EXPECT_GT(Difference(cards[i].second, cards[j].second), 0.02f) << cards[i].first << " " << cards[j].first;
        }
    }
}

}  // namespace
}  // namespace content
