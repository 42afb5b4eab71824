#pragma once

#include "content/characters/player.h"
#include "content/flags.h"
#include "content/quests/quest_lists.h"
#include "content/scenes/day_cycle.h"
#include "content/scenes/prison/floor_plan.h"
#include "content/templates/cameras.h"
#include "content/templates/onboarding.h"
#include "engine/navigation/nav_surface.h"
#include "firstplay/onboarding/onboarding.h"
#include "firstplay/onboarding/onboarding_arrows.h"
#include "firstplay/tutorials/level_mine_onboarding_handler.h"
#include "foundation/states/game_state.h"
#include "presentation/levels/player_spawn_point_controller.h"
#include "quests/core/quest_data_asset.h"
#include "support/quest_mine_test.h"
#include "support/tutorial_test.h"

/// A small quest mine for the booted game: two rocks of stand-in ore, a cart with its money pile, the mine quest and
/// the mine tutorial, and the player at the door with a reach and hands for ore.
namespace support::test_mine {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

inline constexpr Vector3 kDoor{0, 0, -5};
inline constexpr char kQuestFlag[] = "mine_quest";
inline constexpr char kTutorialFlag[] = "mine_tutorial_done";
/// Two swings break a rock.
inline constexpr int kPlayerDamage = 5;

struct Mine {
    Ref<game::PlayerBrain> player;
    Ref<game::ResourceHitController> reach;
    Ref<game::ResourceContainer> left;
    Ref<game::ResourceContainer> right;
    Ref<game::MineCart> cart;
    Ref<game::MineQuestItem> quest;
    Ref<game::LevelMineOnboardingHandler> tutorial;
};
inline Mine mine;

/// The flags that the mine needs, which the game's catalogue may not list yet.
inline void AddFlag(std::string_view id, bool permanent) {
    game::GameStatesContainer& catalogue = content::flags::Container();
    if (Ref<game::GameState> known; catalogue.GetStateById(id, known)) return;
    catalogue.gameStates.emplace_back(
        engine::Assets::Define<game::GameState>(std::string(id), [id, permanent](game::GameState& flag) {
            flag.stateId = id;
            flag.isPermanent = permanent;
        }));
}

/// The kind of the mine's quest in both prisons' lists.
inline void AddQuestKind() {
    for (const char* level : {"dig", "dig2"}) {
        game::QuestDataAsset& list = content::QuestList(level);
        const auto isMine = [](const auto& kind) { return kind->questType == game::QuestType::Mine; };
        if (std::ranges::any_of(list.questTypes, isMine)) continue;
        auto& kind = engine::Assets::Define<game::QuestTypeDataAsset>("test_mine", [&](game::QuestTypeDataAsset& made) {
            made.questType = game::QuestType::Mine;
            made.id = made.remoteId = "mine";
            made.description = "Carts of ore";
            made.icon = list.questTypes.front()->icon;
        });
        list.questTypes.emplace_back(kind);
    }
}

inline void AddGround(content::Level& level) {
    constexpr Vector3 kSize{20, 1, 16};
    SceneObject& floor = level.scene.Add("Floor", {0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>().SetSize(kSize);
    floor.AddComponent<engine::NavSurface>();
    auto& spawns = level.scene.Add("PlayerSpawnPoint", kDoor).AddComponent<game::PlayerSpawnPointController>();
    spawns.levelUnlockedPoint = spawns.GetTransform();
}

inline void AddMiner(content::Level& level) {
    mine.player = content::AddPlayer(level, kDoor);
    content::AddItemHandler(mine.player->GetObject(), *mine.player->stacker, {std::string(kOre), std::string(kGem)},
                            1.5f);
    mine.reach = AddReach(*mine.player, 1.6f, kPlayerDamage, "player");
    content::AddLevelCameras(level, {content::plan::kYardView.Offset(), content::plan::kYardView.lens});
}

inline void AddRoom(content::Level& level) {
    AddFlag(kQuestFlag, false);
    AddFlag(kTutorialFlag, true);
    RegisterOre();
    content::AddLevelManager<game::ResourceContainerManager>(level.scene, "Rocks");

    const RockSpec rock{.health = 10, .items = {{std::string(kOre), 8}}, .spawnDuration = 4};
    mine.left = AddRock(level.scene.Add("LeftRock", {-3, 0, 3}), rock);
    mine.right = AddRock(level.scene.Add("RightRock", {3, 0, 3}), rock);
    mine.cart = AddCart(level.scene.Add("Cart", {5, 0, -4}), {.capacity = 4, .waitDuration = 1, .money = 5});

    SceneObject& quest = level.scene.Add("MineQuest");
    mine.quest = quest.AddComponent<game::MineQuestItem>();
    mine.quest->mineCart = mine.cart;
    mine.quest->gameStateInvoker = content::flags::AddInvoker(quest, kQuestFlag);
}

inline void AddTutorial(content::Level& level) {
    content::AddOnboarding(level, content::plan::kYardView.Offset(), content::plan::kYardView.lens);
    SceneObject& root = level.scene.Add("MineTutorial");
    auto& tutorial = root.AddComponent<game::LevelMineOnboardingHandler>();
    tutorial.invoker = content::flags::AddInvoker(root, kTutorialFlag);
    tutorial.eventId = "quest_mine";
    tutorial.stacker = mine.player->stacker;
    tutorial.resourceHitController = mine.reach;
    tutorial.blockShow = content::ArrowsTo("rocks", mine.left->GetTransform());
    tutorial.cartShow = content::ArrowsTo("cart", mine.cart->GetTransform());
    mine.tutorial = tutorial;
}

inline void Furnish(content::Level& level) {
    mine = {};
    content::AddDayCycle(level);
    AddGround(level);
    AddMiner(level);
    AddRoom(level);
    AddTutorial(level);
}

/// The booted game with the test mine, entered on a day whose quest is the mine's.
class QuestMineLevelTest : public TutorialTest {
protected:
    void Enter(int loads, bool tutorialDone) {
        AddQuestKind();
        content::RegisterLevel(game::SceneType::Mine, Furnish);
        BootFor([](content::Level& level) { content::AddDayCycle(level); });
        Persist().SetIsQuestMineOnboardingDone(tutorialDone);
        StartDay({{.id = "mine", .count = loads}});
        GoTo(game::SceneType::Mine);
    }

    /// Steers straight to a point by the stick, and lets go there.
    void WalkTo(Vector3 goal) {
        const auto way = [&] {
            const Vector3 offset = goal - mine.player->GetTransform().Position();
            // The camera looks along -Z, and the stick goes by the screen.
            return -engine::Vector2(offset.x, offset.z);
        };
        for (int frame = 0; frame < 900 && engine::Length(way()) > 0.2f; ++frame) {
            ASSERT_TRUE(HoldStick(engine::Normalized(way())));
            Step();
        }
        ReleaseStick();
        ASSERT_LT(engine::Length(way()), 0.5f);
    }
    /// Where a player stands to swing at a rock: on its near side.
    static Vector3 InFrontOf(const game::ResourceContainer& rock) {
        return rock.GetTransform().Position() + Vector3(0, 0, -1.4f);
    }

    /// Items in flight to the stack count.
    static int Carried() { return mine.player->stacker->ItemCount() + mine.player->stacker->InAirItemCount(); }
};

}  // namespace support::test_mine
