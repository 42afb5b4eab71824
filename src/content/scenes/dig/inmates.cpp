/*
 * Puts an inmate in each room and sets up the fights with them. AddInmates ties every inmate to
 * his room's fight group and adds the switch that says when inmates may approach the player.
 * AddFights creates the manager, the ring around the fighters and the player's reactions to blows.
 * The rooms with their fight groups, the player and the fight camera must be there first.
 */
#include "content/scenes/dig/inmates.h"

#include <fmt/format.h>

#include "content/art/mesh_builder.h"
#include "content/art/particles.h"
#include "content/characters/inmate.h"
#include "content/flags.h"
#include "content/scenes/dig.h"
#include "content/templates/effects.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "idle/characters/npc_interaction_state_handler.h"
#include "presentation/camera/custom_camera_controller.h"
#include "prison/fights/fight_effects.h"
#include "prison/fights/fight_group.h"
#include "prison/fights/fight_manager.h"
#include "prison/npc/prisoner_brain.h"
#include "prison/player/player_brain.h"
#include "prison/rooms/prison_room.h"

namespace content {
namespace {

using engine::SceneObject;

// Lets an effect be hooked straight to an event: the effect is the target and this is the method
// called on it.
constexpr auto kPlay = &game::BaseAnimationEffect::PlayEffect;

/// A ring that springs up on the floor around the fighters.
void AddFightRig(engine::Scene& scene) {
    SceneObject& rig = scene.Add("FightRig");
    SceneObject& ring = rig.AddChild("Ring", {0, 0.04f, 0});
    MeshBuilder shape;
    shape.Torus(1.3f, 0.045f, palette::kRed, 28);
    auto& renderer = ring.AddComponent<engine::MeshRenderer>();
    renderer.mesh = shape.Build("FightRing");
    renderer.castShadows = false;

    // The ring and the shockwave are in one list on the listener, so they start as one effect.
    rig.AddComponent<game::FightEffectListener>().effects.effects = {
        effects::Pop(ring), effects::Particles(particles::Shockwave(rig.AddChild("Wave", {0, 0.1f, 0})))};
    rig.AddComponent<game::FightEffectInvoker>();
}

/// Makes the blows that the player takes felt.
void AddPlayerHurt(game::PlayerBrain& player) {
    player.onTakeDamage.AddAuthored(&effects::Punch(*player.characterModelParent, 0.12f, 0.2f), kPlay);
    player.onTakeDamage.AddAuthored(&player, [&player] {
        // The inmate's side of a blow is played from the player's damage event. It relies on there
        // being an opponent at that moment and on his being a PrisonerBrain, as a cast to a
        // reference throws on another type.
        auto& inmate = dynamic_cast<game::PrisonerBrain&>(*player.Opponent());
        inmate.OnDealDamage(inmate.Damage(), player.TakeHitPoint()->Position());
    });
    player.onDestroyed.AddAuthored(&effects::Sound(player, "fight_lose"), kPlay);
}

/// Inmates leave a player alone who is not simply walking about the yard.
void AddInteractionSwitch(engine::Scene& scene) {
    using flags::Absent;
    SceneObject& object = scene.Add("NpcInteraction");
    auto& handler = object.AddComponent<game::NpcInteractionStateHandler>();
    // Eight conditions stand together here: two flags must be held and six absent. A new activity
    // that inmates should not disturb needs its flag added to this list.
    handler.interactionEnableListener = flags::AddListener(
        object, {flags::Held("day"), flags::Held("dig_tutorial_done"), Absent("in_room"), Absent("mopping"),
                 Absent("steal_quest"), Absent("celebrating"), Absent("camera_show"), Absent("any_panel_open")});
}

}  // namespace

void AddInmates(DigLevel& dig) {
    for (const auto& room : dig.rooms) {
        SceneObject& root = dig.scene.Add(fmt::format("Inmate{}", room->roomId), room->Point()->Position());
        game::PrisonerBrain& inmate = AddInmate(root);
        // The link goes both ways: the inmate knows his group, and the group lists him as its one
        // prisoner.
        inmate.fightGroup = room->fightGroup;
        room->fightGroup->prisonerBrain = {inmate};
        room->hasFighter = true;
    }
    AddInteractionSwitch(dig.scene);
}

void AddFights(DigLevel& dig) {
    auto& manager = AddLevelManager<game::FightManager>(dig.scene, "FightManager");
    manager.playerFacingPrisonerInvoker = flags::AddInvoker(manager.GetObject(), "facing_inmate");
    manager.fightCameraController = dig.fightCamera;
    // The event carries nothing to fill in, so the setup function is empty.
    manager.popupEvent = engine::Assets::Define<game::VoidEvent>("CellWon", [](game::VoidEvent&) {});
    AddFightRig(dig.scene);
    AddPlayerHurt(*dig.player);
}

}  // namespace content
