/*
 * Assembles what rewards have in common, in two independent halves. AddBase() hangs timers,
 * listeners and flag invokers on children of the item's object and returns the refs through which
 * the item reaches them. AddBody() builds the half that is seen and returns pointers into it.
 * Neither knows of the other: the caller joins them by copying the body's refs and display into
 * the item. The shorter overloads only fill in the struct and pass it on.
 */
#include "content/shop/reward_parts.h"

#include "content/art/particles.h"
#include "content/economy/upgrades.h"
#include "content/flags.h"
#include "content/templates/zones.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/states/remote_game_state_listener.h"
#include "foundation/timers/timer_element.h"
#include "shop/rewards/base_reward_item.h"
#include "shop/rewards/reward_refs.h"
#include "shop/rewards/world/reward_effect_helper.h"
#include "shop/rewards/world/reward_item_world.h"
#include "shop/rewards/world/scale_display.h"

namespace content {

using engine::SceneObject;
using engine::Vector3;

// `base` is taken by value because its condition lists are added to and then moved from. With
// `works` false and no `workingFlag`, the item gets neither the extra condition nor a state
// invoker, and refs.stateInvoker keeps its default.
game::RewardBaseRefs& AddBase(SceneObject& object, game::BaseRewardItem& item, RewardBase base) {
    item.idHolder = Id(base.id);
    item.eventId = base.id;
    auto& refs = object.AddComponent<game::RewardBaseRefs>();
    item.baseRefs = refs;
    refs.showTimer = object.AddChild("ShowTimer").AddComponent<game::TimerElement>();
    refs.hideTimer = object.AddChild("HideTimer").AddComponent<game::TimerElement>();
    refs.hideIntervalTimer = object.AddChild("HopTimer").AddComponent<game::TimerElement>();
    refs.listener = object.AddChild("RemoteConditions").AddComponent<game::RemoteGameStateListener>();
    std::string working = base.workingFlag;
    // A flag given by name wins over the derived one. The id "dyson" with `works` set and no name
    // gives "dyson_working".
    if (working.empty() && base.works) working = base.id + "_working";
    // This goes into the list that must hold in full, and before that list is moved into the
    // listener below. Otherwise the reward could be offered again while its effect still works.
    if (!working.empty()) base.conditions.push_back(flags::Absent(working));
    refs.baseListener =
        flags::AddListener(object.AddChild("Conditions"), std::move(base.conditions), std::move(base.anyConditions));
    if (!working.empty()) refs.stateInvoker = flags::AddInvoker(object.AddChild("WorkingFlag"), working);
    refs.showInvoker = flags::AddInvoker(object.AddChild("ShownFlag"), base.id + "_shown");
    if (!base.countsClaims) return refs;
    game::RewardItemActionInvokePair claims;
    claims.actionType = game::RewardItemAction::Claimed;
    claims.invoker = flags::AddInvoker(object.AddChild("ClaimsFlag"), base.id + "_claims");
    refs.rewardItemActionInvoker.pairs.push_back(claims);
    return refs;
}

game::RewardBaseRefs& AddBase(SceneObject& object, game::BaseRewardItem& item, const char* id, const char* level,
                              bool countsClaims) {
    return AddBase(object, item, {.id = id, .conditions = {flags::Held(level)}, .countsClaims = countsClaims});
}

// Nests the parts so that only the model sways: it hangs under Bob and Sway, below the stand if
// there is one, while the zone, burst and twinkle hang straight from `shown`.
Body AddBody(SceneObject& item, const RewardBody& look) {
    SceneObject& body = item.AddChild(look.name + "Body");
    auto& refs = body.AddComponent<game::RewardWorldRefs>();
    auto& display = body.AddComponent<game::ScaleDisplay>();
    SceneObject& shown = body.AddChild("Shown", {0, look.sink, 0});
    display.panel = shown;
    display.showDuration = 0.4f;
    refs.waitZone = AddWaitZone(shown.AddChild(look.name + "Zone"),
                                {.icon = look.zoneIcon, .duration = 0.6f, .size = look.zoneSize});

    SceneObject& stand = look.stand.empty() ? shown : shown.AddChild(look.stand);
    SceneObject& bob = stand.AddChild("Bob");
    auto& idle = bob.AddComponent<game::ShowItemEffectHelper>();
    idle.targetTransform = bob.AddChild("Sway").GetTransform();
    // With the default angle of 14 the model turns from -14 to 14, 28 degrees in all.
    idle.startFrom = {0, -look.sway.angle, 0};
    idle.rotateTo = {0, look.sway.angle, 0};
    idle.moveAmount = {0, look.sway.lift, 0};
    idle.moveDuration = look.sway.liftDuration;
    idle.rotateDuration = look.sway.turnDuration;
    refs.openingEffects.showItemEffectHelpers.push_back(idle);
    SceneObject& sway = idle.targetTransform->GetObject();
    SceneObject* model = nullptr;
    if (look.model) {
        look.model(sway);
    } else {
        // Height and scale go on a child, since the sway's own transform is the one that the
        // helper moves.
        model = &sway.AddChild("Model", {0, look.modelHeight, 0});
        model->GetTransform().SetLocalScale(Vector3(look.scale));
        model->AddComponent<engine::MeshRenderer>().mesh = look.mesh;
    }

    SceneObject& burst = shown.AddChild("Burst", {0, look.burstHeight, 0});
    refs.openingEffects.particles.push_back(look.burst ? look.burst(burst) : particles::Confetti(burst));
    SceneObject& twinkle = shown.AddChild("Twinkle", {0, look.glowHeight, 0});
    refs.openingEffects.particles.push_back(particles::Twinkle(twinkle, look.glow));
    return {&refs, &display, &shown, &stand, model};
}

Body AddBody(SceneObject& item, const std::string& name, const char* zoneIcon, engine::MeshPtr mesh, float scale,
             engine::Color glow) {
    return AddBody(item, {.name = name, .zoneIcon = zoneIcon, .mesh = std::move(mesh), .scale = scale, .glow = glow});
}

}  // namespace content
