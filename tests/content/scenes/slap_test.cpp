/*
 * Boots the game, walks into the slap ring and checks the tournament there, both as rules and as
 * it looks on the screen. The rule tests share one fixture, which feeds the asset remote config
 * into the boot, and they drive fights through the arena's handler, whose state advances only
 * while the test steps frames. A raised reset ends one match and builds the next, so whatever was
 * fetched from the arena before it has to be fetched again. The look tests run once per screen
 * size in an offscreen window and compare rectangles and points in screen pixels. They settle the
 * scene for a while before measuring, since panels need time to come up.
 */
#include "content/scenes/slap/slap.h"
#include "content/art/ui_kit.h"
#include "content/characters/skins.h"
#include "content/flags.h"
#include "content/scenes/slap/opponents.h"
#include "content/screens/slap_screens.h"
#include "engine/animation/animation_clip.h"
#include "engine/data/asset_file.h"
#include "engine/data/json.h"
#include "engine/physics/ragdoll.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "engine/window/window.h"
#include "foundation/bars/health_bar.h"
#include "foundation/camera/camera_render_texture_container.h"
#include "foundation/extensions/string_extensions.h"
#include "foundation/remote/prison_remote_config.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/settings/game_settings.h"
#include "foundation/states/game_state_manager.h"
#include "idle/appearance/character_customization.h"
#include "idle/characters/character_animator.h"
#include "idle/characters/character_brain_base.h"
#include "minigames/slap/physics_projectile_shooter.h"
#include "minigames/slap/slap_container_initializer.h"
#include "minigames/slap/slap_data.h"
#include "minigames/slap/slap_fan.h"
#include "minigames/slap/slap_fight_handler.h"
#include "minigames/slap/slap_fight_ui.h"
#include "minigames/slap/slap_fighter_container.h"
#include "minigames/slap/slap_level_interstitial_handler.h"
#include "minigames/slap/slap_manager.h"
#include "minigames/slap/slap_match_end.h"
#include "minigames/slap/slap_tournament_panel.h"
#include "presentation/currency/money_lose_feedback.h"
#include "presentation/effects/activity_effect.h"
#include "presentation/ui/toggleable_panel.h"
#include "prison/player/player_celebrate_handler.h"
#include "shop/products/no_ads_offer.h"
#include "support/boot_test.h"
#include "support/hud_cover.h"

namespace game {
namespace {

/// The shipped game, with the shipped slap tournament, in the ring.
class SlapRingTest : public support::BootTest {
protected:
    // The hook is set before Boot(), so that the boot runs with the values of the JSON asset. Set
    // afterwards, it would come too late for the scene this constructor enters.
    SlapRingTest() {
        tuneRemote = [](PrisonRemoteConfig& remote) {
            engine::FromJsonInto(engine::ReadAssetFile<engine::RawJson>("remote_config.json").text, remote,
                                 engine::JsonForm::SnakeCase);
        };
        Boot();
        GoTo(SceneType::Slap);
        RunFor(0.5f);
    }

    // Looked up afresh on each call instead of being kept, because a reset replaces the arena. A
    // reference taken through Fighter() is good for the current match and must not be carried over
    // a reset.
    static engine::Ref<SlapFightHandler> Arena() { return engine::FindComponent<SlapFightHandler>(); }
    static SlapFighterContainer& Fighter(int index) { return *Arena()->slapFighterData.at(index); }

    /// Slaps as hard as the bar allows whenever it is the player's turn, until somebody falls.
    bool SlapUntilAFall(float seconds) {
        // The condition is tried again and again while time runs, so one call can deal many slaps.
        // A slap is dealt only at index 0, the player's turn, and when none is under way. The flag
        // it returns does not tell who fell, so callers check the fighter they mean. The result is
        // false when the time runs out first.
        return RunUntil(
            [] {
                const auto arena = Arena();
                if (arena && arena->Index() == 0 && !arena->IsSlapping()) arena->DealDamage("critical");
                return SlapFighterContainer::IsSlapFighterDestroyed;
            },
            seconds);
    }
};

TEST_F(SlapRingTest, TheArenaHasThePlayerFirstAndTheLeaguesOpponentInHisOwnLookEveryMatch) {
    ASSERT_TRUE(SlapManager::RemoteData().Enabled()) << "the shipped slap section switches the game on";
    ASSERT_EQ(SceneLoader::CurrentSceneType(), SceneType::Slap);
    // The second round runs on an arena rebuilt by the reset at the end of the first. The exact
    // counts below would then catch a fighter, model or bottle left over from the match before,
    // which a single round could not show.
    for (int match = 0; match < 2; ++match) {
        SCOPED_TRACE(match);
        ASSERT_TRUE(Arena());
        ASSERT_EQ(Arena()->slapFighterData.size(), 2u);
        EXPECT_TRUE(Fighter(0).IsPlayer());
        EXPECT_EQ(Fighter(0).Id(), content::kPlayerFighter);
        EXPECT_FALSE(Fighter(1).IsPlayer());
        EXPECT_EQ(Fighter(1).Id(), content::kOpponentFighter);
        EXPECT_EQ(Fighter(1).brain->appearanceAttributeGroup, content::OpponentLooks().at("Soft Sammy"));
        EXPECT_EQ(Fighter(1).MaxHealth(), 60);
        EXPECT_EQ(Fighter(0).MaxHealth(), 100) << "the first step of the slap health upgrade";
        EXPECT_EQ(Fighter(1).brain->characterModelParent->GetComponentsInChildren<CharacterCustomization>().size(), 1u);
        EXPECT_EQ(engine::FindComponents<PhysicsProjectileShooter>().size(), 1u);

        // Each fighter's portrait is a copy of his model before a camera of its own.
        for (const auto& portrait : engine::FindComponents<CameraRenderTextureContainer>()) {
            // Inactive animators are counted too, so a hidden second model under the portrait
            // would also fail this.
            EXPECT_EQ(portrait->parent->GetComponentsInChildren<CharacterAnimator>(engine::Inactive::Include).size(),
                      1u)
                << portrait->id;
        }
        // The time after the reset lets the new arena stand before the next round, or the checks
        // on the fans, look at it.
        SlapContainerInitializer::InvokeResetCalled();
        RunFor(0.2f);
    }

    const auto fans = engine::FindComponents<SlapFan>();
    EXPECT_GE(fans.size(), 12u);
    for (const auto& fan : fans) EXPECT_TRUE(fan->Customization());
}

TEST_F(SlapRingTest, TheBarTheRemoteSectionAndTheSlapDataAgreeOnEveryModifierAndLeague) {
    const RemoteSlapData& remote = SlapManager::RemoteData();
    const SlapData& data = SlapManager::SettingsData();
    // The needle stops somewhere in every sweep, and wherever it stops there is a slap to play.
    float covered = -1;
    // The needle's range is taken as -1 to 1, and covered is how far the segments so far reach
    // without a gap. Each must begin at or before that point: after one that ends at -0.4, a
    // segment from -0.5 passes and one from -0.3 fails. The segments therefore have to be listed
    // from left to right.
    for (const auto& segment : content::slap_screens::DefaultBar()) {
        EXPECT_LE(segment.min, covered) << segment.id;
        // The larger of the two is kept, so that a segment lying wholly inside earlier ones does
        // not pull the reach back.
        covered = std::max(covered, segment.max);
        ASSERT_TRUE(remote.damageData.GetDamageModifier(segment.id)) << segment.id;
        EXPECT_TRUE(data.HasPowerPairs(segment.id)) << segment.id;
    }
    EXPECT_GE(covered, 1);
    for (const auto& modifier : remote.damageData.damageModifiers) {
        // The ids serve as keys into the slap data and are matched as written, so they are held to
        // lower case.
        EXPECT_EQ(modifier.id, KelvoStudio::StringExtensions::ToLower(modifier.id));
        for (const SlapPowerData& power : data.powerPairs.at(modifier.id)) {
            // The slap lands by an event in the attacker's clip. No event would mean a slap that
            // never hurts, and two would hurt twice, so exactly one is required. The clip of the
            // one who takes the slap must have none.
            int lands = 0;
            for (const auto& event : power.damageDealer.clip->Events()) lands += event.name == "OnSlapped";
            EXPECT_EQ(lands, 1) << power.damageDealer.clip->Name();
            for (const auto& event : power.damageTaker.clip->Events()) EXPECT_NE(event.name, "OnSlapped");
        }
    }
    ASSERT_GE(remote.leagueData.collections.size(), 3u);
    // Starting at -1 lets the first league open on day 0 while the days still have to rise
    // strictly from league to league.
    int lastDay = -1;
    for (const SlapLeagueData& league : remote.leagueData.collections) {
        EXPECT_TRUE(data.IsIdContains(league.id)) << league.id;
        EXPECT_GT(league.requirementDay, lastDay) << league.id;
        lastDay = league.requirementDay;
        // Starts at the second fighter, as each is compared with the one before him. Points must
        // rise strictly, because the points won decide who comes next: two fighters at the same
        // points would leave one of them without a turn.
        for (size_t i = 1; i < league.fighters.size(); ++i) {
            EXPECT_GT(league.fighters[i].leaguePoint, league.fighters[i - 1].leaguePoint) << league.fighters[i].name;
            EXPECT_GT(league.fighters[i].damage, league.fighters[i - 1].damage) << league.fighters[i].name;
        }
        // Looks are found by the fighter's name, so renaming a fighter in the remote config
        // without renaming his look breaks the pair.
        for (const SlapFighterData& fighter : league.fighters) {
            EXPECT_TRUE(content::OpponentLooks().contains(fighter.name)) << fighter.name << " has no look of his own";
        }
    }
    EXPECT_GE(data.uiData.rewardPanelDelays.size(), 3u);
}

TEST_F(SlapRingTest, AHardSlapHurtsOnceAndTheFallenOpponentIsHitByTheCrowdsBottle) {
    ASSERT_TRUE(Arena()->DealDamage("critical"));
    SlapFighterContainer& opponent = Fighter(1);
    // The health does not drop when DealDamage returns but later, when the attack reaches its slap
    // event, so the test waits for the drop.
    ASSERT_TRUE(RunUntil([&] { return opponent.CurrentHealth() < 60; }, 4));
    // Ten of damage times the critical modifier of 2.4 is 24, which takes the opponent from 60 to
    // 36.
    EXPECT_EQ(opponent.CurrentHealth(), 60 - 24) << "ten times two and four tenths";
    // Two seconds more give a second hit from the same attack the time to show, if there were one.
    RunFor(2);
    EXPECT_EQ(opponent.CurrentHealth(), 36) << "one slap event in the attack";

    // From 36, slaps of 24 leave 12 and then nothing, so two more critical ones fell him. The
    // minute leaves room for the turns between them. The next line makes sure that it was the
    // opponent who fell and not the player.
    ASSERT_TRUE(SlapUntilAFall(60));
    EXPECT_TRUE(opponent.IsDestroyed());
    const engine::Ragdoll& ragdoll = *opponent.brain->characterAnimator->GetComponent<engine::Ragdoll>();
    EXPECT_EQ(ragdoll.Mode(), engine::RagdollMode::Falling);

    const auto bottle = engine::FindComponent<PhysicsProjectileShooter>();
    const engine::Vector3 head = opponent.HeadPosition();
    // Starts farther off than the bottle is expected to come, so that the first frame replaces it.
    float nearest = 100;
    // The bottle passes the head and flies on, so its distance is taken on each of the 90 frames
    // and the smallest is kept. The head is read anew every time, because the ragdoll is moving as
    // it falls.
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        nearest = std::min(nearest, engine::Distance(bottle->GetTransform().Position(), opponent.HeadPosition()));
    }
    EXPECT_LT(nearest, 0.45f) << "the bottle flies at the head, which was at " << head.x << ", " << head.y;
    EXPECT_EQ(SlapManager::SlapSaveData().leaguePoint, 20) << "the win was recorded";
}

// What the cards over the fighters show of a slap, and who turns to the crowd when somebody falls.
TEST_F(SlapRingTest, AHitCountsDownOnItsFightersCardAndOnlyTheWinningPlayerCelebrates) {
    const auto card = [](std::string_view name) {
        return engine::SceneObject::Find(name)->GetComponent<SlapFighterStatDisplayer>();
    };
    const auto opponentCard = card("Health_opponent"), playerCard = card("Health_player");
    EXPECT_EQ(opponentCard->healthText->Text(), "60");
    EXPECT_EQ(playerCard->healthText->Text(), "100");
    int celebrations = 0;
    // The listener counts into a local variable, so it is removed at the end of the test, before
    // that variable goes. It also expects true each time, so a call that switches the celebration
    // off would fail here.
    const engine::ListenerId cheer = PlayerCelebrateHandler::OnCelebrationStateChanged.Add([&](bool state) {
        EXPECT_TRUE(state);
        ++celebrations;
    });

    // 24 of the opponent's 60: the loss shows by the number, the bar runs down to 36 / 60 and the number counts
    // down to 36 over a second.
    ASSERT_TRUE(Arena()->DealDamage("critical"));
    SlapFighterContainer& opponent = Fighter(1);
    ASSERT_TRUE(RunUntil([&] { return opponent.CurrentHealth() < 60; }, 4));
    // The health has just changed; one more frame lets the card react with its loss number.
    Step();
    const auto loss = opponentCard->healthText->GetComponentsInChildren<MoneyLoseFeedback>();
    ASSERT_EQ(loss.size(), 1u);
    EXPECT_NE(loss.front()->amountText->Text().find("24"), std::string::npos) << loss.front()->amountText->Text();
    // Read right after the hit. An even count from 60 to 36 in a second would need about 0.8 s to
    // get down to 40, so a number above 40 means that it runs down and did not jump.
    EXPECT_GT(std::stoi(opponentCard->healthText->Text()), 40) << "the count has only begun";
    RunFor(0.4f);
    EXPECT_NEAR(opponentCard->healthBar->FillAmount(), 0.6f, 0.01f);
    // With the 0.4 s before, 1.1 s have passed, just over the second that the count takes.
    RunFor(0.7f);
    EXPECT_EQ(opponentCard->healthText->Text(), "36");
    EXPECT_EQ(playerCard->healthText->Text(), "100") << "the other card keeps its number";
    EXPECT_EQ(celebrations, 0);

    // The body is kept by reference over the whole fall, which holds because no reset comes
    // between here and the check of its turn.
    const engine::Transform& body = Fighter(0).brain->GetTransform();
    ASSERT_TRUE(SlapUntilAFall(60));
    RunFor(2);
    EXPECT_EQ(celebrations, 1);
    const TweenVectorData& turn = SlapManager::SettingsData().celebrateTweenData;
    EXPECT_NEAR(body.EulerAngles().y, turn.vector.y, 0.5f) << "the winner turns to the crowd";

    // In the next match the player falls: nobody turns and nobody celebrates.
    SlapContainerInitializer::InvokeResetCalled();
    RunFor(0.5f);
    // The reset made a new player, so his body and its yaw are taken again. The yaw is read before
    // the fall, to be compared with the one after it.
    const engine::Transform& next = Fighter(0).brain->GetTransform();
    const float yaw = next.EulerAngles().y;
    // At a health of 1 the opponent's first hit fells the player. The player opens with a weak
    // slap so that the opponent, back at full health, is left standing to answer it.
    Fighter(0).SetCurrentHealth(1);
    ASSERT_TRUE(Arena()->DealDamage("weak"));
    ASSERT_TRUE(RunUntil([] { return SlapFighterContainer::IsSlapFighterDestroyed; }, 20));
    EXPECT_TRUE(Fighter(0).IsDestroyed());
    RunFor(2);
    // Still the one celebration of the first match, as the count was not set back.
    EXPECT_EQ(celebrations, 1);
    EXPECT_NEAR(next.EulerAngles().y, yaw, 0.01f);
    PlayerCelebrateHandler::OnCelebrationStateChanged.Remove(cheer);
}

// Between matches the ring changes: a new opponent steps in under his own name, and the slap upgrades that made way
// for the first match are back for the next.
TEST_F(SlapRingTest, EachMatchNamesItsOpponentDressesThePlayerInHisSkinAndOffersTheUpgradesAgain) {
    const auto nameOf = [](std::string_view card) {
        return engine::SceneObject::Find(card)->GetComponent<SlapFighterNameDisplayer>()->nameText->Text();
    };
    // Whether the player's model shows the look of this name.
    const auto skinShown = [&](std::string_view look) {
        // Walks the model's tree with a stack of its own and stops at the first object of that
        // name. Inactive children are visited as well, so a look that is present but switched off
        // gives false, as does one that is not there at all.
        std::vector<const engine::Transform*> open{&Fighter(0).brain->GetTransform()};
        while (!open.empty()) {
            const engine::Transform* part = open.back();
            open.pop_back();
            if (part->GetObject().Name() == look) return part->GetObject().ActiveInHierarchy();
            for (const engine::Transform* child : part->Children()) open.push_back(child);
        }
        return false;
    };
    const auto upgradesUp = [] { return engine::FindComponent<SlapFightUpgradeHandler>()->panel->IsShowing(); };

    EXPECT_EQ(nameOf("Health_opponent"), "Soft Sammy");
    EXPECT_EQ(nameOf("Health_player"), "YOU");
    EXPECT_TRUE(skinShown("Skin"));
    PersistManager::Instance()->SetCurrentSkinId(std::string(content::skins::kCowboy));
    // One frame is enough for the change to show; no reset is needed for it.
    Step();
    EXPECT_TRUE(skinShown("Skin_cowboy")) << "the ring's player follows the skin he changes to";
    EXPECT_FALSE(skinShown("Skin"));

    ASSERT_TRUE(upgradesUp());
    Tap(*engine::SceneObject::Find("SlapFight"));
    RunFor(0.5f);
    EXPECT_FALSE(upgradesUp()) << "the upgrades make way for the fight";

    // The points are set before the reset, because the new match picks its opponent by them: at
    // the start it is Soft Sammy, and at 10 points Mumbles.
    SlapManager::SlapSaveData().leaguePoint = 10;
    SlapContainerInitializer::InvokeResetCalled();
    RunFor(0.5f);
    EXPECT_EQ(nameOf("Health_opponent"), "Mumbles") << "the next opponent, under his own name";
    EXPECT_TRUE(skinShown("Skin_cowboy")) << "the rebuilt arena's player wears it too";
    EXPECT_TRUE(upgradesUp()) << "a new match offers the upgrades again";
}

// The ready flag goes up at the first PLAY of every match, the visit's first among them, and down with each reset.
TEST_F(SlapRingTest, EveryMatchsFirstPressRaisesTheReadyFlag) {
    const auto ready = [] {
        return GameStateManager::Instance()->HeldStates().contains(content::flags::Get("slap_ready"));
    };
    // The second round's first check is the one that shows the reset took the flag down. Its press
    // then shows that the flag can go up again.
    for (int match = 0; match < 2; ++match) {
        SCOPED_TRACE(match);
        EXPECT_FALSE(ready());
        Tap(*engine::SceneObject::Find("SlapFight"));
        RunFor(0.5f);
        EXPECT_TRUE(ready());
        SlapContainerInitializer::InvokeResetCalled();
        RunFor(0.5f);
    }
}

// The prize panel's portraits, the champion's face and the prize, stand apart until the prize is claimed, and close
// together from then on.
TEST_F(SlapRingTest, ThePrizesPortraitsTakeTheirPlacesByWhetherThePrizeWasClaimed) {
    const auto prize = engine::FindComponent<SlapRewardPanel>();
    ASSERT_TRUE(prize);
    for (const bool claimed : {false, true}) {
        SCOPED_TRACE(claimed);
        // The save is changed while the panel is closed, and the Show() after it places the
        // portraits. The panel is hidden again at the end of the round, so that the second round
        // is a fresh opening.
        SlapManager::SlapSaveData().isRewardClaimed = claimed;
        prize->panel->Show(false, false);
        RunFor(0.5f);
        const auto portraits = prize->GetComponentsInChildren<SlapPortraitHandler>();
        ASSERT_EQ(portraits.size(), 2u) << "the champion and the prize";
        std::vector<float> places;
        for (const auto& portrait : portraits) {
            // If both places were the same, the check after this would pass whatever the claim
            // said.
            EXPECT_NE(portrait->claimedX, portrait->unclaimedX);
            // Compared exactly, so the portrait must already stand on its place and not still be
            // sliding towards it.
            EXPECT_EQ(portrait->GetTransform().LocalPosition().x, claimed ? portrait->claimedX : portrait->unclaimedX);
            places.push_back(portrait->GetTransform().LocalPosition().x);
        }
        // Relies on the search giving the champion before the prize.
        EXPECT_LT(places[0], places[1]) << "the champion on the left";
        prize->panel->Hide(false, false);
        RunFor(0.5f);
    }
}

// The third match start of a visit brings an interstitial, and with it the way to be rid of them.
TEST_F(SlapRingTest, AnInterstitialBringsUpTheNoAdsButtonWhichOpensItsOffer) {
    const auto interstitials = engine::FindComponent<SlapLevelInterstitialHandler>();
    ASSERT_TRUE(interstitials && interstitials->noAdsButtonActivity);
    const engine::Ref<engine::SceneObject> button = interstitials->noAdsButtonActivity->GetObject();
    EXPECT_EQ(button->Name(), "SlapNoAds");
    // The button is checked before each raise, thus after none, one and two starts. It is hidden
    // all three times, so it must be the third start that brings it up.
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        EXPECT_FALSE(button->ActiveInHierarchy());
        // The event is raised directly, which counts as a match start without a fight having to be
        // played.
        SlapFightUIHandler::OnReady.Raise();
    }
    RunFor(0.5f);
    ASSERT_TRUE(button->ActiveInHierarchy());
    // The ad goes first.
    const auto skip = engine::SceneObject::Find("SkipButton");
    ASSERT_TRUE(skip) << "an interstitial shows";
    // The ad has to be dismissed before the button beneath it can be tapped.
    Tap(*skip);
    RunFor(0.5f);
    // Inactive objects are searched too, because the offer has not been opened yet.
    const auto offer = engine::FindComponent<NoAdsOffer>(engine::Inactive::Include);
    ASSERT_TRUE(offer);
    // Closing the ad must not open the offer by itself; that is left to the button's tap below.
    EXPECT_FALSE(offer->panel->IsShowing());
    Tap(*button);
    RunFor(0.5f);
    EXPECT_TRUE(offer->panel->IsShowing());
}

/// The ring at the sizes of phones and tablets: the controls at the foot of the screen leave both faces in sight.
class SlapRingLookTest : public support::BootTest, public testing::WithParamInterface<engine::Vector2> {
protected:
    // The window is made in the initialiser list and Boot() runs in the body, so the game starts
    // with a window of the tested size already there.
    SlapRingLookTest()
        : window(
              {.width = static_cast<int>(GetParam().x), .height = static_cast<int>(GetParam().y), .offscreen = true}) {
        Boot();
        GoTo(SceneType::Slap);
        RunFor(1);
    }

    // Depth first, with the root itself included. The result is empty when nothing has the name,
    // so callers check it before use.
    static engine::Ref<engine::Transform> Find(const engine::Transform& root, std::string_view name) {
        if (root.GetObject().Name() == name) return const_cast<engine::Transform&>(root);
        for (const engine::Transform* child : root.Children()) {
            if (const auto found = Find(*child, name)) return found;
        }
        return {};
    }

    // Returns void because the fatal assertions of GoogleTest can only be used in such functions.
    // One that fails leaves this function alone, and the test that called it goes on.
    static void ExpectInSight(std::string_view part) {
        const auto camera = engine::Camera::Main();
        ASSERT_TRUE(camera);
        for (const auto& fighter : engine::FindComponent<SlapFightHandler>()->slapFighterData) {
            const auto bone = Find(*fighter->brain->characterModelParent, part);
            ASSERT_TRUE(bone) << part;
            // The bone is projected through the main camera to a screen point, and its depth is
            // dropped, since the interface is asked only what it draws over that point.
            const engine::Vector3 point = camera->WorldToScreenPoint(bone->Position());
            const engine::Ref<engine::Graphic> cover = support::CoverAt({point.x, point.y});
            // The message reads the cover's name, which is sound because a message is built only
            // when the expectation fails, and then there is a cover.
            EXPECT_FALSE(cover) << cover->GetObject().Name() << " over " << fighter->Id() << "'s " << part << " at "
                                << point.x << ", " << point.y;
        }
    }

    engine::Window window;
};

TEST_P(SlapRingLookTest, TheFightersFacesShowAboveTheUpgradesAndTheDial) {
    ASSERT_TRUE(engine::SceneObject::Find("SlapUpgrades")->ActiveInHierarchy());
    ExpectInSight("Eyes");
    ExpectInSight("Smile");

    // The tap swaps the upgrades for the ready panel, a second layout at the foot of the screen,
    // so both faces are checked again under it.
    Tap(*engine::SceneObject::Find("SlapFight"));
    RunFor(0.5f);
    ASSERT_TRUE(engine::SceneObject::Find("SlapReadyPanel")->ActiveInHierarchy());
    ExpectInSight("Eyes");
    ExpectInSight("Smile");
}

// Three shapes of upright screen: 9 to 16, a narrow 3 to 7, and a wide 3 to 4.
INSTANTIATE_TEST_SUITE_P(Sizes, SlapRingLookTest,
                         testing::Values(engine::Vector2{540, 960}, engine::Vector2{450, 1050},
                                         engine::Vector2{768, 1024}));

/// The tournament's leagues, under names longer than the shipped ones, at the sizes of phones and tablets.
class SlapLeagueNamesLookTest : public support::BootTest, public testing::WithParamInterface<engine::Vector2> {
protected:
    SlapLeagueNamesLookTest()
        : window(
              {.width = static_cast<int>(GetParam().x), .height = static_cast<int>(GetParam().y), .offscreen = true}) {
        Boot();
        // The titles are replaced after Boot(), when the settings exist, and before the scene is
        // entered, so that its panels are built with the long names.
        SlapData& data = *GameSettings::Current()->customSettings.slapData;
        data.leagueReferences.at("yard").title = "EXERCISE YARD BRAWLERS LEAGUE";
        data.leagueReferences.at("block").title = "MAXIMUM SECURITY CELL BLOCK LEAGUE";
        data.leagueReferences.at("iron").title = "IRON BARS HEAVYWEIGHT LEAGUE";
        GoTo(SceneType::Slap);
        RunFor(1);
    }

    /// The first of that name under `parent`, at any depth.
    template <class T>
    static engine::Ref<T> ChildNamed(const engine::Transform& parent, std::string_view name) {
        // Each child is tried before its own children, and the parent itself is not considered.
        // The search ends at the first object with the name even if it has no T, and the result is
        // then empty.
        for (const engine::Transform* child : parent.Children()) {
            if (child->GetObject().Name() == name) return child->GetObject().GetComponent<T>();
            if (const auto found = ChildNamed<T>(*child, name)) return found;
        }
        return {};
    }

    /// Whole inside `row`, and at a size at which it needs no more room than its rectangle gives.
    static void ExpectFits(const engine::Label& name, const engine::UiRect& row) {
        const engine::Rect inside = support::ScreenRectOf(row);
        const engine::Rect text = support::ScreenRectOf(*name.GetComponent<engine::UiRect>());
        // Half a pixel is allowed for rounding in the layout.
        constexpr float kSlack = 0.5f;
        EXPECT_TRUE(text.min.x >= inside.min.x - kSlack && text.min.y >= inside.min.y - kSlack &&
                    text.max.x <= inside.max.x + kSlack && text.max.y <= inside.max.y + kSlack)
            << "\"" << name.Text() << "\" takes " << text.min.x << ", " << text.min.y << " to " << text.max.x << ", "
            << text.max.y << " in a row from " << inside.min.x << ", " << inside.min.y << " to " << inside.max.x << ", "
            << inside.max.y;
        // A label shrinks to fit, but not below its size times its smallest scale. Standing at
        // that floor, the text may still be too long. With size 20 and scale 0.5 the floor is 10:
        // a name shown at 10.5 passes and one at 10 fails.
        EXPECT_GT(name.ShownSize(), name.style.size * name.style.minScale + 0.01f)
            << "\"" << name.Text() << "\" is still too long at its smallest";
    }

    engine::Window window;
};

TEST_P(SlapLeagueNamesLookTest, EveryLeaguesNameFitsItsRowOfTheTournament) {
    Tap(*engine::SceneObject::Find("SlapLeagues"));
    RunFor(1.5f);
    int cards = 0;
    for (const auto& panel : engine::FindComponents<SlapLeaguePanel>()) {
        if (!panel->GetObject().ActiveInHierarchy()) continue;
        const auto title = ChildNamed<engine::Label>(panel->GetTransform(), "Title");
        ASSERT_TRUE(title) << panel->GetObject().Name();
        ExpectFits(*title, *panel->GetComponent<engine::UiRect>());
        ++cards;
    }
    // Also guards the loop above: had no panel been found or active, nothing would have been
    // checked and the test would have passed without a look at a single name.
    EXPECT_EQ(cards, 2) << "the leagues other than the current one, which the board stands for";
    const auto header =
        ChildNamed<engine::UiRect>(engine::SceneObject::Find("TournamentBoard")->GetTransform(), "Header");
    ASSERT_TRUE(header && header->GetObject().ActiveInHierarchy());
    ExpectFits(*ChildNamed<engine::Label>(header->GetTransform(), "LeagueTitle"), *header);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SlapLeagueNamesLookTest,
                         testing::Values(engine::Vector2{540, 960}, engine::Vector2{450, 1050},
                                         engine::Vector2{768, 1024}));

/// The corner that the ring's timed offers stand in, at the sizes of phones and tablets.
class SlapRingOffersLookTest : public support::BootTest, public testing::WithParamInterface<engine::Vector2> {
protected:
    SlapRingOffersLookTest()
        : window(
              {.width = static_cast<int>(GetParam().x), .height = static_cast<int>(GetParam().y), .offscreen = true}) {
        Boot();
        GoTo(SceneType::Slap);
        RunFor(1);
    }

    // False both for an object that does not exist and for one that is hidden, itself or through a
    // parent.
    static bool Shown(const char* name) {
        const auto found = engine::SceneObject::Find(name);
        return found && found->ActiveInHierarchy();
    }

    /// In pixels.
    static engine::Rect ScreenRectOf(const engine::SceneObject& object) {
        return support::ScreenRectOf(*object.GetComponent<engine::UiRect>());
    }

    engine::Window window;
};

// The big hand and the quick hands are offered there, and may be both at once: the column holds two.
TEST_P(SlapRingOffersLookTest, TheOffersCornerStandsClearOfTheFightersCardsTheWaysOutAndTheUpgrades) {
    // Gathers what the corner must keep clear of. Each group is counted or checked for being
    // shown, so that a renamed object fails the test and does not quietly drop out of the
    // comparison.
    std::vector<engine::Ref<engine::SceneObject>> others;
    for (const auto& rect : engine::FindComponents<engine::UiRect>()) {
        if (rect->GetObject().Name().starts_with("Health_")) others.emplace_back(rect->GetObject());
    }
    ASSERT_EQ(others.size(), 2u) << "the player's card and the rival's";
    for (const char* name : {"SlapExit", "SlapLeagues"}) {
        ASSERT_TRUE(Shown(name)) << name;
        others.push_back(engine::SceneObject::Find(name));
    }
    ASSERT_TRUE(Shown("SlapUpgrades"));
    size_t upgrades = 0;
    for (const auto& row : engine::FindComponents<engine::UiRect>()) {
        const engine::Transform* parent = row->GetTransform().Parent();
        // A row is known by its parent being called Rows; the caption stands among them but is not
        // a row. The next check keeps only the Rows two levels below SlapUpgrades, since other
        // panels may have a Rows of their own.
        if (!parent || parent->GetObject().Name() != "Rows" || row->GetObject().Name() == "UpgradeCaption") continue;
        if (parent->Parent()->Parent()->GetObject().Name() != "SlapUpgrades") continue;
        others.emplace_back(row->GetObject());
        ++upgrades;
    }
    ASSERT_EQ(upgrades, 2u) << "the rows of training";

    // The big hand and the quick hands are offered there, and may be both at once: two cells under its top.
    ASSERT_TRUE(Shown("TopLeftButtons"));
    const engine::SceneObject& column = *engine::SceneObject::Find("TopLeftButtons");
    const float scale = engine::Canvas::Of(column.GetTransform())->ScaleFactor();
    engine::Rect corner = ScreenRectOf(column);
    // Screen y grows upwards, so the corner keeps its top and its bottom is set two cells and one
    // gap below. These are canvas units, turned into pixels by the scale: at a scale of 1.5 the
    // two cells take 2 * 76 * 1.5 = 228 pixels, plus the scaled gap. The room is thus checked for
    // both offers, whether or not either is up now.
    corner.min.y = corner.max.y - (2 * 76 + content::kit::kTight) * scale;
    const engine::Rect screen{engine::Vector2(0), engine::Vector2(GetParam())};
    EXPECT_TRUE(screen.Contains(corner.min) && screen.Contains(corner.max)) << "whole on the screen";
    for (const auto& other : others) {
        EXPECT_FALSE(support::Overlap(corner, ScreenRectOf(*other))) << other->Name();
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SlapRingOffersLookTest,
                         testing::Values(engine::Vector2{540, 960}, engine::Vector2{450, 1050},
                                         engine::Vector2{768, 1024}));

/// The champion's window at the sizes of phones and tablets, with the prize to be given and with the tool already held.
class SlapPrizeLookTest : public support::BootTest, public testing::WithParamInterface<engine::Vector2> {
protected:
    SlapPrizeLookTest()
        : window(
              {.width = static_cast<int>(GetParam().x), .height = static_cast<int>(GetParam().y), .offscreen = true}) {
        Boot();
        GoTo(SceneType::Slap);
        RunFor(1);
    }

    engine::Window window;
};

TEST_P(SlapPrizeLookTest, ThePrizeFillsItsWindowWithEvenMargins) {
    const auto prize = engine::FindComponent<SlapRewardPanel>();
    ASSERT_TRUE(prize && prize->rewardGranter && prize->rewardGranter->productPurchasedEffect);
    // Held in a std::function because the lambda calls itself by name, which a plain auto variable
    // would not allow.
    const std::function<const engine::Transform*(const engine::Transform&)> findColumn =
        [&](const engine::Transform& parent) -> const engine::Transform* {
        for (const engine::Transform* child : parent.Children()) {
            if (child->GetObject().Name() == "Prize") return child;
            if (const engine::Transform* found = findColumn(*child)) return found;
        }
        return nullptr;
    };
    const engine::Transform* column = findColumn(prize->GetTransform());
    ASSERT_TRUE(column);
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held);
        // Switched before the panel is shown, so that the window opens in the state under test:
        // first with the prize still to be given, then with it held.
        prize->rewardGranter->productPurchasedEffect->SetActivity(held);
        prize->panel->Show(false, false);
        RunFor(0.5f);
        const engine::Rect body = support::ScreenRectOf(*column->Parent()->GetObject().GetComponent<engine::UiRect>());
        // Each edge starts at the opposite side of the body, so that the first visible child moves
        // both. In a body from 0 to 400 with children at 30 to 180 and 200 to 380, top ends at 380
        // and bottom at 30, leaving 20 above and 30 below. That passes: they differ by 10 where 32
        // is allowed, and their sum of 50 is under 120.
        float top = body.min.y, bottom = body.max.y;
        for (const engine::Transform* child : column->Children()) {
            // Hidden children take no part, as what the column shows may differ between the two
            // states.
            if (!child->GetObject().ActiveInHierarchy()) continue;
            const engine::Rect part = support::ScreenRectOf(*child->GetObject().GetComponent<engine::UiRect>());
            EXPECT_GE(part.min.y, body.min.y - 0.5f) << child->GetObject().Name();
            EXPECT_LE(part.max.y, body.max.y + 0.5f) << child->GetObject().Name();
            top = std::max(top, part.max.y);
            bottom = std::min(bottom, part.min.y);
        }
        const float above = body.max.y - top, below = bottom - body.min.y;
        // Screen y grows upwards: the content's room above it and below it, which differ little in a finished window.
        EXPECT_NEAR(above, below, 0.08f * body.Height()) << "above " << above << ", below " << below;
        // Even margins alone would also pass for a small prize in the middle of a large window, so
        // their sum is limited too. With no visible child at all, each margin would be the full
        // height and this would fail.
        EXPECT_LT(above + below, 0.3f * body.Height()) << "the window stands half empty";
        prize->panel->Hide(false, false);
        RunFor(0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SlapPrizeLookTest,
                         testing::Values(engine::Vector2{540, 960}, engine::Vector2{450, 1050},
                                         engine::Vector2{768, 1024}));

}  // namespace
}  // namespace game
