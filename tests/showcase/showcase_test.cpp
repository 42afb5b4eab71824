/*
 * Plays the showcase from start to end in an offscreen window, with a held stick and a tap as the
 * only input. Reported events are collected in order and pace the test, while camera, popup and
 * draw calls are checked between them.
 */
#include "showcase.h"

#include "engine/camera/camera_brain.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/window/window.h"
#include "support/ui_test.h"

namespace showcase {
namespace {

using testing::ElementsAre;

class ShowcaseTest : public support::UiTest {
protected:
    ShowcaseTest() {
        engine::Scenes::Register("Showcase", [this](engine::Scene& scene) {
            showcase::Build(scene, [this](const std::string& event) { events.push_back(event); });
        });
        engine::Scenes::LoadNow("Showcase");
        Step();
    }

    void WalkOntoThePad() {
        ASSERT_TRUE(HoldStick({0, 1}));
        // The first event is the pad's, so any event at all means that the walker has arrived.
        ASSERT_TRUE(RunUntil([&] { return !events.empty(); }));
        ReleaseStick();
    }

    std::vector<std::string> events;
};

TEST_F(ShowcaseTest, EveryAreaOfTheEngineTakesItsTurn) {
    engine::Window window({.offscreen = true});
    const auto draw = [&](const char* name) {
        const engine::Texture picture = window.GetGraphics().Capture();
        if (const char* folder = std::getenv("SHOTS")) picture.SavePng(fmt::format("{}/showcase_{}.png", folder, name));
        EXPECT_LE(window.GetGraphics().Counters().drawCalls, 20);
    };
    draw("start");

    WalkOntoThePad();
    // The stick is pushed straight ahead, so only sliding along the turned wall can carry the
    // walker this far sideways.
    EXPECT_GT(engine::SceneObject::Find("Walker")->GetTransform().Position().x, 1) << "it went through the wall";
    RunFor(0.5f);
    const auto brain = engine::FindComponent<engine::CameraBrain>();
    // Half a second in, the blend must still be running; at 1.2 seconds the close camera must be
    // live.
    EXPECT_TRUE(brain->IsBlending());
    RunFor(0.7f);
    EXPECT_EQ(brain->LiveCamera()->GetObject().Name(), "CloseUp");
    draw("fallen");

    ASSERT_TRUE(RunUntil([&] { return events.back() == "popup"; }));
    EXPECT_THAT(engine::ui::VisibleTexts(), testing::Contains("Lucky find"));
    draw("popup");
    Tap(*engine::SceneObject::Find("Claim"));
    EXPECT_THAT(events, ElementsAre("pad", "fallen", "popup", "claimed"));
}

}  // namespace
}  // namespace showcase
