/*
 * Assembles the player in a level: brain and body, model, tools, flags, stacks, foot dust and
 * celebration. AddPlayer sets the order, and the helpers fill in the brain's fields, with later
 * steps reading what earlier ones stored. Flags tie him to the rest of the game: the brain has
 * invokers to raise some, and listens to others to learn whether he may move. At the end he is
 * entered in the level's references, where other content can find him.
 */
#include "content/characters/player.h"

#include "content/art/character/character_controller.h"
#include "content/art/character/clips.h"
#include "content/art/particles.h"
#include "content/art/ui_kit.h"
#include "content/characters/body.h"
#include "content/characters/mine_tools.h"
#include "content/characters/skins.h"
#include "content/economy/currencies.h"
#include "content/economy/upgrades.h"
#include "content/flags.h"
#include "content/templates/carrying.h"
#include "content/templates/effects.h"
#include "content/templates/feedback.h"
#include "digging/mining/player_boost_handler.h"
#include "digging/mining/player_tool_handler.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "idle/characters/character_animator.h"
#include "idle/stacks/idle_stack.h"
#include "presentation/animation/animation_event_controller.h"
#include "prison/characters/input_activity_setter.h"
#include "prison/characters/movement_particle_controller.h"
#include "prison/characters/navmesh_agent_offset_setter.h"
#include "prison/player/player_celebrate_handler.h"

namespace content {
namespace {

using engine::SceneObject;
using flags::Absent;
using flags::Held;
using game::PlayerBrain;

// More than twice the base speed of an inmate, 2.2, or a guard, 2.0.
constexpr float kWalkSpeed = 5;
/// Whatever else blocks the player's movement is one of the brain's own blockers. The end of a night holds him too,
/// from the moment the time runs out in the mine until the new day. A training station holds him until it is finished
/// or he takes its way off, which puts him back on its pad.
constexpr std::string_view kMovementBlockers[] = {
    "facing_inmate", "room_action", "caught",      "failed_panel", "night_over",      "escape_failed",
    "dice_rolling",  "blast",       "celebrating", "mop_lock",     "show_input_lock", "training_station_in_use",
};

// The invokers raise flags and the listeners watch them, all on a child object of their own. Some
// flags work both ways: "blast", "dice_rolling" and "mop_lock" have their invokers here and also
// stand among the movement blockers.
void AddFlags(PlayerBrain& brain) {
    SceneObject& object = brain.GetObject().AddChild("Flags");
    brain.mineInvoker = flags::AddInvoker(object, "in_mine");
    brain.roomInvoker = flags::AddInvoker(object, "in_room");
    brain.outsideInvoker = flags::AddInvoker(object, "outside");
    brain.blastInvoker = flags::AddInvoker(object, "blast");
    brain.diceRollingInvoker = flags::AddInvoker(object, "dice_rolling");
    brain.playerToggleInvoker = flags::AddInvoker(object, "fighter_on");
    brain.mopLockInvoker = flags::AddInvoker(object, "mop_lock");
    // The light of a guard's sight shows under the same two flags, so a change to one condition
    // calls for the same change to the other.
    brain.canDropMoneyListener = flags::AddListener(object, {Held("night"), Held("outside")});

    std::vector<game::GameStateData> free;
    // Each blocker becomes a demand that its flag be absent, so a single raised flag is enough to
    // stop him. With "caught" raised, the state of the other eleven makes no difference.
    for (const std::string_view id : kMovementBlockers) free.push_back(Absent(id));
    brain.movementActiveListener = flags::AddListener(object, free);

    // A shorter list than the one for movement. These two flags also cut off the input, while one
    // such as "blast" stops the movement alone.
    auto& stickListener = flags::AddListener(object, {Absent("facing_inmate"), Absent("failed_panel")});
    object.AddComponent<game::InputActivitySetter>().inputActivityListener = stickListener;
}

// Builds two stacks from one spec that is changed in between. What is not overwritten, such as the
// stats, the animator and isPlayers, carries over to the second. The animator is read from the
// brain, so the model has to be in place first.
void AddCarrying(PlayerBrain& brain) {
    using namespace currencies;
    StackSpec spec{.currencies = {kDirtyClothes, kCleanClothes, kIronedClothes, kSoup, kHotDog, kApple, kSandwich,
                                  kPills, kBandage, kWater, kPotion, kOre, kDumbbell, kGloves,
                                  // What rewards bring.
                                  kDynamite, kGoldFood},
                   .stats = brain.characterPersistDataHelper,
                   .animator = brain.characterAnimator};
    spec.isPlayers = true;
    brain.stacker = AddStack(brain.GetObject(), spec);
    AddGoldenItemChecker(*brain.stacker, {kGoldFood});
    // What is left on the tables, which the hands carry only when they hold nothing else.
    spec.name = "TrashStack";
    spec.currencies = {kDirtyPlate};
    brain.trashStacker = AddStack(brain.GetObject(), spec);

    AddMoneyMagnet(brain.GetObject());
}

void AddFootDust(PlayerBrain& brain, const CharacterModel& model) {
    // The dust goes by the steps that the clip events report, so the reporting is switched on
    // here.
    model.events.invokeStep = true;
    auto& dust = brain.GetObject().AddComponent<game::PlayerMovementParticleController>();
    dust.eventController = model.events;
    dust.mainTarget = brain.GetTransform();
    dust.offset = 0.05f;
    dust.leftFootPair = {"foot_dust", model.events.leftFoot};
    dust.rightFootPair = {"foot_dust", model.events.rightFoot};
}

// The anchor is an object of the level and not a child of the player, so it does not follow him by
// itself; the handler gets its transform as congratsTarget. Raising "celebrating" also holds him
// still, as it is one of the movement blockers.
void AddCelebration(Level& level, PlayerBrain& brain, const CharacterModel& model) {
    SceneObject& anchor = level.scene.Add("Congratulations");
    auto& celebration = brain.GetObject().AddComponent<game::PlayerCelebrateHandler>();
    celebration.brain = brain;
    celebration.eventController = model.events;
    celebration.celebrateInvoker = flags::AddInvoker(anchor, "celebrating");
    celebration.congratsTarget = anchor.GetTransform();
    celebration.congratsEffect.effects = {
        effects::Particles(particles::Confetti(anchor.AddChild("Confetti", {0, kCharacterHeight, 0}))),
        effects::Particles(particles::LevelUp(anchor.AddChild("Sparkles"))), effects::Sound(anchor, "level_up")};
    for (const std::string_view name : kCelebrations) celebration.clips.push_back(CharacterClip(name));
}

}  // namespace

PlayerBrain& AddPlayer(Level& level, engine::Vector3 position, float yaw) {
    SceneObject& root = level.scene.Add("Player", position);
    root.GetTransform().SetEulerAngles({0, yaw, 0});
    root.SetTag("IdlePlayer");

    auto& brain = root.AddComponent<PlayerBrain>();
    AddCharacterBody(brain, game::CharacterType::Player, kWalkSpeed, upgrades::kPlayer);
    brain.movementType = game::MovementType::NavmeshAgent;
    // Inverting the mask leaves open every area except kNoPlayerArea.
    brain.agent->areaMask = ~engine::Navigation::AreaMask(kNoPlayerArea);
    // Fetched and not added, so the capsule must already be on the root. AddToolHandler reads this
    // field further down.
    brain.capsuleCollider = root.GetComponent<engine::CapsuleCollider>();
    brain.playerCanvas = kit::WorldCanvas(root.AddChild("Overhead", {0, 2, 0}), "Canvas", {0, 0})->GetTransform();
    root.AddComponent<game::NavmeshAgentOffsetSetter>().agent = brain.agent;

    // The steps below need the model: the skins and tools use its rig, and the dust and the
    // celebration use its events.
    const CharacterModel model = AddFixedModel(brain, PlayerLook());
    skins::AddPlayerSkins(model.rig);
    brain.toolHandler = model.events.playerToolHandler = mine_tools::AddToolHandler(brain, model);
    brain.playerBoostHandler = root.AddComponent<game::PlayerBoostHandler>();
    // One object fills both fields, since the player's brain also serves as the character.
    brain.playerBoostHandler->brain = brain;
    brain.playerBoostHandler->character = brain;

    AddFlags(brain);
    AddCarrying(brain);
    AddFootDust(brain, model);
    AddCelebration(level, brain, model);

    level.references.playerBrain = brain;
    level.references.playerAgent = brain.agent;
    level.references.playerTransform = root.GetTransform();
    // A child of the root, so it moves with the player yet has a transform of its own.
    level.references.playerFollower = root.AddChild("PlayerPoint").GetTransform();
    return brain;
}

}  // namespace content
