/*
 * Exercises the guidance that leads the player by camera, arrows and button hints, on a bare show
 * stage with an economy. Tests raise the game's events by hand and then check the camera, the
 * arrow, the held flags and the saved progress. The key tests build their handlers in the test
 * body, the hint tests read their rules from a remote config set in the fixture, and the chain
 * tests assemble a whole step list from stand-alone parts. Saved progress decides whether a show
 * may start, so tests that need an earlier state write it before creating the handler or calling
 * Init.
 */
#include "content/economy/currencies.h"
#include "content/economy/economy.h"
#include "content/templates/button_hints.h"
#include "engine/world/lookup.h"
#include "firstplay/onboarding/onboarding_arrows.h"
#include "firstplay/onboarding/onboarding_cam_controller.h"
#include "firstplay/onboarding/onboarding_subscription.h"
#include "firstplay/tutorials/key_onboarding_handlers.h"
#include "firstplay/tutorials/remote_onboarding_item.h"
#include "foundation/analytics/analytics_manager.h"
#include "idle/buildings/producer.h"
#include "idle/buildings/tile_machine.h"
#include "idle/economy/idle_events.h"
#include "idle/economy/idle_inventory.h"
#include "idle/economy/idle_persist_data.h"
#include "idle/economy/resource_item.h"
#include "idle/stacks/idle_stack.h"
#include "idle/storages/input_storage.h"
#include "idle/storages/output_storage.h"
#include "presentation/currency/key_currency_button.h"
#include "presentation/scene/followers.h"
#include "prison/escape/gravelock_controller.h"
#include "shop/rewards/world/scale_display.h"
#include "support/game_test.h"
#include "support/show_stage.h"
#include "support/ui_test.h"

namespace game {
namespace {

namespace flags = content::flags;
namespace kit = content::kit;

class KeyAndHintTest : public support::GameTest, public support::UiTest {
protected:
    KeyAndHintTest() {
        Spawn<AnalyticsManager>();
        Build("Economy", content::BuildEconomy);
    }
    static void Earn(int amount, std::string_view currency = content::currencies::kMoney) {
        IdleInventory::EarnCurrency(amount, content::currencies::Get(currency));
    }
    static bool Holds(const char* flag) { return GameStateManager::Instance()->IsStateActive(flags::Held(flag)); }
    static void SetFlag(const char* flag, bool state) {
        GameStateManager::Instance()->SetActiveState(flags::Held(flag), state);
    }
    // The object is created inactive, so the component mostly serves as a holder of data and
    // events that the test raises itself.
    template <class T>
    static T& Make(const char* name) {
        return engine::SceneObject::Create(name, false).AddComponent<T>();
    }

    // Member initialisers run before the constructor body, so the stage is loaded before the
    // analytics manager and the economy are added. The camera reference below reads from this one
    // and must stay declared after it.
    Onboarding& onboarding = support::LoadShowStage();
    OnboardingCamController& shows = *onboarding.items->camController;
};

// Keys.

struct KeyStage {
    KeyShowOnboardingHandler* tutorial;
    ScaleDisplay* display;
};

// Wires the door show by hand: a handler with its flag invoker, a sign to pop up, and a camera
// show aimed at the door. The returned pointers own nothing; both components belong to the scene
// object.
KeyStage AddKeyShow(Onboarding& onboarding) {
    engine::SceneObject& root = engine::Scenes::Active().Add("KeyShow");
    auto& display = root.AddChild("Display").AddComponent<ScaleDisplay>();
    display.panel = display.GetObject().AddChild("Sign");
    auto& tutorial = root.AddComponent<KeyShowOnboardingHandler>();
    tutorial.invoker = flags::AddInvoker(root, "key_show_done");
    tutorial.scaleDisplay = display;
    content::AddCameraShow(onboarding, KeyShowOnboardingHandler::kShowId, root.AddChild("Door").GetTransform());
    // back() is the show that AddCameraShow has just appended, so this must come straight after
    // that call, or the arrival would be tied to another show. The lambda refers to the component
    // itself, which lives on in the scene after this function returns.
    onboarding.items->camController->data.back()->showData[0].onTargetShowed->Add(
        [&tutorial] { tutorial.OnTargetShowed(); });
    return {&tutorial, &display};
}

TEST_F(KeyAndHintTest, TheDoorIsShownOnceAtTheFirstActiveZoneAndItsSignPopsUpOnArrival) {
    const KeyStage stage = AddKeyShow(onboarding);
    // The wait proves that the handler's start alone neither raises the flag nor moves the camera.
    RunFor(0.5f);
    EXPECT_FALSE(Holds("key_show_done") || onboarding.IsCameraShowing());
    EXPECT_FALSE(stage.display->IsShowing());

    GravelockController::OnZoneActive.Raise();
    // Save and flag are already set while the camera is still on its way, so a show that is cut
    // short counts as done too.
    EXPECT_TRUE(onboarding.IsCameraShowing());
    EXPECT_TRUE(Persist().IsKeyShowOnboardingDone());
    EXPECT_TRUE(Holds("key_show_done"));
    EXPECT_FALSE(stage.display->IsShowing()) << "until the camera is there";
    // The sign hangs on the camera's arrival, not on the zone event; a second and a half is enough
    // for the camera to get there.
    RunFor(1.5f);
    EXPECT_TRUE(stage.display->IsShowing());
    ASSERT_TRUE(RunUntil([&] { return !onboarding.IsCameraShowing(); }, 5));

    GravelockController::OnZoneActive.Raise();
    EXPECT_FALSE(onboarding.IsCameraShowing()) << "once";
}

TEST_F(KeyAndHintTest, ADoneKeyShowOnlyRaisesItsFlag) {
    // The save is marked before the handler exists and no zone is raised before the flag check, so
    // the flag can only come from the handler's own start.
    Persist().SetIsKeyShowOnboardingDone(true);
    AddKeyShow(onboarding);
    RunFor(0.5f);
    EXPECT_TRUE(Holds("key_show_done"));
    GravelockController::OnZoneActive.Raise();
    EXPECT_FALSE(onboarding.IsCameraShowing());
}

TEST_F(KeyAndHintTest, TheKeyCounterShowsTheDoorOnlyWithAKeyAndNotOverAnotherShow) {
    auto& handler = Spawn<KeyButtonOnboardingHandler>();
    handler.showGroup = content::LookAndArrowsTo("key_door", engine::Scenes::Active().Add("Door").GetTransform());
    // Without its arrows the group is left with the camera look, which is the part this test
    // watches.
    handler.showGroup.showArrow = handler.showGroup.worldArrow = nullptr;

    KeyCurrencyButton::OnKeyButtonClicked.Raise();
    EXPECT_FALSE(onboarding.IsCameraShowing()) << "no key";

    Earn(1, content::currencies::kKey);
    // Another show takes the camera before the click. The click during it must be lost, so the
    // door does not come up later when nobody asked for it.
    shows.StartOnboarding(engine::Scenes::Active().Add("Elsewhere").GetTransform(), 3, {}, {}, false, "other");
    KeyCurrencyButton::OnKeyButtonClicked.Raise();
    RunFor(6);
    EXPECT_FALSE(onboarding.IsCameraShowing()) << "dropped, not queued";

    // Only one key was earned, yet both presses show the door: looking does not use the key up,
    // and unlike the zone show there is no done mark to stop a repeat.
    for (int press = 0; press < 2; ++press) {
        KeyCurrencyButton::OnKeyButtonClicked.Raise();
        EXPECT_TRUE(onboarding.IsCameraShowing()) << "each time";
        ASSERT_TRUE(RunUntil([&] { return !onboarding.IsCameraShowing(); }, 5));
    }
}

// Remote button hints.

constexpr char kHints[] = R"({"onboarding_collection": {"onboardings": {
    "on": {"enabled": true, "activity_data": {"data": [{"activity_type": "all_states_active",
        "states": [{"game_state": "level_ready", "is_active": true}]}]}},
    "off": {"enabled": false, "activity_data": {"data": [{"activity_type": "all_states_active",
        "states": [{"game_state": "level_ready", "is_active": true}]}]}}
}}})";

class HintTest : public KeyAndHintTest {
protected:
    // The rules must be in place before a hint is added, since a listener decides at its start
    // whether it stays.
    HintTest() { SetRemote(kHints); }

    /// A button with the hint, on a new canvas.
    engine::Ref<ButtonClickOnboardingListener> AddHinted(const char* id) {
        const auto canvas = kit::ScreenCanvas(engine::Scenes::Active().Add("Canvas"));
        const auto button = kit::IconButton(canvas, "Button", "gear");
        content::AddButtonHint(button, id);
        button_ = button;
        Step();
        // The step has let the listener start, so one that ruled itself out may be gone and the
        // result can be null. The search covers the whole scene, so an earlier hinted button
        // should be destroyed before the next call.
        return engine::FindComponent<ButtonClickOnboardingListener>();
    }

    engine::Ref<engine::Button> button_;
};

TEST_F(HintTest, AHintThatIsOffUnlistedOrDoneGoesAtStart) {
    // The "off" entry differs from "on" only in its enabled field, "unlisted" has no entry at all,
    // and "on" is marked completed first. The condition holds in all three cases, so it cannot be
    // the reason why the hint goes.
    for (const char* id : {"off", "unlisted", "on"}) {
        if (std::string_view(id) == "on") Persist().SetCompletedOnboardings({"on"});
        SetFlag("level_ready", true);
        AddHinted(id);
        Step();
        EXPECT_EQ(engine::FindComponent<ButtonClickOnboardingListener>(), nullptr) << id;
        EXPECT_TRUE(button_) << "the button stays";
        engine::Destroy(button_->GetObject());
        Step();
    }
}

TEST_F(HintTest, AHintLightsWhenItsConditionHoldsAndTheFirstPressPutsItAwayForGood) {
    const auto hint = AddHinted("on");
    ASSERT_TRUE(hint);
    EXPECT_FALSE(hint->IsHighlighted());
    // The hint reacts within the flag change itself, with no step in between. Once lit it ignores
    // the flag, so clearing it does not put the light out.
    SetFlag("level_ready", true);
    EXPECT_TRUE(hint->IsHighlighted());
    SetFlag("level_ready", false);
    EXPECT_TRUE(hint->IsHighlighted()) << "it stays lit";

    Tap(*button_);
    Step();
    // The reference turns false once its listener is destroyed; the button stays and can be tapped
    // again, which must not list the id twice.
    EXPECT_FALSE(hint);
    EXPECT_THAT(Persist().CompletedOnboardings(), testing::ElementsAre("on"));
    Tap(*button_);
    EXPECT_THAT(Persist().CompletedOnboardings(), testing::ElementsAre("on"));
}

TEST_F(HintTest, AHintWhoseConditionHoldsLightsAtOnceAndAPressBeforeItCompletesIt) {
    SetFlag("level_ready", true);
    auto hint = AddHinted("on");
    ASSERT_TRUE(hint);
    EXPECT_TRUE(hint->IsHighlighted()) << "already true";
    // Removing the button without a press completes nothing, which is why the same id can be added
    // again below.
    engine::Destroy(button_->GetObject());
    Step();

    // The flag has to be lowered again, or the second hint would light at once and the press
    // before lighting could not be tried.
    SetFlag("level_ready", false);
    hint = AddHinted("on");
    ASSERT_TRUE(hint);
    Tap(*button_);
    Step();
    EXPECT_FALSE(hint) << "pressed before it ever lit";
    EXPECT_THAT(Persist().CompletedOnboardings(), testing::ElementsAre("on"));
}

// The ready-made chain, which no level uses.

class ChainTest : public KeyAndHintTest {
protected:
    // Builds the parts of a chain whose seven steps run in the order of the id list; the saved
    // index is a position in that list, 0 to 6. No step is started until a test calls Init, so
    // saved progress can be prepared first.
    ChainTest() {
        chain.playerStacker = Make<IdleStack>("Stack");
        chain.producer = Make<Producer>("Producer");
        chain.producer->persistData = std::make_shared<BuildingPersistData>();
        chain.producer->persistData->cost.amount = 50;
        chain.tileMachine = Make<TileMachine>("Machine");
        chain.tileMachine->inputStorage = Make<InputStorage>("Input");
        chain.tileMachine->outputStorage = Make<OutputStorage>("Output");
        chain.follower = Make<TransformFollower>("Follower");
        chain.onboardingCompletedObjects = {&engine::SceneObject::Create("AfterwardsOnly")};
        chain.onboardingNotCompletedObjects = {&engine::SceneObject::Create("MeanwhileOnly")};
        const char* ids[] = {OnboardingSubscription::kProducerShow,
                             OnboardingSubscription::kMoneyShowAndProducer1,
                             OnboardingSubscription::kProducer1,
                             OnboardingSubscription::kProducerItemTake,
                             OnboardingSubscription::kTileMachineUnlocked,
                             OnboardingSubscription::kTileMachineItemTake,
                             OnboardingSubscription::kTakeItemFromTileOutput};
        for (const char* id : ids) {
            IdleShowGroup step;
            step.id = id;
            // Each step's arrow points at an object named after the step's id, so the current step
            // can be read from the arrow's target. The component type is irrelevant here; only its
            // transform is used.
            step.showArrow = Make<IdleStack>(id).GetTransform();
            chain.mainOnboardings.push_back(step);
        }
    }
    static int Index() { return Persist().OnboardingIndex(); }
    // Follows the arrow's target without a check, so it may be called only while the arrow has
    // one.
    std::string Arrowed() const { return onboarding.items->showArrow->target->GetObject().Name(); }
    ResourceItem& Item(const char* name) { return Make<ResourceItem>(name); }

    OnboardingSubscription chain;
};

TEST_F(ChainTest, EachStepEndsOnItsOwnEventAndTheMachinesItemIsFollowedToThePlayer) {
    chain.Init(onboarding);
    EXPECT_EQ(Arrowed(), "ProducerShow");
    EXPECT_TRUE(chain.onboardingNotCompletedObjects[0]->ActiveSelf());
    EXPECT_FALSE(chain.onboardingCompletedObjects[0]->ActiveSelf());

    chain.playerStacker->onItemAdd.Raise();
    EXPECT_EQ(Index(), 0) << "one of two";
    chain.playerStacker->onItemAdd.Raise();
    EXPECT_EQ(Index(), 1);
    EXPECT_EQ(Arrowed(), "MoneyShowAndProducer1");

    // The producer costs 50, so 49 must not be enough and the next coin completes the step.
    Earn(49);
    EXPECT_EQ(Index(), 1) << "short of the producer";
    Earn(1);
    EXPECT_EQ(Index(), 2);
    // An event out of turn is dropped, not remembered: the machine's unlock at index 2 does
    // nothing and has to be raised again after the producer's, which moves the index to 3 and then
    // 4.
    chain.tileMachine->onUnlocked.Raise();
    EXPECT_EQ(Index(), 2) << "not the machine's turn";
    chain.producer->onUnlocked.Raise();
    chain.tileMachine->onUnlocked.Raise();
    EXPECT_EQ(Index(), 4);
    EXPECT_EQ(chain.follower->target.Get(), &chain.tileMachine->inputStorage->GetTransform());

    chain.tileMachine->inputStorage->onAddItem.Raise(Item("Fed"));
    EXPECT_EQ(Index(), 5);
    // The follower moves from the input storage to the item taken out of it, then to the item
    // crafted from it. Pickups during this time are ignored, because the player can only collect
    // the product once it lies in the output storage.
    ResourceItem& taken = Item("Taken");
    chain.tileMachine->inputStorage->onTakeItem.Raise(taken);
    EXPECT_EQ(chain.follower->target.Get(), &taken.GetTransform());
    chain.playerStacker->onItemAdd.Raise();
    ResourceItem& crafted = Item("Crafted");
    chain.tileMachine->onItemCrafted.Raise(crafted);
    EXPECT_EQ(chain.follower->target.Get(), &crafted.GetTransform());
    chain.playerStacker->onItemAdd.Raise();
    EXPECT_EQ(Index(), 5) << "items collected before the crafted one lands do not count";

    // Landing in the output storage arms the step: the arrow turns to the crafted item itself, and
    // the next pickup counts.
    chain.tileMachine->outputStorage->onAddItem.Raise(crafted);
    EXPECT_EQ(Arrowed(), "Crafted");
    chain.playerStacker->onItemAdd.Raise();
    // Index 6 is the last position. Reaching it marks the chain done and swaps the two object
    // lists, so a further pickup leaves the index where it is.
    EXPECT_EQ(Index(), 6);
    EXPECT_TRUE(Persist().IsOnboardingDone()) << "the last step finishes the chain";
    EXPECT_TRUE(chain.onboardingCompletedObjects[0]->ActiveSelf());
    EXPECT_FALSE(chain.onboardingNotCompletedObjects[0]->ActiveSelf());
    chain.playerStacker->onItemAdd.Raise();
    EXPECT_EQ(Index(), 6);
}

TEST_F(ChainTest, MoneyAlreadyEnoughWaitsForAChangeAndTheEndShowsMakeTheBuildingsAvailable) {
    Earn(80);
    // The chain resumes at the money step with 80 already earned against a cost of 50. The amount
    // is compared when the currency changes, not in Init, so it takes one more coin to move on.
    Persist().SetOnboardingIndex(1);
    auto& building = Make<Building>("Later");
    building.persistData = std::make_shared<BuildingPersistData>();
    chain.availableBuildings = {building};
    chain.Init(onboarding);
    EXPECT_EQ(Index(), 1) << "not at once";
    Earn(1);
    EXPECT_EQ(Index(), 2);

    const IdleShowGroup& last = chain.mainOnboardings.back();
    // The fixture gave the last step no show data, so this single entry was added by the chain for
    // the one available building. The building is unlocked when its show arrives, not when the
    // entry is made.
    ASSERT_EQ(last.showData.size(), 1u);
    EXPECT_EQ(last.showData[0].target.Get(), &building.GetTransform());
    EXPECT_FALSE(building.isAvailable);
    last.showData[0].onTargetShowed->Raise();
    EXPECT_TRUE(building.isAvailable);
}

TEST_F(ChainTest, AnIndexPastTheStepsADoneChainAndADisabledOneChangeNothingButTheirObjects) {
    // The last valid index is 6, so 7 lies just past the list. Init must then start no step and
    // leave the objects alone, which is why the object created active is still active.
    Persist().SetOnboardingIndex(7);
    chain.Init(onboarding);
    EXPECT_TRUE(chain.onboardingCompletedObjects[0]->ActiveSelf()) << "untouched";
    EXPECT_FALSE(onboarding.items->showArrow->activityItem->ActiveSelf());

    // This chain has no producer, machine or stack, so Init has to settle the done case before it
    // touches them. The object starts inactive, so its being active afterwards is Init's work.
    OnboardingSubscription done;
    done.onboardingCompletedObjects = {&engine::SceneObject::Create("After", false)};
    Persist().SetIsOnboardingDone(true);
    done.Init(onboarding);
    EXPECT_TRUE(done.onboardingCompletedObjects[0]->ActiveSelf());

    OnboardingSubscription off;
    off.onboardingCompletedObjects = {&engine::SceneObject::Create("Off", false)};
    // The save still says done from the case above, so the object staying inactive shows that the
    // disabled switch wins over a finished chain.
    onboarding.subscriptionDisabled = true;
    off.Init(onboarding);
    EXPECT_FALSE(off.onboardingCompletedObjects[0]->ActiveSelf());
}

}  // namespace
}  // namespace game
