/*
 * Drives whole slap fights on a small hand-built arena, from a press on the power bar to the
 * rebuilding of the arena. A press is raised as a shared UI event, the handler on the arena's root
 * plays the slap, and the tests run frames until health, turn counts or match results change. The
 * fixture starts the manager and subscribes its counters before an arena is spawned, so they catch
 * the start of the first fight. Tests with an initializer hand it the arena's template and a
 * running fight, then check what the replacement keeps and what it loses.
 */
#include "content/art/character/look.h"
#include "content/characters/model.h"
#include "content/economy/upgrades.h"
#include "content/shop/slap_rewards.h"
#include "engine/animation/animator.h"
#include "engine/core/dispatcher.h"
#include "engine/world/template.h"
#include "idle/characters/character_animator.h"
#include "idle/upgrades/upgrade_listener.h"
#include "minigames/slap/slap_container_initializer.h"
#include "minigames/slap/slap_energy.h"
#include "minigames/slap/slap_fight_handler.h"
#include "minigames/slap/slap_fight_ui.h"
#include "minigames/slap/slap_fighter_container.h"
#include "minigames/slap/slap_level_interstitial_handler.h"
#include "prison/player/player_brain.h"
#include "shop/rewards/base_reward_item.h"
#include "shop/rewards/effects/reward_item_effect_setter.h"
#include "shop/rewards/effects/slap_fighter_value_setter.h"
#include "support/claimed_reward.h"
#include "support/slap_ring_test.h"

namespace game {
namespace {

/// The opponent's brain needs no look here.
class PlainBrain : public CharacterBrainBase {
public:
    void InitProperties() override {}
};

/// Counts how often it is played.
class CountingEffect : public BaseAnimationEffect {
public:
    void PlayEffect() override { ++plays; }
    void ResetEffect() override {}
    int plays = 0;
};

/// Two fighters, the player first, each with a model of his own. The player's brain never wakes: only his class and
/// his model matter in the ring.
void BuildArena(engine::SceneObject& root) {
    // The handler sits on the root itself, because SpawnArena() and the tests with rewards look
    // for it there with GetComponent.
    auto& handler = root.AddComponent<SlapFightHandler>();
    // The order matters: the fighters are pushed into slapFighterData as they are built, so index
    // 0 is the player and index 1 the opponent. Player(), Opponent() and the reward setters rely
    // on it.
    for (const bool isPlayer : {true, false}) {
        engine::SceneObject& fighter = root.AddChild(isPlayer ? "Player" : "Opponent", {0, 0, isPlayer ? -1.0f : 1.0f});
        auto& container = fighter.AddComponent<SlapFighterContainer>();
        container.id = isPlayer ? "player" : "opponent";
        engine::SceneObject& body = fighter.AddChild("Body");
        CharacterBrainBase& brain = isPlayer ? static_cast<CharacterBrainBase&>(body.AddComponent<PlayerBrain>())
                                             : body.AddComponent<PlainBrain>();
        body.SetActive(!isPlayer);
        // The model hangs beside the body rather than under it, so it stays active when the
        // player's body is switched off.
        const content::CharacterModel model = content::AddCharacterModel(
            fighter.AddChild("Model"), isPlayer ? content::PlayerLook() : content::InmateLook(1));
        brain.characterAnimator = model.animator;
        container.brain = brain;
        if (isPlayer) {
            // Only the player gets upgrade listeners. The opponent's numbers come from the league
            // data, which is why tests change his health and damage there.
            container.damageListener = content::upgrades::AddListener(fighter, "player_power");
            container.healthListener = content::upgrades::AddListener(fighter, "player_power");
        }
        handler.slapFighterData.push_back(container);
    }
}

class SlapFightTest : public support::SlapRingTest {
protected:
    SlapFightTest() {
        // 500 leaves room for several slaps of 200 before the opponent falls. It is set before the
        // manager starts and before an arena reads it.
        Slap().leagueData.collections[0].fighters[0].health = 500;
        StartManager();
        SlapFightHandler::OnPlayerTurnCalled.Add([this] { ++playerTurns; });
        SlapFightHandler::OnInitialized.Add([this] { ++fightStarts; });
        SlapFighterContainer::OnPlayerMatchEnd.Add([this](bool won) { results.push_back(won); });
    }

    // Builds one more arena from the template. The fight in it does not start until the next
    // Step(), so a test can still change things in between.
    SlapFightHandler& SpawnArena() {
        engine::SceneObject& root = arena.Instantiate();
        return *root.GetComponent<SlapFightHandler>();
    }
    static SlapFighterContainer& Player(const SlapFightHandler& handler) { return *handler.slapFighterData[0]; }
    static SlapFighterContainer& Opponent(const SlapFightHandler& handler) { return *handler.slapFighterData[1]; }
    // Takes the place of the bar: raises the event that carries the value under the pointer,
    // without any UI being built.
    static void Press(const std::string& value) { SlapFightUIHandler::OnDealDamageCalled.Raise(value); }

    // A default member initializer runs before the constructor's body, so the template is defined
    // by the time a test can spawn from it.
    engine::Template& arena = engine::Template::Define("TestSlapArena", BuildArena);
    int playerTurns = 0;
    int fightStarts = 0;
    std::vector<bool> results;
};

// Follows one fight through the opponent's health: 500 - 200 = 300, then 300 - 250 = 50, then a
// last slap of 200 that stops at 0. The waits are upper limits, since RunUntil ends as soon as its
// condition holds.
TEST_F(SlapFightTest, TurnsAlternateAndEachSlapHurtsByItsModifierUntilAFighterFalls) {
    SlapFightHandler& handler = SpawnArena();
    EXPECT_EQ(fightStarts, 0) << "a fight starts in the frame after its arena is built";
    Step();
    ASSERT_EQ(fightStarts, 1);
    EXPECT_EQ(playerTurns, 1);
    EXPECT_EQ(Player(handler).MaxHealth(), 200);
    EXPECT_EQ(Opponent(handler).MaxHealth(), 500);
    EXPECT_EQ(Opponent(handler).Damage(), 5);

    // The bar's value is looked up in lower case, and a second press in the same turn is not a second slap.
    Press("WEAK");
    // Had this press counted, the health below would be 250 after a strong slap alone, or 50 after
    // both, and not 300.
    Press("strong");
    ASSERT_TRUE(RunUntil([&] { return Opponent(handler).CurrentHealth() < 500; }, 3));
    EXPECT_EQ(Opponent(handler).CurrentHealth(), 300);
    ASSERT_TRUE(RunUntil([&] { return Player(handler).CurrentHealth() < 200; }, 8)) << "the opponent slaps back";
    // The opponent's modifier is not fixed here. A weak slap takes 5 x 1 and leaves 195; a strong
    // one takes 5 x 1.25 = 6.25, which leaves 194 in whole numbers.
    EXPECT_THAT(Player(handler).CurrentHealth(), testing::AnyOf(195, 194));
    // Health drops before the turn comes back, so the test waits for the player's turn. A press
    // made earlier would fall into the opponent's turn.
    ASSERT_TRUE(RunUntil([&] { return playerTurns == 2; }, 4));

    Press("strong");
    ASSERT_TRUE(RunUntil([&] { return Opponent(handler).CurrentHealth() < 300; }, 3));
    EXPECT_EQ(Opponent(handler).CurrentHealth(), 50) << "200 x 1.25";
    ASSERT_TRUE(RunUntil([&] { return playerTurns == 3; }, 10));

    // A stop between the bar's ranges gives no value: the weakest slap is played, and the fight goes on.
    Press("");
    ASSERT_TRUE(RunUntil([&] { return Opponent(handler).IsDestroyed(); }, 3));
    EXPECT_EQ(Logged("The slap modifier \"\" cannot be played; the weakest, \"weak\", is played instead"), 1);
    EXPECT_EQ(Opponent(handler).CurrentHealth(), 0) << "health stops at 0";
    EXPECT_TRUE(SlapFighterContainer::IsSlapFighterDestroyed);
    EXPECT_THAT(results, testing::ElementsAre(true));
    EXPECT_EQ(Record().winCount, 1) << "the manager heard the match end";

    // After a fall the handler refuses a slap and says so by returning false. The five seconds
    // that follow give a late turn or a second match end the time to show up.
    EXPECT_FALSE(handler.DealDamage("weak"));
    RunFor(5);
    EXPECT_EQ(playerTurns, 3) << "no turn after a fall";
    EXPECT_THAT(results, testing::ElementsAre(true));
}

// The first callback gets the fighter whose turn it is and the second gets the other one. The
// calls follow the order of slapFighterData, not the roles, so the player is named first even when
// he is the one slapped.
TEST_F(SlapFightTest, EachFighterIsToldWhetherHeSlapsOrIsSlapped) {
    SlapFightHandler& handler = SpawnArena();
    Step();
    std::vector<std::string> told;
    const auto tell = [&] {
        // The list is emptied on each call, so a result holds one round only.
        told.clear();
        handler.ExecuteTaskForeach([&](SlapFighterContainer& f) { told.push_back("slaps:" + f.Id()); },
                                   [&](SlapFighterContainer& f) { told.push_back("slapped:" + f.Id()); });
        return told;
    };
    EXPECT_THAT(tell(), testing::ElementsAre("slaps:player", "slapped:opponent"));
    // Passes the turn on directly, with no slap played.
    handler.IncreaseIndex();
    EXPECT_THAT(tell(), testing::ElementsAre("slapped:player", "slaps:opponent"));
}

TEST_F(SlapFightTest, TheOpponentWinsWhenThePlayersHealthRunsOut) {
    // 400 is more than the player's 200 health, so a single slap fells him. The player's own weak
    // slap leaves the opponent at 300, so the opponent lives to strike.
    Slap().leagueData.collections[0].fighters[0].damage = 400;
    SlapFightHandler& handler = SpawnArena();
    Step();
    Press("weak");
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 10));
    EXPECT_TRUE(Player(handler).IsDestroyed());
    EXPECT_THAT(results, testing::ElementsAre(false));
    EXPECT_EQ(Record().winCount, 0);
    // A lost match uses up an entry just as a won one does, though it adds no win.
    EXPECT_EQ(Record().joinData.count, 1);
}

TEST_F(SlapFightTest, AResetRebuildsTheArenaAtOnceAndTheNewFightStartsInTheNextFrame) {
    // The initializer gets both the template it rebuilds from and the arena it is to replace, set
    // in the callback given to Spawn.
    auto& initializer = Spawn<SlapContainerInitializer>([&](SlapContainerInitializer& each) {
        each.arenaTemplate = arena;
        each.fightHandler = SpawnArena();
    });
    Step();
    const engine::Ref<SlapFightHandler> first = initializer.fightHandler;
    Press("weak");
    // Long enough for the slap to be under way but not to land, so the reset catches a turn in
    // progress.
    RunFor(0.2f);

    SlapContainerInitializer::InvokeResetCalled();
    // The new handler is in place as soon as the reset returns, while the count of fight starts
    // stays at 1 until the next frame.
    const engine::Ref<SlapFightHandler> second = initializer.fightHandler;
    ASSERT_TRUE(second);
    EXPECT_NE(second.Get(), first.Get());
    EXPECT_EQ(fightStarts, 1);
    Step();
    // The reference turns false by itself once its object is destroyed, which has happened by the
    // end of this frame.
    EXPECT_FALSE(first) << "the old arena goes with its fighters";
    EXPECT_EQ(fightStarts, 2);
    EXPECT_EQ(Opponent(*second).CurrentHealth(), 500);
    // Twice the three seconds other tests allow a slap, so a turn surviving from the old arena
    // would have struck by now. The two player turns are the openings of the two fights.
    RunFor(6);
    EXPECT_EQ(Opponent(*second).CurrentHealth(), 500) << "the old arena's turn died with it";
    EXPECT_EQ(playerTurns, 2);
}

TEST_F(SlapFightTest, AFightClaimedInTheRingRebuildsTheArena) {
    auto& initializer = Spawn<SlapContainerInitializer>([&](SlapContainerInitializer& each) {
        each.arenaTemplate = arena;
        each.fightHandler = SpawnArena();
    });
    Step();
    const engine::Ref<SlapFightHandler> first = initializer.fightHandler;
    // Claiming an entry inside the ring has the same effect as a reset: the handler is replaced at
    // once and its fight starts a frame later.
    SlapUIUtilsContainer::OnEnergyClaimed.Raise(SlapUIUtilsContainer::kGem);
    EXPECT_NE(initializer.fightHandler.Get(), first.Get());
    Step();
    EXPECT_EQ(fightStarts, 2);

    // Disabling the object must end its subscription. Otherwise the next claim would replace the
    // handler again.
    initializer.GetObject().SetActive(false);
    const engine::Ref<SlapFightHandler> second = initializer.fightHandler;
    SlapUIUtilsContainer::OnEnergyClaimed.Raise(SlapUIUtilsContainer::kRewarded);
    EXPECT_EQ(initializer.fightHandler.Get(), second.Get()) << "no longer listening once disabled";
}

// Simulated time runs on for ten seconds at scale 0. The dispatcher's queue is still worked off,
// but the slap does not land and the turn stays with the player.
TEST_F(SlapFightTest, ATimeScaleOfZeroHoldsTheSlapWhileQueuedWorkGoesOn) {
    SlapFightHandler& handler = SpawnArena();
    Step();
    Press("weak");
    engine::Time::SetScale(0);
    bool queued = false;
    engine::Dispatcher::Enqueue([&] { queued = true; });
    RunFor(10);
    EXPECT_TRUE(queued);
    EXPECT_EQ(Opponent(handler).CurrentHealth(), 500);
    EXPECT_EQ(handler.Index(), 0);
    engine::Time::SetScale(1);
    // The slap lands without a second press, so it was held and not dropped.
    ASSERT_TRUE(RunUntil([&] { return Opponent(handler).CurrentHealth() < 500; }, 3));
}

TEST_F(SlapFightTest, AnInterstitialFollowsEverySecondMatchStart) {
    auto& effect = Spawn<CountingEffect>();
    auto& handler = Spawn<SlapLevelInterstitialHandler>(
        [&](SlapLevelInterstitialHandler& each) { each.noAdsButtonActivity = effect; });
    // Five starts play the effect at the second and the fourth. The fifth begins a new pair and
    // leaves the count at 1: 5 = 2 x 2 + 1.
    for (int start = 0; start < 5; ++start) SlapFightUIHandler::OnReady.Raise();
    EXPECT_EQ(effect.plays, 2);
    EXPECT_EQ(handler.DestroyedCount(), 1);
}

// The HUD's slap rewards, carried out by the arena's own setters.

void BuildArenaWithRewards(engine::SceneObject& root) {
    // The arena must come first: the setters are given the player's container, which is only in
    // slapFighterData once BuildArena has run.
    BuildArena(root);
    content::AddSlapRewardSetters(root, *root.GetComponent<SlapFightHandler>()->slapFighterData[0]);
}

TEST_F(SlapFightTest, BigAndQuickSlapsLastUntilTheArenaIsRebuilt) {
    engine::Template& rewarded = engine::Template::Define("TestSlapArenaWithRewards", BuildArenaWithRewards);
    auto& initializer = Spawn<SlapContainerInitializer>([&](SlapContainerInitializer& each) {
        each.arenaTemplate = rewarded;
        each.fightHandler = *rewarded.Instantiate().GetComponent<SlapFightHandler>();
    });
    Step();
    SlapFightHandler& handler = *initializer.fightHandler;
    std::vector<std::pair<std::string, bool>> changes;
    // The listener is registered under the initializer's address, so that RemoveAll can find it at
    // the end. It writes into a local vector and must come off the shared event before that vector
    // goes.
    RewardItemEffectSetter::OnEffectChanged.Add(&initializer,
                                                [&](const std::string& id, bool on) { changes.emplace_back(id, on); });
    // Plays the shop's part in a claim: an item with the reward's id and value, then the shared
    // event that the arena's setters listen to.
    const auto claim = [this](const char* id, float value) {
        auto& item =
            Spawn<support::ClaimedReward>([id](support::ClaimedReward& each) { each.idHolder = content::Id(id); });
        item.SetItemValue(value);
        BaseRewardItem::OnActionTriggered.Raise(RewardItemAction::Claimed, item);
    };
    // Searches afresh on each call, so after the rebuild it reports on the new arena's setter.
    const auto bigHand = [] { return engine::FindComponents<HandSizeEffectSetter>().at(0)->go->ActiveSelf(); };
    const auto slapSpeed = [](const SlapFighterContainer& fighter) {
        return fighter.brain->characterAnimator->Animator().GetFloat("SlapSpeed");
    };

    claim(content::kHandSizeRewardId, 2);
    EXPECT_EQ(Player(handler).SlapDamageMultiplier(), 2);
    EXPECT_FLOAT_EQ(slapSpeed(Player(handler)), 1.65f);
    EXPECT_TRUE(bigHand());
    // A weaker boost after it never lowers the slaps.
    claim(content::kSlapSpeedRewardId, 1.25f);
    // The larger boost wins and the two are not multiplied: 2 and 1.25 give 2, neither 1.25 nor
    // 2.5.
    EXPECT_EQ(Player(handler).SlapDamageMultiplier(), 2);

    Press("weak");
    ASSERT_TRUE(RunUntil([&] { return Opponent(handler).CurrentHealth() < 500; }, 3));
    EXPECT_EQ(Opponent(handler).CurrentHealth(), 100) << "200 x 2";

    SlapContainerInitializer::InvokeResetCalled();
    Step();
    // The handler fetched earlier belonged to the arena just destroyed, so the new one must be
    // taken from the initializer.
    SlapFightHandler& next = *initializer.fightHandler;
    EXPECT_EQ(Player(next).SlapDamageMultiplier(), 1);
    EXPECT_FALSE(bigHand()) << "the new arena comes without it";
    // Both boosts are switched off by the teardown, in the order in which they were claimed,
    // without any further claim event.
    const std::vector<std::pair<std::string, bool>> expected{{content::kHandSizeRewardId, true},
                                                             {content::kSlapSpeedRewardId, true},
                                                             {content::kHandSizeRewardId, false},
                                                             {content::kSlapSpeedRewardId, false}};
    EXPECT_EQ(changes, expected) << "both end with the old arena";
    RewardItemEffectSetter::OnEffectChanged.RemoveAll(&initializer);
}

}  // namespace
}  // namespace game
