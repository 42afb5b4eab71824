/*
 * Exercises the settings panel, drawing quality, experience display, info bubbles, developer panel
 * and progress tracker as a player meets them, by taps, events and gains. Saved and remote values
 * are shared state that the parts read when they start, so the tests write them before building
 * the part concerned. Displays count and fade over time; the tests therefore run for a set time or
 * until a condition holds, and some sample the labels on the way to catch values that show only
 * briefly.
 */
#include <set>

#include "content/art/ui_kit.h"
#include "content/economy/economy.h"
#include "content/screens/info_bubbles.h"
#include "content/screens/settings.h"
#include "digging/level/progress_tracker_data.h"
#include "engine/audio/audio_source.h"
#include "engine/core/screen.h"
#include "engine/render/quality.h"
#include "engine/window/clipboard.h"
#include "firstplay/devtools/editor_panel.h"
#include "foundation/bars/fill_bar_controller.h"
#include "foundation/camera/target_looker.h"
#include "foundation/events/event_listener.h"
#include "platform/analytics/push_messaging.h"
#include "platform/device/device.h"
#include "presentation/panels/experience_panel.h"
#include "presentation/panels/info_panel.h"
#include "presentation/panels/progress_tracker.h"
#include "presentation/scene/quality_handler.h"
#include "presentation/settings/quality_setting_button.h"
#include "presentation/widgets/text_clipboard.h"
#include "support/hud_test.h"

namespace game {
namespace {

namespace kit = content::kit;
using engine::Quality;
using engine::QualitySettings;
using testing::Contains;
using testing::ElementsAre;

class SettingsTest : public support::HudTest {
protected:
    // Waits for the panel to open and throws away the sounds made so far, so that a test hears
    // only its own taps.
    void Open() {
        Tap(Named("SettingsButton"));
        RunFor(0.4f);
        TakeSounds();
    }

    // Builds another handler on each call. The step lets it start and apply the saved and remote
    // values, so a test changes those first and then calls this again.
    QualityHandler& StartQuality() {
        engine::SceneObject& object = Build("Quality", content::AddQualityHandler);
        Step();
        return *object.GetComponent<QualityHandler>();
    }
};

TEST_F(SettingsTest, EachSwitchSilencesItsOwnChannel) {
    SoundManager& sound = *SoundManager::Instance();
    sound.PlayMusic("prison", 0.1f);
    Open();
    EXPECT_THAT(engine::ui::VisibleTexts(), Contains("v" + platform::Application::Version()));

    // A click is judged by the state before its tap takes effect. The first tap still clicks,
    // while "money" and the click of the second tap fall into the silence.
    Tap(Named("SoundSwitch"));
    sound.PlaySound("money");
    Tap(Named("SoundSwitch"));
    EXPECT_THAT(TakeSounds(), ElementsAre("button")) << "only the tap that switched it off is heard";

    // Stopped and faded to nothing both count as silent. The change may take some frames, which is
    // why the checks wait for it.
    const auto musicIsHeard = [&] { return sound.musicSource->IsPlaying() && sound.musicSource->volume > 0; };
    ASSERT_TRUE(musicIsHeard());
    Tap(Named("MusicSwitch"));
    EXPECT_TRUE(RunUntil([&] { return !musicIsHeard(); }));
    EXPECT_TRUE(Named("MusicSwitch").GetTransform().Find("Off")->GetObject().ActiveSelf());
    Tap(Named("MusicSwitch"));
    EXPECT_TRUE(RunUntil(musicIsHeard));

    // The same haptic is asked for before and after the switch, so a count of one means that the
    // second was held back.
    FeedbackManager::Instance()->GenerateHaptic(HapticType::HeavyImpact);
    Tap(Named("VibrationSwitch"));
    FeedbackManager::Instance()->GenerateHaptic(HapticType::HeavyImpact);
    EXPECT_EQ(Haptics("HeavyImpact"), 1);
}

TEST_F(SettingsTest, HammeringOpenAndCloseNeverLeavesThePanelStuck) {
    const engine::Vector2 gear = engine::ui::ScreenPointOf(Named("SettingsButton"));
    // Pauses of 0, 3, 6 and so on up to 21 frames make the taps land at different moments of
    // opening and closing. The gear's position is taken once beforehand, and the close button is
    // tapped only if it can be found.
    for (int pause = 0; pause < 24; pause += 3) {
        TapAt(gear);
        Step(pause);
        if (const auto close = engine::SceneObject::Find("CloseSettings")) TapAt(engine::ui::ScreenPointOf(*close));
        Step(pause);
    }
    RunFor(0.5f);
    // The loop may leave the panel open or closed, so it is hidden here to give the next part a
    // known start.
    Menu().settingsPanel->Hide();
    RunFor(0.5f);

    Open();
    // Closing from code skips whatever the close button does, and the panel must still open again
    // and take taps.
    Menu().settingsPanel->Hide();  // Not by its button.
    RunFor(0.5f);
    Open();
    Tap(Named("MusicSwitch"));
}

TEST_F(SettingsTest, TheQualityButtonsChangeWhatIsDrawn) {
    // A saved value of 7 must not leave the quality unset: the low level is used, at 60 frames a
    // second.
    Persist().SetQualitySetting(7);
    StartQuality();
    EXPECT_EQ(Quality().level, QualitySettings::kLowLevel);
    EXPECT_EQ(Quality().targetFrameRate, 60);

    Open();
    Tap(Named("HighQuality"));
    EXPECT_EQ(Quality().level, QualitySettings::kHighLevel);
    EXPECT_EQ(Quality().shadows, engine::ShadowMode::All);
    // A listener keeps or destroys its object by the quality found at its start. The early one
    // starts on high and stays after the change to low; the late one starts on low and is gone
    // within a step.
    const engine::Ref<QualitySettingListener> early = Spawn<QualitySettingListener>();

    Tap(Named("LowQuality"));
    EXPECT_EQ(Quality().shadows, engine::ShadowMode::HardOnly);
    EXPECT_FALSE(Named("HighQuality").GetComponent<QualitySettingButton>()->toggle.IsActive());
    const engine::Ref<QualitySettingListener> late = Spawn<QualitySettingListener>();
    Step();
    EXPECT_TRUE(early);
    EXPECT_FALSE(late);
}

TEST_F(SettingsTest, OnlyADeviceAtOrBelowTheMemoryLimitIsPutOnLow) {
    // Rounded up, so that this limit is at or above the device's memory and one less is below it.
    // With 7.6 GB the limits are 8 and 7, and only 8 puts the device on low.
    const int enough = static_cast<int>(std::ceil(QualityHandler::RamAsGb()));
    const struct {
        bool android;
        int ramGb, quality;
    } cases[] = {{false, enough, 0}, {true, enough - 1, 0}, {true, enough, 1}};
    // Nothing resets the saved quality between rounds, so the case that ends on low has to come
    // last.
    for (const auto& each : cases) {
        Remote().gameQualityData.applyLowSettingsIfRamAtOrBelow.android = each.android;
        Remote().gameQualityData.ramGb = each.ramGb;
        StartQuality();
        EXPECT_EQ(Persist().QualitySetting(), each.quality) << each.ramGb;
    }
}

TEST_F(SettingsTest, AnUnusableRemotePresetIsPassedOverOrClamped) {
    Persist().SetQualitySetting(QualityHandler::kLow);
    // Custom settings are switched on but null, so the built-in low ones apply, with hard shadows
    // only.
    SetRemote(R"({"game_quality_data": {"use_custom_low_settings": true, "low_settings": null}})");
    StartQuality();
    EXPECT_EQ(Quality().shadows, engine::ShadowMode::HardOnly);

    // Values out of range go to the nearest end: level 40 becomes the high level, shadows -3
    // become Off, filtering 9 becomes ForcedOn and the v-sync count -1 becomes 0. The LOD bias of
    // 0.25 is kept.
    SetRemote(R"({"game_quality_data": {"use_custom_low_settings": true, "low_settings":
        {"quality_level": 40, "shadows": -3, "anisotropic_filtering": 9, "lod_bias": 0.25, "v_sync_count": -1}}})");
    QualityHandler& handler = StartQuality();
    EXPECT_EQ(Quality().level, QualitySettings::kHighLevel);
    EXPECT_EQ(Quality().shadows, engine::ShadowMode::Off);
    EXPECT_EQ(Quality().anisotropicFiltering, engine::AnisotropicFiltering::ForcedOn);

    // The fraction is cut off, not rounded: 90.7 gives 90.
    handler.SetValues({{"max_fps", {"max_fps", 90.7f}}});
    EXPECT_THAT(handler.LogString(), testing::HasSubstr("LOD Bias: 0.25\nVSync Count: 0\nTarget Frame Rate: 90\n"));
}

class MainInterfaceTest : public support::HudTest {};

TEST_F(MainInterfaceTest, ExperienceCountsUpAndStartsOverAtANewLevel) {
    const ExperiencePanel& panel = *Named("Experience").GetComponent<ExperiencePanel>();
    IdleInventory::Instance()->GainExperience(40);
    // The count is still under way here, at about 21 of 40. The tolerance of 1 allows for where
    // the frames fall.
    RunFor(0.4f);
    EXPECT_NEAR(std::stoi(panel.experienceText->Text()), 21, 1);
    RunFor(0.6f);
    EXPECT_EQ(panel.experienceText->Text(), "40/100");

    // 40 + 75 = 115. The panel first fills to 100 with the old level still shown, then starts over
    // and stops at 15 of level 2.
    IdleInventory::Instance()->GainExperience(75);
    ASSERT_TRUE(RunUntil([&] { return panel.experienceText->Text() == "100/100"; }));
    EXPECT_EQ(panel.levelText->Text(), "1");
    RunFor(1);
    EXPECT_EQ(panel.levelText->Text(), "2");
    EXPECT_EQ(panel.experienceText->Text(), "15/100");
    EXPECT_FLOAT_EQ(panel.experienceBar->FillAmount(), 0.15f);
}

TEST_F(MainInterfaceTest, AGainThatComesDuringACountIsCountedAsANewLevel) {
    ExperiencePanel& panel = *Named("Experience").GetComponent<ExperiencePanel>();
    const auto shown = [&] { return std::stoi(panel.experienceText->Text()); };
    // Calls the panel directly, so these gains do not pass through the inventory.
    panel.OnExperienceGain(50);
    RunFor(0.2f);
    panel.OnExperienceGain(30);
    // Replaces the 30 that is still waiting, so the display stops at 50, empties and ends at 60.
    // Each wait below starts where the one before ended, which checks the order too.
    panel.OnExperienceGain(60);
    ASSERT_TRUE(RunUntil([&] { return shown() == 50; }));
    EXPECT_TRUE(RunUntil([&] { return shown() == 0; })) << "the bar empties as if a level was done";
    ASSERT_TRUE(RunUntil([&] { return shown() == 60; })) << "only the last of the two gains counts";
    RunFor(1);
    EXPECT_EQ(shown(), 60);
}

// One run from 40 points, with the labels expected at its end. A level takes 100: 40 + 176 = 216
// is two levels and 16 points, and 40 + 30 + 150 = 220 is two levels and 20.
struct ExperienceGain {
    const char* name;
    int first;
    int during;  // a second gain while the first still counts; 0 for none
    const char* level;
    const char* points;
};

class ExperienceGainTest : public MainInterfaceTest, public testing::WithParamInterface<ExperienceGain> {};

// From 40 of level 1: the save holds 16 of level 3 after the first, 20 of level 3 after the second.
INSTANTIATE_TEST_SUITE_P(Gains, ExperienceGainTest,
                         testing::Values(ExperienceGain{"OneWorthTwoLevels", 176, 0, "3", "16/100"},
                                         ExperienceGain{"OneThatComesDuringACount", 30, 150, "3", "20/100"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ExperienceGainTest, ShowsEachLevelGainedAndNeverPassesTheTop) {
    const ExperienceGain& gain = GetParam();
    const ExperiencePanel& panel = *Named("Experience").GetComponent<ExperiencePanel>();
    IdleInventory::Instance()->GainExperience(40);
    // The starting count must be over, or the first gain would itself arrive during a count.
    ASSERT_TRUE(RunUntil([&] { return panel.experienceText->Text() == "40/100"; }));

    int most = 0;
    std::set<std::string> levels;
    // Samples the labels whenever RunUntil asks. It returns false so that the run lasts its full
    // time, and the result is ignored for that reason.
    const auto watch = [&] {
        most = std::max(most, std::stoi(panel.experienceText->Text()));
        levels.insert(panel.levelText->Text());
        return false;
    };
    IdleInventory::Instance()->GainExperience(gain.first);
    // The watched 0.2 s are shorter than a count, so the second gain arrives while the first is
    // still being shown.
    if (gain.during) {
        (void)RunUntil(watch, 0.2f);
        IdleInventory::Instance()->GainExperience(gain.during);
    }
    (void)RunUntil(watch, 6);
    EXPECT_LE(most, 100);
    EXPECT_EQ(levels, (std::set<std::string>{"1", "2", "3"})) << "each level is shown on the way";
    EXPECT_EQ(panel.levelText->Text(), gain.level);
    EXPECT_EQ(panel.experienceText->Text(), gain.points);
    // stoi stops at the slash, so "16/100" gives 16 and a fill of 0.16.
    EXPECT_NEAR(panel.experienceBar->FillAmount(), std::stoi(gain.points) / 100.0f, 0.001f);
}

TEST_F(MainInterfaceTest, ASaveHoldingMoreThanALevelsWorthShowsItAsLevels) {
    // Written before the panel is built, because it takes its starting values from the save. 116
    // points in level 2 are shown as 16 in level 3.
    Persist().SetCurrentLevel(2);
    Persist().SetCurrentExperience(116);
    const ExperiencePanel& panel = Show([](kit::Node canvas) {
        const auto look = kit::Bar(canvas, "Bar");
        auto& fill = look.Add<FillBarController>();
        fill.fillImage = look.fill;
        auto& badge = look.Add<ExperiencePanel>();
        badge.experienceBar = fill;
        badge.experienceText = look.label;
        badge.levelText = kit::Text(canvas, "Level", "", 24);
        // Ties the experience channel to this panel, so that the gain made through the inventory
        // below reaches it.
        auto& listener = look.Add<IntEventListener>();
        listener.gameEvent = content::channels::ExperienceChange();
        listener.responseCallbacks.AddAuthored(&badge, &ExperiencePanel::OnExperienceGain);
        return kit::Widget<ExperiencePanel>(badge);
    });
    EXPECT_EQ(panel.levelText->Text(), "3");
    EXPECT_EQ(panel.experienceText->Text(), "16/100");

    // 116 + 5 = 121, so the save moves to level 3 and the label ends at 21. The sampling makes
    // sure that 121 is never shown on the way.
    IdleInventory::Instance()->GainExperience(5);
    int most = 0;
    (void)RunUntil(
        [&] {
            most = std::max(most, std::stoi(panel.experienceText->Text()));
            return false;
        },
        4);
    EXPECT_LE(most, 100);
    EXPECT_EQ(Persist().CurrentLevel(), 3);
    EXPECT_EQ(panel.levelText->Text(), "3");
    EXPECT_EQ(panel.experienceText->Text(), "21/100");
}

TEST_F(MainInterfaceTest, EachInfoBubbleAnswersOnlyItsOwnKindOfCall) {
    Build("Level", [](engine::SceneObject& root) {
        content::AddInfoBubbles(kit::ScreenCanvas(root.AddChild("Canvas")), root.AddChild("WorldInfo"));
        root.GetTransform().Find("WorldInfo")->GetComponent<TargetLooker>()->target = root.GetTransform();
    });
    const InfoPanel& screen = *Named("ScreenInfo").GetComponent<InfoPanel>();
    const InfoPanel& world = *Named("WorldInfo").GetComponent<InfoPanel>();

    // The first flag picks the world bubble and the second shows it. It floats 3.5 above the given
    // point, while the screen bubble stays at scale 0.
    InfoPanel::OnShowInfo.Raise("Locked", true, true, {1, 0, 2});
    RunFor(0.4f);
    EXPECT_TRUE(InfoPanel::IsShowing());
    EXPECT_THAT(world.content->Position(), support::IsAt(1, 3.5f, 2));
    EXPECT_FLOAT_EQ(world.content->LocalScale().x, 1);
    EXPECT_EQ(screen.content->LocalScale().x, 0);

    // Hides the same bubble. The empty text must not replace the old one.
    InfoPanel::OnShowInfo.Raise("", true, false, {1, 0, 2});
    RunFor(0.4f);
    EXPECT_FALSE(InfoPanel::IsShowing());
    EXPECT_EQ(world.infoText->Text(), "Locked");
}

TEST_F(MainInterfaceTest, TheDeveloperPanelCopiesIdsAndSwitchesTheFrameRate) {
    // The button for this panel is not there, so the panel is opened from code.
    EXPECT_FALSE(engine::SceneObject::Find("EditorButton"));
    Menu().editorPanel->Display();
    RunFor(0.5f);
    const auto rows = Named("DeviceIds").GetComponentsInChildren<TextClipboardHandler>();
    // Stops the test here if rows are missing, since rows[3] is used next.
    ASSERT_EQ(rows.size(), 4u);
    Tap(*rows[3]->button);
    const auto token = platform::PushMessaging::Get().GetToken();
    // The token arrives later, and its result is read only once it is done. The copied id is the
    // part of it before a colon.
    ASSERT_TRUE(RunUntil([&] { return token.IsDone(); }));
    EXPECT_THAT(token.Result(), testing::StartsWith(engine::Clipboard::Text() + ":"));

    Tap(Named("FrameRateButton"));
    RunFor(0.6f);
    // 1000 ms / 60 = 16.67, shown as 16.7. The second tap takes the display away again.
    EXPECT_THAT(engine::ui::VisibleTexts(), Contains("60 fps  16.7 ms"));
    Tap(Named("FrameRateButton"));
    EXPECT_FALSE(engine::SceneObject::Find("FrameRate"));
}

TEST_F(MainInterfaceTest, AProgressTrackerKeepsItsTabletOffsetFromItsTarget) {
    engine::Screen::SetSize(1536, 2048);
    auto& tracker = Spawn<ProgressTracker>([](ProgressTracker& each) {
        // The tracker is not handed this group; it has to find it on its own object.
        each.GetObject().AddComponent<engine::CanvasGroup>();
        each.data = engine::Assets::Create<ProgressTrackerData>("Tracker");
        each.data->tabletOffset = {0, 2, 0};
        each.panel = each.GetObject().AddChild("Panel");
        each.targetTransform = each.GetObject().AddChild("Target", {3, 0, 0}).GetTransform();
    });
    // The tracker follows its target even while fading out: (3, 0, 0) plus the tablet offset (0,
    // 2, 0) gives (3, 2, 0).
    tracker.SetActivity(false, 0.1f, 0);
    RunFor(0.2f);
    EXPECT_THAT(tracker.panel->GetTransform().Position(), support::IsAt(3, 2, 0));
    EXPECT_EQ(tracker.canvasGroup->Alpha(), 0);
}

}  // namespace
}  // namespace game
