/*
 * Drives the player through walking, blocking, snapping, fighting, bribing and crawling, and
 * judges the outcome by his feet, flags, log and wallet. The fixture warps him into the corridor
 * before each test; the tests then change some state and let simulated time pass with RunFor, Step
 * or Steer, since many effects need frames to show. Inventory, settings and flags are shared state
 * reached through static calls, so the tests that compare money first empty the wallet. Events
 * such as OnMopStateChanged are raised by hand in place of their usual senders.
 */
#include "content/characters/player.h"

#include "content/screens/buttons.h"
#include "digging/level/map_selector.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "foundation/bars/health_bar.h"
#include "idle/characters/character_animator.h"
#include "idle/economy/idle_inventory.h"
#include "idle/economy/idle_persist_data.h"
#include "presentation/buttons/fighter_button.h"
#include "presentation/costs/multiple_currency_button.h"
#include "presentation/currency/money_lose_feedback.h"
#include "prison/fights/fight_manager.h"
#include "prison/npc/prison_interactable_object.h"
#include "prison/player/bribe_currency_button.h"
#include "prison/player/crawling_handler.h"
#include "prison/player/player_celebrate_handler.h"
#include "quests/mop/mop_machine.h"
#include "quests/mop/mop_zone.h"
#include "support/mine_test.h"

namespace game {
namespace {

using engine::Vector3;
using support::IsAt;
using support::IsNear;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Vector3 kCorridor{0, 0, 16};
// Under the starting camera this push carries the player towards the world's negative x. The first
// test pins that down, and the pipe test relies on it.
constexpr engine::Vector2 kScreenRight{1, 0};

/// Stands there and takes it.
class SparringPartner : public engine::Component, public IFighter {
public:
    void WhileFighting() override {}
    engine::Routine HitRoutine() override { co_return; }
    void OnDamageAboutToKill() override {}
    void OnTakeDamage(float, Vector3) override {}
    void OnDestroyed() override {}
    void OnFirstTimeTakeDamage() override {}
    void OnDealDamage(Vector3) override {}
    void OnKill() override {}
    void OnToggleState(bool, IToggleable&) override {}
};

/// Keeps the score, without a camera or a popup.
class Referee : public FightManager {
    // Calls the singleton's registration directly, so that any step FightManager adds of its own
    // is passed over.
    void RegisterInstance() override { Singleton::RegisterInstance(); }
};

class PlayerTest : public support::MineTest {
protected:
    PlayerTest() { Player().agent->Warp(kCorridor); }

    /// How far the stick carries the player in half a second.
    float Walked(engine::Vector2 axes) {
        // Takes the straight line between start and end: a steady speed v gives v / 2, while a
        // path that bends or turns back gives less.
        const Vector3 from = Feet();
        Steer(axes, 0.5f);
        return engine::Distance(from, Feet());
    }

    /// The walk animation's magnitude after the stick has been held a while.
    float MagnitudeUnder(engine::Vector2 axes) {
        EXPECT_TRUE(HoldStick(axes));
        RunFor(0.5f);
        // Read while the stick is still held, because the value has to describe a player under way
        // and not one coming to rest.
        const float magnitude = Player().characterAnimator->Animator().GetFloat("Magnitude");
        ReleaseStick();
        return magnitude;
    }

    SparringPartner& StartFight(int opponentHealth) {
        auto& partner = Spawn<SparringPartner>();
        partner.SetTakeHitPoint(partner.GetTransform());
        partner.SetMaxHealth(opponentHealth);
        partner.SetCurrentHealth(static_cast<float>(opponentHealth));
        // Switched off first so that every fight starts from the same state; one test starts two
        // fights with the same player.
        Player().SetState(false);
        Player().SetPower(70);
        // The partner fills both roles that the call asks for.
        Player().StartFight({}, partner, partner);
        return partner;
    }
};

TEST_F(PlayerTest, TheStickSteersInTheCamerasSpaceAtASpeedThatIgnoresItsPitch) {
    const float full = Player().PersistData().movementSpeed / 2;
    EXPECT_NEAR(Walked(kScreenRight), full, 0.2f);
    EXPECT_LT(Feet().x, -1);
    EXPECT_THAT(Player().GetTransform().Forward(), IsAt(-1, 0, 0, 0.01f));

    // With the camera pitched 60 degrees, a forward push that was merely flattened onto the floor
    // would shrink to cos 60 = 0.5 of its length. Half a push must still give half the full
    // distance, not a quarter.
    engine::Camera::Main()->GetTransform().SetEulerAngles({60, 270, 0});
    EXPECT_NEAR(Walked({0, 0.5f}), full / 2, 0.15f);
    Player().isDirectMovement = true;
    // Direct movement drops the proportion between push and speed: 0.3 covers the full distance,
    // not 0.3 of it.
    EXPECT_NEAR(Walked({0, 0.3f}), full, 0.2f);
}

TEST_F(PlayerTest, ADirectWalkerGoesAtFullSpeedFromTheSlightestPushButLooksStillBelowAHundredth) {
    Player().isDirectMovement = true;
    const float full = Player().PersistData().movementSpeed / 2;
    // Movement and animation differ in their thresholds. A push of 0.005 already moves him at full
    // speed while the magnitude stays at 0; a push of 0.02 gives a magnitude of 1, not 0.02.
    EXPECT_NEAR(Walked({0.005f, 0}), full, 0.2f);
    EXPECT_LT(MagnitudeUnder({0.005f, 0}), 0.001f);
    EXPECT_NEAR(MagnitudeUnder({0.02f, 0}), 1, 0.01f);
}

TEST_F(PlayerTest, EachBlockerHoldsThePlayerAndShowsInTheLog) {
    // Each entry pairs the text expected in the log with a switch for one blocker. The leading
    // line break before "IsStateActive" matters: without it the text would also match inside
    // "Listener.IsStateActive: True". That listener line appears twice because two different flags
    // must both lead to it.
    const std::pair<const char*, std::function<void(bool)>> blockers[] = {
        {"movementDisabled: True\n_inLadder: False", [](bool on) { Player().movementDisabled = on; }},
        {"inFightCollection: True", [](bool on) { Player().inFightCollection = on; }},
        {"\nIsStateActive: True", [](bool on) { Player().SetState(on); }},
        {"Listener.IsStateActive: True", [](bool on) { SetFlag("caught", on); }},
        {"Listener.IsStateActive: True", [](bool on) { SetFlag("night_over", on); }},
        {"hasBehaviour: True",
         [](bool on) {
             on ? Player().SetBehaviour(BehaviourAnimationType::LookAround, false) : Player().KillBehaviour();
         }},
    };
    for (const auto& [line, block] : blockers) {
        block(true);
        EXPECT_LT(Walked(kScreenRight), 0.01f) << line;
        EXPECT_THAT(Player().LogString(), HasSubstr(line));
        block(false);
        // Walking again after the release shows that the blocker let go, and it leaves the player
        // free for the next entry.
        EXPECT_GT(Walked(kScreenRight), 1) << line;
    }
}

TEST_F(PlayerTest, ABodyOfWalkingWidthRestsAgainstAWallWithoutTrembling) {
    // Goes into mining and back out, so that the walk below is made with the body that leaving the
    // mode restores.
    Player().EnableMining(true, true);
    Player().EnableMining(false, true);
    Player().agent->Warp({0, 0, 15});
    Steer({0, 1}, 1);
    RunFor(1);
    const Vector3 rest = Feet();
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        // Compares with the first resting place and not with the previous frame, so a slow drift
        // fails as well as a tremble.
        ASSERT_THAT(Feet(), IsNear(rest, 0.005f));
    }
}

TEST_F(PlayerTest, OnlyAChangeOfModeIsAnnounced) {
    std::vector<bool> announced;
    PlayerBrain::OnMiningStatusChanged.Add(&Player(), [&](bool state) { announced.push_back(state); });
    // The first false matches the mode he is already in and the second true repeats the one
    // before, so four calls yield two announcements: true, then false.
    for (const bool state : {false, true, true, false}) {
        Player().EnableMining(state, false);
        // The navigation agent is on exactly when mining is off, and this must hold after the
        // calls that announce nothing, too.
        EXPECT_EQ(Player().agent->Enabled(), !state);
    }
    EXPECT_THAT(announced, ElementsAre(true, false));
}

TEST_F(PlayerTest, ASnapWithoutADurationTakesTheRoomsAndBlocksUntilItsEnd) {
    Settings().roomSettings.snapDuration = 1;
    const Vector3 goal = kCorridor + engine::kLeft;
    bool snapped = false;
    // The settings' 1 second and the 0.5 passed here add up to 1.5 seconds, which lies between the
    // checks at 1.4 and 1.8.
    Player().Snap(goal, {0, 90, 0}, 0, 0, 0.5f, 0.5f, 0, engine::Ease::Linear, true, false, [&] { snapped = true; });
    RunFor(1.4f);
    // Both halves must be false: a new snap is still refused, and the callback has not run.
    EXPECT_FALSE(Player().CanSnap() || snapped);
    RunFor(0.4f);
    EXPECT_TRUE(Player().CanSnap() && snapped);
    EXPECT_THAT(Feet(), IsNear(goal, 0.1f));
}

TEST_F(PlayerTest, OnTheLadderNoSnapTakesHoldAndItsFootOnlyLetsGo) {
    LadderChecker& ladder = *Player().ladderChecker;
    // Raising the checker's own event puts him on the ladder without any ladder in the scene.
    ladder.onLadderAction.Raise(true, false, engine::BodyConstraints::FreezePositionZ);
    bool snapped = false;
    Player().Snap(kCorridor + engine::kLeft, engine::kZero, 0.2f, 0.2f, 0, 0, 0, engine::Ease::Linear, true, false,
                  [&] { snapped = true; });
    RunFor(1);
    EXPECT_FALSE(snapped);
    // The snap is dropped rather than queued: its callback does not run, he has not moved, and no
    // snap is left pending that would block the next.
    EXPECT_TRUE(Player().CanSnap());
    EXPECT_THAT(Feet(), IsNear(kCorridor, 0.05f));

    // Reaching the foot releases the ladder and the movement lock and sets the room state to
    // Outside, but leaves him where he stands.
    ladder.onPointReached.Raise(false, Ladder(0));
    RunFor(1);
    EXPECT_FALSE(Player().InLadder() || Player().IsMovementDisabled());
    EXPECT_EQ(Player().PlayerRoomState(), RoomPartType::Outside);
    EXPECT_THAT(Feet(), IsNear(kCorridor, 0.05f));
}

TEST_F(PlayerTest, ABehaviourWalksToItsSpotAndBackUnderTheStick) {
    auto& spot = Spawn<PrisonInteractableObject>([](PrisonInteractableObject& object) {
        object.GetTransform().SetPosition(kCorridor + engine::kLeft * 4.0f);
        object.Setup();
    });
    Player().SetInteractable(spot);
    Player().SetBehaviour(BehaviourAnimationType::GiveKiss, false);
    ASSERT_TRUE(RunUntil([] { return !Player().HasBehaviour(); }));

    EXPECT_THAT(Feet(), IsNear(spot.GetTransform().Position(), 0.1f));
    // Besides showing that the stick works again, this takes him off the spot, so that the second
    // behaviour has a way to walk.
    EXPECT_GT(Walked(kScreenRight), 1);

    // A walk that is cut short must not hold the player for ever.
    Player().SetInteractable(spot);
    Player().SetBehaviour(BehaviourAnimationType::GiveKiss, false);
    // Mining switches the navigation agent off in the middle of the walk, so he cannot arrive; the
    // behaviour has to end all the same.
    Player().EnableMining(true, false);
    EXPECT_TRUE(RunUntil([] { return !Player().HasBehaviour(); }));
}

TEST_F(PlayerTest, TheMopCarriesThePlayerWhomTheStickThenDoesNotMove) {
    // Without a machine there is nothing to ride, and nothing breaks.
    MopZone::OnMopStateChanged.Raise(true);
    MopZone::OnMopStateChanged.Raise(false);
    EXPECT_GT(Walked(kScreenRight), 1);

    // The machine is created inactive and is positioned before the event is raised, so that
    // nothing on it runs until the mop state calls for it.
    engine::SceneObject& machine = engine::SceneObject::Create("Machine", false);
    Player().mopMachine = machine.AddComponent<MopMachine>();
    Player().mopMachine->SetEnabled(false);
    machine.GetTransform().SetPosition(kCorridor + engine::kLeft);
    MopZone::OnMopStateChanged.Raise(true);
    EXPECT_LT(Walked(kScreenRight), 0.01f);
    EXPECT_GT(MagnitudeUnder(kScreenRight), 0.9f) << "he still walks along with the machine";

    // Moves him off the machine so that RearrangeMop has a distance to close. The lock must be on
    // at once and off again when he has arrived.
    Player().GetTransform().SetPosition(kCorridor);
    Player().RearrangeMop();
    EXPECT_TRUE(Player().mopLockInvoker->LastState());
    RunFor(2);
    EXPECT_FALSE(Player().mopLockInvoker->LastState());
    EXPECT_THAT(Feet(), IsNear(machine.GetTransform().Position(), 0.05f));

    MopZone::OnMopStateChanged.Raise(false);
    EXPECT_FALSE(machine.ActiveSelf());
    EXPECT_GT(Walked(kScreenRight), 1);
}

TEST_F(PlayerTest, ABlastThrowsThePlayerOnceUntilHeHasRecovered) {
    Player().ApplyBlast(kCorridor + engine::kRight, 3);
    RunFor(2);
    // Comes two seconds after the first blast, while he is still recovering. If it counted, he
    // would end 6 units to the left instead of 3.
    Player().ApplyBlast(Feet() + engine::kRight, 3);
    RunFor(2);
    EXPECT_THAT(Feet(), IsNear(kCorridor + engine::kLeft * 3.0f, 0.15f));
    EXPECT_FALSE(Player().IsMovementDisabled());
}

TEST_F(PlayerTest, MoneyIsDroppedOnlyOutsideByNightAndAnEmptyWalletStillShowsAText) {
    const auto texts = [] { return Player().playerCanvas->GetComponentsInChildren<MoneyLoseFeedback>().size(); };
    // Emptied first so that the totals below are exact amounts.
    IdleInventory::SpendCurrency(IdleInventory::TotalMoney());
    Player().EarnMoney(1);
    Player().SetRoom(RoomPartType::Outside);
    // By day the drop takes nothing, although he is outside.
    Player().DropMoney();
    EXPECT_EQ(IdleInventory::TotalMoney(), 1);

    SetFlag("night", true);
    Player().DropMoney();
    // This drop finds an empty wallet: the total stays at 0 and does not go negative.
    Player().DropMoney();
    EXPECT_EQ(IdleInventory::TotalMoney(), 0);
    EXPECT_EQ(texts(), 3u);
}

TEST_F(PlayerTest, PunchesWaitForTheirIntervalAndForStaminaAndAWinEndsTheFightLater) {
    const SparringPartner& partner = StartFight(6);
    Player().SetStaminaRecoverMultiplier(0);
    // Without recovery, stamina for 2.5 punches pays for two and leaves too little for a third,
    // however often the button is clicked.
    Player().SetCurrentStamina(2.5f * static_cast<float>(Player().StaminaSpendAmount()));
    for (int frame = 0; frame < 120; ++frame) {
        FighterButton::OnFightButtonClicked.Raise();
        Step();
        // The button is raised in every frame, yet through frame 10 the count stays at one,
        // because the interval holds the second punch back.
        ASSERT_TRUE(frame > 10 || Player().AttackedCount() == 1);
    }
    // Two punches took the health from 6 to 2, so each costs 2 and one more will win.
    EXPECT_EQ(partner.CurrentHealth(), 2);

    Player().SetStaminaRecoverMultiplier(100);
    RunFor(0.5f);
    Player().ThrowPunch();
    RunFor(4.5f);
    // The win still holds him 4.5 seconds after the last punch; a second later both the win state
    // and the movement lock must be gone.
    EXPECT_TRUE(Player().OnWonState() && Player().IsStateActive());
    RunFor(1);
    EXPECT_FALSE(Player().OnWonState() || Player().IsMovementDisabled());
}

TEST_F(PlayerTest, OnlyTheLastLifeOfTheDayLosesEnough) {
    Settings().playerSettings.fightLiveCount = 2;
    const FightManager& fights = Spawn<Referee>();
    // With two lives, the first defeat leaves one and the second uses it up, which is when the
    // referee's flag turns true.
    for (const bool isEnough : {false, true}) {
        StartFight(100);
        Player().TakeDamage(70, Feet());
        EXPECT_EQ(fights.isPlayerLostEnough, isEnough);
    }
}

TEST_F(PlayerTest, ABribeIsPaidOnceAndOnlyIfItIsEnough) {
    IdleInventory::SpendCurrency(IdleInventory::TotalMoney());
    IdleInventory::EarnMoney(50);
    engine::Ref<BribeCurrencyButton> bribe;
    Build("Popup", [&](engine::SceneObject& root) {
        const auto button = content::buttons::Cost(content::kit::ScreenCanvas(root, 1000), "Bribe");
        bribe = button.Add<BribeCurrencyButton>();
        bribe->multipleCurrencyButton = button;
        // The cost button must not pay by itself, or an accepted bribe would be charged in two
        // places.
        bribe->multipleCurrencyButton->spendCurrencies = false;
        bribe->disableObject = root.AddChild("Refused");
    });
    std::vector<bool> answers;
    BribeCurrencyButton::onBribeClicked.Add(&*bribe, [&](bool taken) { answers.push_back(taken); });

    // From a wallet of 50, the 60 cannot be paid and brings no answer, the 10 is refused as too
    // little and costs nothing, and the 20 is accepted, which leaves 30.
    for (const BribeOption& option :
         {BribeOption{true, {"money", 60}}, {false, {"money", 10}}, {true, {"money", 20}}}) {
        // Setting a new offer also clears the refusal and the answer of the one before; the third
        // offer could not be taken otherwise.
        bribe->SetCurrency(option);
        bribe->multipleCurrencyButton->button->onClick.Raise();
        // The second click on the same offer must neither answer nor pay again.
        bribe->multipleCurrencyButton->button->onClick.Raise();
        EXPECT_EQ(bribe->IsDisabled(), !option.isEnough);
    }
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_EQ(IdleInventory::TotalMoney(), 30);
}

TEST_F(PlayerTest, ACelebrationStartsLateAndEndsWithItsClip) {
    Player().GetComponent<PlayerCelebrateHandler>()->Celebrate();
    // The lock is checked at 0.4 and 0.6 seconds, so the celebration has to begin between the two.
    RunFor(0.4f);
    EXPECT_FALSE(Player().IsMovementDisabled());
    RunFor(0.2f);
    EXPECT_TRUE(Player().IsMovementDisabled());
    EXPECT_TRUE(RunUntil([] { return !Player().IsMovementDisabled(); }));
}

TEST_F(PlayerTest, ThePipeSlowsThePlayerAndEndsOnceEvenAsHeIsCarriedOut) {
    const content::plan::CrawlPipe pipe = content::plan::Pipe();
    // Two areas with different ids fill the same crawl box, so he enters both together and the
    // slower pace has to hold with both. The third covers the finish and carries the id that
    // completes the pipe.
    for (const auto& [id, box] : {std::pair(content::kCrawlAreaId + 0, pipe.crawlArea),
                                  {"drain", pipe.crawlArea},
                                  {CrawlingHandler::TriggerId, pipe.finish}}) {
        engine::SceneObject& area = engine::SceneObject::Create("Area");
        area.SetLayer(content::layers::kPlayerTrigger);
        area.GetTransform().SetPosition(box.Center());
        area.AddComponent<CrawlArea>().id = id;
        auto& trigger = area.AddComponent<engine::BoxCollider>();
        trigger.SetTrigger(true);
        trigger.SetSize(box.Size());
    }
    int completions = 0;
    CrawlingHandler::OnPipelineCompleted.Add(&Player(), [&] { ++completions; });
    // He starts one step to the world's right of the mouth, so a push to screen right takes him
    // in.
    StartDiggingAt(pipe.mouth + engine::kRight);

    // Brings him into the crawl box first, so that the next measurement is taken wholly at the
    // slower pace of 2 units a second.
    Steer(kScreenRight, 0.5f);
    EXPECT_NEAR(Walked(kScreenRight), 1, 0.1f);
    ASSERT_TRUE(SteerUntil(kScreenRight, [&] { return completions > 0; }));
    EXPECT_TRUE(Player().movementDisabled);

    // Hiding the selector carries him out to the pipe's end. The count must still be one
    // afterwards, even though he is moved while the finish area is there.
    MapSelector::OnWillHide.Raise();
    RunFor(Settings().customSettings.TransitionDuration());
    EXPECT_THAT(Feet(), IsNear(pipe.end, 0.4f));
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace game
