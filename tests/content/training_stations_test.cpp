/*
 * Plays the daily training yard in a booted game: stations are taken, worked at and left, and the
 * player, props, cameras, sweat and sparring partner are watched meanwhile. FurnishYard builds the
 * level and leaves references to it in the shared yard, which the fixture's helpers and the tests
 * read. A test starts with Open, which picks the day and loads the level; then Take puts the
 * player at a station, and QuestTapButton::InvokeState starts and stops his work. Slot, Station
 * and PlayerAnimator are of use only after Open, because they reach into the level last built.
 */
#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include <optional>
#include <set>
#include "content/art/character/clips.h"
#include "content/art/mesh_builder.h"
#include "content/art/palette.h"
#include "content/art/ui_kit.h"
#include "content/characters/player.h"
#include "content/economy/currencies.h"
#include "content/economy/economy.h"
#include "content/flags.h"
#include "content/scenes/level.h"
#include "content/scenes/level_data.h"
#include "content/scenes/prison/floor_plan.h"
#include "content/screens/hud.h"
#include "content/screens/sorting.h"
#include "content/templates/cameras.h"
#include "content/templates/effects.h"
#include "content/templates/feedback.h"
#include "content/templates/training_player.h"
#include "content/templates/training_stations.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/window/window.h"
#include "foundation/managers/input_manager.h"
#include "foundation/managers/light_manager.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/states/game_state_manager.h"
#include "foundation/timers/timer_element.h"
#include "foundation/transform_ids/transform_transfer_item.h"
#include "idle/characters/character_animator.h"
#include "idle/economy/idle_inventory.h"
#include "idle/zones/snap_zone.h"
#include "minigames/daily_training/daily_quest_camera.h"
#include "minigames/daily_training/daily_quest_controller.h"
#include "minigames/daily_training/daily_quest_initializer.h"
#include "minigames/daily_training/daily_quest_item.h"
#include "minigames/daily_training/daily_quest_item_action_listener.h"
#include "minigames/daily_training/daily_quest_item_container.h"
#include "minigames/daily_training/daily_quest_references.h"
#include "minigames/daily_training/daily_quest_stamina_controller.h"
#include "minigames/daily_training/player_daily_quest_progress_handler.h"
#include "minigames/daily_training/player_quest_item_listener.h"
#include "minigames/daily_training/quest_tap_button.h"
#include "minigames/daily_training/sweating_handler.h"
#include "minigames/daily_training/work_item_property.h"
#include "presentation/audio/feedback_manager.h"
#include "presentation/ui/panel_manager.h"
#include "support/boot_test.h"

namespace content {
namespace {

using engine::Ref;
using engine::SceneObject;
using game::DailyQuestItem;

/// Day 1 trains strength, day 2 cardio, day 3 fights. Every station takes many actions, so that none is finished by
/// accident, except the bench, which takes three and pays four capsules.
constexpr char kRemote[] = R"({
    "daily_quest_collection": {
        "enabled": true, "next_quest_hours": 20,
        "collection": [{"quests": "strength"}, {"quests": "cardio"}, {"quests": "fight"}, {"quests": "strength"},
                       {"quests": "cardio"}, {"quests": "fight"}, {"quests": "strength"}],
        "default_rewards": [{"currency": "money", "amount": 100}, {"currency": "money", "amount": 200},
                            {"currency": "money", "amount": 300}],
        "activity_data": {"data": [{"activity_type": "all_states_active",
                                    "states": [{"game_state": "level_quest", "is_active": true}]}]}
    },
    "daily_quest_economy_data": {
        "default_work": {"target_count": 1000},
        "works": {"bench_press": {"target_count": 3, "capsule_reward_amount": 4}}
    }
})";

// What the tests need to reach in the level that was last built. FurnishYard fills it; nothing
// here creates or owns a yard by itself.
struct Yard {
    Ref<game::PlayerBrain> player;
    Ref<game::DailyQuestInitializer> initializer;
    Ref<game::PlayerDailyQuestProgressHandler> progress;
    Ref<engine::VirtualCamera> camera;
    Ref<engine::VirtualCamera> closeUp;
};
inline Yard yard;

/// A row of three slots on a plain floor, the player in front of it.
void FurnishYard(Level& level) {
    // Clears the references to the level before, as a test may call Open several times and each
    // load furnishes a new yard.
    yard = {};
    constexpr engine::Vector3 kSize{14, 1, 10};
    // The floor is one unit high and centred half a unit down, which puts its top at y = 0, the
    // height at which the player and the stations are placed.
    SceneObject& floor = level.scene.Add("Floor", {0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>().SetSize(kSize);
    MeshBuilder mesh;
    mesh.Box(kSize, palette::kConcrete);
    floor.AddComponent<engine::MeshRenderer>().mesh = mesh.Build();
    floor.AddComponent<engine::NavSurface>();
    level.lights.light->GetTransform().SetEulerAngles(plan::kSunAngles);

    // Turned by 180 degrees, he faces the row, which stands at z = -1.
    yard.player = AddPlayer(level, {0, 0, 3.5f}, 180);
    yard.progress = training::AddTrainingPlayer(*yard.player).progress;
    AddLevelCameras(level, {plan::kYardView.Offset(), plan::kYardView.lens});
    // Near enough to see the props at work.
    yard.closeUp = AddVirtualCamera(level.scene.Add("CloseUp"), yard.player->GetTransform(),
                                    {plan::kFightView.Offset() * 0.75f, plan::kFightView.lens, {0, 0.9f, 0}}, 30);

    // The work camera, on while a station is his.
    SceneObject& work = level.scene.Add("WorkCamera");
    auto& camera = work.AddComponent<game::DailyQuestCamera>();
    camera.cam = AddVirtualCamera(work, yard.player->GetTransform(), {{0, 3, 6}, plan::kFightView.lens}, 40);
    camera.effect = effects::TakeView(*camera.cam, 40);
    // The listener on the player is what reaches the work camera, so the camera has to be handed
    // to it here; the two sit on separate objects.
    yard.player->GetComponent<game::PlayerQuestItemListener>()->dailyQuestCamera = camera;
    yard.camera = camera.cam;

    auto& controller = AddLevelManager<game::DailyQuestController>(level.scene, "Trainings");
    controller.references = training::References();
    controller.lockInvoker = flags::AddInvoker(controller.GetObject(), "training_progress_lock");

    SceneObject& row = level.scene.Add("Stations", {0, 0, -1});
    yard.initializer = row.AddComponent<game::DailyQuestInitializer>();
    // The slots are spaced 3.2 apart around the middle one: i = 0, 1, 2 gives x = -3.2, 0 and 3.2.
    // Their order in containers is the index that Slot and Station take.
    for (int i = 0; i < training::kSlotCount; ++i) {
        yard.initializer->containers.emplace_back(
            training::AddTrainingSlot(row.AddChild(fmt::format("Slot{}", i + 1), {3.2f * (i - 1), 0, 0})));
    }
    auto& listener = row.AddComponent<game::DailyQuestItemActionListener>();
    listener.gameStateInvoker = flags::AddInvoker(row, "training_station_in_use");
}

// Boots the game with the tuned remote config, an empty Dig level and the furnished yard as the
// Quest level. Booting enters no yard yet; that is left to Open, so that each test can choose its
// day.
class TrainingStationsTest : public support::BootTest {
protected:
    void SetUp() override {
        // The config hook, both levels and the managers are registered ahead of Boot, so that they
        // are in place when the game starts.
        tuneRemote = [](game::PrisonRemoteConfig& remote) {
            engine::FromJsonInto(kRemote, remote, engine::JsonForm::SnakeCase);
        };
        RegisterLevel(game::SceneType::Dig, [](Level&) {});
        RegisterLevel(game::SceneType::Quest, FurnishYard);
        SetResident(AddManagers);
        Boot();
    }

    /// A day's training: `completed` trainings are done, and the wait for the next is over.
    void Open(int completed) {
        // The save is changed before the level loads, so that the new controller starts from it.
        // The completed count picks the training: 0 gives strength, 1 cardio and 2 fight. A last
        // completion 30 hours ago is well past the 20 hours that the config asks for.
        game::QuestSaveData& saved = game::PersistManager::Instance()->QuestSaveData();
        saved.completeCount = completed;
        saved.lastCompleteDate = engine::DateTime::Now() - engine::TimeSpan::FromHours(30);
        GoTo(game::SceneType::Quest);
        RunFor(1);
    }

    // These stand on lasting roots, apart from the yard, so that loading one day after another
    // replaces the stations but not the input, economy or HUD.
    static void AddManagers(engine::Scene& scene) {
        SceneObject& input = AddLastingRoot(scene, "Input");
        input.AddComponent<game::InputManager>().joystick = kit::Joystick(kit::ScreenCanvas(input, sorting::kJoystick));
        SceneObject& panels = AddLastingRoot(scene, "PanelManager");
        panels.AddComponent<game::PanelManager>().anyPanelOpenInvoker = flags::AddInvoker(panels, "any_panel_open");
        AddSoundManager(AddLastingRoot(scene, "SoundManager"));
        AddLastingRoot(scene, "FeedbackManager").AddComponent<game::FeedbackManager>();
        AddParticleManager(AddLastingRoot(scene, "ParticleManager"));
        BuildEconomy(AddLastingRoot(scene, "Economy"));
        BuildHud(AddLastingRoot(scene, "Hud"));
        AddLevelData(AddLastingRoot(scene, "LevelData"));
    }

    // An index outside the row throws through at() instead of reading past the end.
    static game::DailyQuestItemContainer& Slot(int i) { return *yard.initializer->containers.at(i); }
    static DailyQuestItem& Station(int i) { return *Slot(i).Item(); }
    static engine::Animator& PlayerAnimator() { return yard.player->characterAnimator->Animator(); }

    /// Walks into the slot's zone and waits there until the station is his.
    void Take(int i) {
        // He is set down in the zone in one move, and the zone then has up to 3 seconds to hand
        // him the station. The further 0.6 seconds let him reach the work point and let the camera
        // finish its move, so callers find both settled.
        yard.player->GetTransform().SetPosition(Slot(i).zone->GetTransform().Position());
        ASSERT_TRUE(RunUntil([i] { return Station(i).IsInUse(); }, 3));
        RunFor(0.6f);
    }

    /// Set SHOTS to a folder to see the stations.
    void Shot(const std::string& name) {
        const char* folder = std::getenv("SHOTS");
        if (!folder) return;
        // The window is made at the first shot and kept for the rest of the test. It has to exist
        // before Step, so that the frame is drawn into it. Without SHOTS the method returns before
        // both, and no frame is added to the test.
        if (!_window) _window.emplace(engine::WindowOptions{.width = 540, .height = 960, .offscreen = true});
        Step();
        _window->GetGraphics().Capture().SavePng(fmt::format("{}/training_{}.png", folder, name));
    }

    /// Where every part of the station is, and how its textures lie, as one list of numbers.
    static std::vector<float> PoseOf(const DailyQuestItem& station) {
        std::vector<float> numbers;
        const auto add = [&numbers](engine::Vector3 v) { numbers.insert(numbers.end(), {v.x, v.y, v.z}); };
        for (const auto& part : station.GetComponentsInChildren<engine::Transform>()) {
            add(part->LocalPosition());
            add(part->LocalEulerAngles());
            add(part->LocalScale());
        }
        for (const auto& renderer : station.GetComponentsInChildren<engine::MeshRenderer>()) {
            // A part may show its motion by sliding its texture alone, with its transform at rest;
            // the offset lets that count as movement.
            const engine::Vector2 offset = renderer->SharedMaterial()->textureOffset;
            numbers.insert(numbers.end(), {offset.x, offset.y});
        }
        return numbers;
    }

    static bool Differ(const std::vector<float>& a, const std::vector<float>& b) {
        // Lists of unequal length mean that a part was added or taken away, which counts as a
        // difference. It also keeps the loop below from reading past the shorter list.
        if (a.size() != b.size()) return true;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (std::abs(a[i] - b[i]) > 1e-3f) return true;
        }
        return false;
    }

    static int Capsules() { return game::IdleInventory::GetCurrencyAmountBy(currencies::Get(currencies::kCapsule)); }

private:
    std::optional<engine::Window> _window;
};

TEST_F(TrainingStationsTest, EachGroupFillsTheRowAndEveryStationCanBeTaken) {
    // One list per day, in slot order. Curls appear on the first and the third day, so an id alone
    // does not tell the day.
    const std::vector<std::vector<std::string_view>> days{{training::kBenchPress, training::kPullUps, training::kCurls},
                                                          {training::kTreadmill, training::kRowing, training::kMat},
                                                          {training::kPunchingBag, training::kTyre, training::kCurls}};
    for (int day = 0; day < 3; ++day) {
        Open(day);
        for (int i = 0; i < training::kSlotCount; ++i) {
            EXPECT_EQ(Station(i).ID(), days[day][i]) << day;
            Take(i);
            // He stands on the station's work point, in its work clip, with its hand props.
            EXPECT_THAT(yard.player->GetTransform().Position(),
                        support::IsNear(Station(i).Property().target->Position(), 0.05f))
                << Station(i).ID();
            EXPECT_EQ(PlayerAnimator().StateName(), Station(i).Clip()->Name()) << Station(i).ID();
            // Leaving a station takes both calls: one ends the slot's action, the other drops the
            // slot that the listener still holds as selected. The pause lets him get free before
            // he is set down in the next zone.
            Slot(i).SetItemAction(false);
            game::DailyQuestItemActionListener::ClearSelectedContainer();
            RunFor(0.5f);
        }
    }
}

// Progress comes from the "Complete" events of his work clip alone, one for each pass through it, however fast he
// works and however long the frames are.
TEST_F(TrainingStationsTest, EveryPassOfTheWorkClipCountsOnceAtAnySpeedAndFrameLength) {
    Open(1);
    Take(0);
    game::CharacterAnimator& animator = *yard.player->characterAnimator;
    // WorkIndex counts from 1 and kExercises from 0, hence the subtraction.
    const std::string exercise(kExercises[Station(0).WorkIndex() - 1]);
    const std::string work = exercise + "Work";
    // The share of a pass at which the clip reports a finished action.
    const engine::AnimationClip& clip = *CharacterClip(exercise);
    const auto complete = std::ranges::find(clip.Events(), "Complete", &engine::ClipEvent::name);
    ASSERT_NE(complete, clip.Events().end());
    // As a share of the clip it holds at any playing speed, and can be compared with StatePasses,
    // which counts in whole clips.
    const double completeAt = complete->time / clip.Length();
    for (const float speed : {0.2f, 1.0f, 3.5f, 10.0f}) {
        for (const float frame : {1 / 60.0f, 0.1f}) {
            for (const float timeScale : {1.0f, 5.0f}) {
                animator.SetWorkSpeed(speed);
                engine::Time::SetScale(timeScale);
                const int before = yard.progress->Current();
                game::QuestTapButton::InvokeState(true);
                // One frame moves him into the work state, so that the passes read later are those
                // of this state and not of the one before.
                GetWorld().Step(frame);
                ASSERT_EQ(PlayerAnimator().StateName(), work);
                // Frames are counted in unscaled time, so dividing by the scale gives each run the
                // same 4 seconds of game time: at scale 5 that is 0.8 seconds of frames. A frame
                // of 0.1 then covers half a second of the game, in which a fast clip can pass its
                // event more than once.
                const float seconds = 4.0f / timeScale;
                for (float left = seconds; left > 0; left -= frame) GetWorld().Step(frame);
                const double passes = PlayerAnimator().StatePasses();
                // Each pass counts once it gets beyond completeAt. With the event at 0.75 of the
                // clip, 2.5 passes give floor(2.75) = 2 actions, and 2.8 passes give floor(3.05) =
                // 3.
                const int expected = static_cast<int>(std::floor(passes + 1 - completeAt));
                EXPECT_EQ(yard.progress->Current() - before, expected)
                    << "speed " << speed << ", frame " << frame * timeScale << ", passes " << passes;
                EXPECT_EQ(Station(0).CurrentProgress(), yard.progress->Current());

                // He has to leave the work state between runs, or the next run would go on from
                // the passes of this one. The scale is reset first, so that the second of rest is
                // a plain one.
                game::QuestTapButton::InvokeState(false);
                engine::Time::SetScale(1);
                RunFor(1);
                EXPECT_NE(PlayerAnimator().StateName(), work);
            }
        }
    }
    // With the button released, 3 seconds must add nothing: progress belongs to the work clip and
    // not to having the station.
    const int rested = yard.progress->Current();
    RunFor(3);
    EXPECT_EQ(yard.progress->Current(), rested);
}

TEST_F(TrainingStationsTest, TheBenchIsFinishedByItsThirdPressAndPaysOnce) {
    Open(0);
    Take(0);
    // The payment is checked as a difference, so whatever the player owned before does not matter.
    const int before = Capsules();
    game::QuestTapButton::InvokeState(true);
    ASSERT_TRUE(RunUntil([] { return Station(0).IsCompleted(); }, 8));
    EXPECT_EQ(yard.progress->Current(), 3);
    // The bar goes back to the bench with him off it.
    EXPECT_FALSE(Station(0).IsInUse());
    // The button stays held through these 3 seconds. That leaves time for the capsules to arrive,
    // and for a wrong second payment or a fourth press to show up.
    RunFor(3);
    EXPECT_EQ(Capsules(), before + 4);
    EXPECT_EQ(yard.progress->text->Text(), "3/3");
    // Still holding, he is back on his feet and trains no more.
    EXPECT_EQ(PlayerAnimator().StateName(), "Idle");
    game::QuestTapButton::InvokeState(false);
    RunFor(1);
    EXPECT_TRUE(Slot(0).IsCompleted());
    // With its zone switched off, a finished station cannot be taken again.
    EXPECT_FALSE(Slot(0).zone->GetObject().ActiveSelf());
}

TEST_F(TrainingStationsTest, TheWorkCameraTakesTheViewWhileAStationIsHis) {
    // This state is active only while the view travels, on the way in as well as on the way back.
    const auto moving = [] {
        return game::GameStateManager::Instance()->IsStateActive(flags::Held("training_work_camera"));
    };
    Open(0);
    EXPECT_LT(yard.camera->Priority(), 0);
    // Take would wait 0.6 seconds too long for this test: by then the camera has arrived, and the
    // moving state could not be seen active.
    yard.player->GetTransform().SetPosition(Slot(1).zone->GetTransform().Position());
    ASSERT_TRUE(RunUntil([] { return Station(1).IsInUse(); }, 3));
    EXPECT_EQ(yard.camera->Priority(), 40);
    EXPECT_TRUE(moving());
    RunFor(0.6f);
    EXPECT_FALSE(moving());

    Slot(1).SetItemAction(false);
    Step();
    EXPECT_LT(yard.camera->Priority(), 0);
    EXPECT_TRUE(moving());
    RunFor(0.6f);
    EXPECT_FALSE(moving());
}

TEST_F(TrainingStationsTest, HisSweatGrowsAsHisStaminaFalls) {
    Open(0);
    auto& sweat = *yard.player->GetComponent<game::DailyQuestSweatingHandler>();
    EXPECT_FLOAT_EQ(sweat.sweatingParticle->rateOverTime, 0);
    // Read before the event below changes the material; the later check is on the rise from this
    // value, not on a fixed strength.
    const float rested = sweat.rendererPairs[0].renderer->SharedMaterial()->GetFloat("_ColorMaskStrength");
    // Raised by hand, so the handler is tested without working the player down to a tenth of his
    // stamina first.
    game::DailyQuestStaminaController::OnStaminaRatioChanged.Raise(0.1f);
    EXPECT_GT(sweat.sweatingParticle->rateOverTime, 20);
    EXPECT_GT(sweat.rendererPairs[0].renderer->SharedMaterial()->GetFloat("_ColorMaskStrength"), rested + 0.3f);
    RunFor(2);
    EXPECT_GT(sweat.sweatingParticle->ParticleCount(), 10);
    Shot("sweat");
}

}  // namespace
}  // namespace content

namespace content {
namespace {

// The hand props go to his hands while he has the station; the others move while he works and rest when he stops.
TEST_F(TrainingStationsTest, EveryStationsPropsMoveWithTheWork) {
    for (int day = 0; day < 3; ++day) {
        Open(day);
        // Below the level camera's priority, the close-up gives way and the whole row comes into
        // view for the group picture. The wait covers the blend between the two.
        yard.closeUp->SetPriority(-30);
        RunFor(1.5f);
        Shot(fmt::format("group{}", day + 1));
        yard.closeUp->SetPriority(30);
        for (int i = 0; i < training::kSlotCount; ++i) {
            DailyQuestItem& station = Station(i);
            const std::string id = station.ID();
            // Collected before Take, because from then on the props hang under the player and a
            // search below the station would miss them.
            const auto handProps = station.GetComponentsInChildren<game::TransformTransferItem>();
            Take(i);
            for (const auto& prop : handProps) {
                EXPECT_TRUE(prop->GetTransform().IsChildOf(yard.player->GetTransform())) << id;
            }
            game::QuestTapButton::InvokeState(true);
            RunFor(0.3f);
            const std::vector<float> working = PoseOf(station);
            RunFor(0.23f);
            // Stations with hand props are left out, since what moves there is in the player's
            // hands and not in the pose. The mat has no moving part to look for either.
            if (handProps.empty() && id != training::kMat) {
                EXPECT_TRUE(Differ(working, PoseOf(station))) << id << " stands still at work";
            }
            Shot(id);

            game::QuestTapButton::InvokeState(false);
            // Parts may run on for a moment after he lets go, so the rest is judged only after 1.5
            // seconds, by two poses 0.4 seconds apart.
            RunFor(1.5f);
            const std::vector<float> resting = PoseOf(station);
            RunFor(0.4f);
            EXPECT_FALSE(Differ(resting, PoseOf(station))) << id << " moves at rest";

            Slot(i).SetItemAction(false);
            game::DailyQuestItemActionListener::ClearSelectedContainer();
            RunFor(0.6f);
            // The references taken at the start are used again, which proves that the same props
            // came back and not just that the station has some.
            for (const auto& prop : handProps) {
                EXPECT_TRUE(prop->GetTransform().IsChildOf(station.GetTransform())) << id;
            }
        }
    }
}

// The sparring partner across the bag jabs back after pauses of one to 1.7 seconds, no two alike, while the player
// boxes, and stops as soon as he does, without a last jab. He sways on his spring whenever the player trains, at the
// bag or at another station, at the player's pace, and stands still while the player rests.
TEST_F(TrainingStationsTest, TheSparringPartnerJabsWhileHeBoxesAndSwaysWithAllHisWork) {
    // Stamina to box for long enough without a rest.
    game::RemoteManager::Config().dailyQuestEconomyData.maxStamina = 100;
    // Two completed trainings open the fight day, whose first slot holds the bag and, as part of
    // that station, the sparring partner.
    Open(2);
    ASSERT_EQ(Station(0).ID(), training::kPunchingBag);
    const engine::Ref<engine::Transform> fist = Station(0).GetTransform().Find("Sparring/Body/RightArm/Fist");
    const engine::Ref<engine::Transform> body = Station(0).GetTransform().Find("Sparring/Body");
    ASSERT_TRUE(fist && body);
    // The fist's position is relative to the arm, so the sway of the body does not pass for a jab.
    const auto jabbing = [&fist] { return fist->LocalPosition().z > 0.2f; };
    // Taken while he stands still; watch measures the sway downwards from this height.
    const float springTop = body->LocalPosition().y;
    /// Steps the frames for `seconds`, and gives when each jab began and how far the body rode down on its spring.
    const auto watch = [&](float seconds) {
        std::vector<float> jabs;
        float sway = 0;
        // Starting from the present state keeps a jab already under way from being counted as a
        // new one. Only the change from not jabbing to jabbing adds a time.
        bool was = jabbing();
        for (float t = 0; t < seconds; t += 1 / 60.0f) {
            Step();
            const bool now = jabbing();
            if (now && !was) jabs.push_back(t);
            was = now;
            sway = std::max(sway, springTop - body->LocalPosition().y);
        }
        return std::pair(jabs, sway);
    };

    Take(0);
    // Three seconds is longer than the longest pause of 1.7, so a partner who jabbed at rest would
    // be caught.
    const auto [resting, restingSway] = watch(3);
    EXPECT_THAT(resting, testing::IsEmpty());
    EXPECT_LT(restingSway, 1e-3f);

    game::QuestTapButton::InvokeState(true);
    const auto [jabs, sway] = watch(12);
    // In 12 seconds, pauses of 1.7 make about 7 jabs and pauses of 1 second about 12, so the
    // bounds hold for whatever pauses are drawn.
    ASSERT_GE(jabs.size(), 6u);
    EXPECT_LE(jabs.size(), 12u);
    std::set<int> pauses;
    for (std::size_t i = 1; i < jabs.size(); ++i) {
        const float pause = jabs[i] - jabs[i - 1];
        // The limits are a little wider than 1 and 1.7 seconds, because a jab is noticed only on a
        // whole frame, which can shift its time by about 0.017.
        EXPECT_GE(pause, 0.98f) << i;
        EXPECT_LE(pause, 1.75f) << i;
        // Kept as whole frames, so that rounding in the times does not make equal pauses look
        // different: 1.25 seconds becomes 75.
        pauses.insert(static_cast<int>(std::lround(pause * 60)));
    }
    EXPECT_GT(pauses.size(), 1u) << "every pause the same";
    EXPECT_GT(sway, 0.02f);

    game::QuestTapButton::InvokeState(false);
    // The jab under way, if one is, ends; no other starts.
    RunFor(0.5f);
    const auto [afterwards, swayAfterwards] = watch(4);
    EXPECT_THAT(afterwards, testing::IsEmpty());
    EXPECT_FALSE(jabbing());

    // At the tyre he still sways with the work, but throws no jab: the bag is not the player's.
    Slot(0).SetItemAction(false);
    game::DailyQuestItemActionListener::ClearSelectedContainer();
    RunFor(0.6f);
    // The tyre stands in the second slot of the same day, so the partner watched here is still the
    // one beside the bag.
    Take(1);
    game::QuestTapButton::InvokeState(true);
    RunFor(0.3f);
    const auto [atTheTyre, swayAtTheTyre] = watch(4);
    EXPECT_THAT(atTheTyre, testing::IsEmpty());
    EXPECT_GT(swayAtTheTyre, 0.02f);
    Shot("sparring");
    game::QuestTapButton::InvokeState(false);
    RunFor(1);
    // A second after the release the spring has to be back at its top, and it must stay there for
    // the 2 seconds watched.
    const auto [_, swayResting] = watch(2);
    EXPECT_LT(swayResting, 1e-3f);
}

}  // namespace
}  // namespace content
