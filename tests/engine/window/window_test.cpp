/*
 * Runs an offscreen window until a component raises a signal from within a frame, then checks the
 * frame count, the pace and the closing callbacks. A second test checks the error for a missing
 * display.
 */
#include "engine/window/window.h"

#include <csignal>
#include <cstdlib>

#include "engine/render/quality.h"
#include "support/world_test.h"

namespace engine {
namespace {

using WindowTest = support::WorldTest;

struct Terminator : Component {
    void OnFrame() override {
        // The count must stay at 6, so no further frame may run after the signal.
        if (++frames == 6) std::raise(signal);
    }
    void OnFocus(bool hasFocus) override { heard.push_back(hasFocus ? "focus" : "no focus"); }
    void OnQuit() override { heard.push_back("quit"); }

    int signal = SIGTERM;
    int frames = 0;
    std::vector<std::string> heard;
};

class SignalTest : public WindowTest, public testing::WithParamInterface<int> {};

TEST_P(SignalTest, RunsAtTheTargetRateUntilASignalAndThenQuitsInGoodOrder) {
    Window window({.width = 120, .height = 120, .offscreen = true});
    Quality().targetFrameRate = 20;
    Terminator& terminator = Spawn<Terminator>();
    terminator.signal = GetParam();
    window.Run(GetWorld());
    EXPECT_EQ(terminator.frames, 6);
    // At 20 frames a second a frame lasts 0.05 s, so even five intervals take 0.25 s.
    EXPECT_GT(Time::RealNow(), 0.2);
    EXPECT_THAT(terminator.heard, testing::ElementsAre("no focus", "quit"));
}

INSTANTIATE_TEST_SUITE_P(TerminateAndInterrupt, SignalTest, testing::Values(SIGTERM, SIGINT));

TEST_F(WindowTest, SaysSoWhenThereIsNoDisplay) {
    // These are removed for the whole process and are not put back afterwards.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    EXPECT_THAT([] { Window window({}); }, testing::ThrowsMessage<WindowError>(testing::HasSubstr("no display")));
}

}  // namespace
}  // namespace engine
