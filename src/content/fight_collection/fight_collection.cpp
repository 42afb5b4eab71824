#include "content/fight_collection/fight_collection.h"

#include <fmt/format.h>

#include "content/art/particles.h"
#include "content/art/ui_kit.h"
#include "content/characters/appearances.h"
#include "content/flags.h"
#include "content/scenes/dig.h"
#include "content/scenes/scenes.h"
#include "content/screens/buttons.h"
#include "content/screens/hud.h"
#include "content/screens/panels.h"
#include "content/screens/regions.h"
#include "content/templates/effects.h"
#include "content/templates/onboarding.h"
#include "content/templates/zones.h"
#include "engine/engine.h"
#include "engine/math/math.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_follower.h"
#include "foundation/interaction/distance_reach_handler.h"
#include "foundation/states/remote_game_state_listener.h"
#include "foundation/states/state_listener_duo.h"
#include "foundation/timers/timer_element.h"
#include "idle/appearance/appearance_attribute_group.h"
#include "minigames/fighter_collection/fight_collection_handler.h"
#include "minigames/fighter_collection/fight_collection_manager.h"
#include "minigames/fighter_collection/fight_collection_npc.h"
#include "minigames/fighter_collection/fight_collection_reference_holder.h"
#include "minigames/fighter_collection/fight_collection_ui_handler.h"
#include "minigames/fighter_collection/fight_tutorial_button.h"
#include "minigames/fighter_collection/fighter_collection_point_invoker.h"
#include "minigames/fighter_collection/player_fight_state_handler.h"
#include "presentation/ui/fade_panel.h"
#include "prison/player/player_brain.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;
using flags::Held;

/// Three: one to kick, one to punch and one to be scared off.
constexpr int kFighterCount = 3;
/// On the open floor in front of the first cell, off the ways to the work rooms' doors and clear of the mop's stand.
constexpr Vector3 kCollectionPoint = plan::ZoneCenter(0) + Vector3(0.7f, 0, 0.7f);
/// The bends of each fighter's way from the point; the last is where he stands, and the leg before it heads for the
/// point, so that he arrives facing it.
constexpr Vector3 kBends[kFighterCount][3] = {
    {{-1.0f, 0, -3.6f}, {2.1f, 0, 0.3f}, {1.1f, 0, 0.3f}},
    {{-2.6f, 0, -3.2f}, {-2.1f, 0, 0.3f}, {-1.1f, 0, 0.3f}},
    {{0.3f, 0, -3.4f}, {0, 0, -2.6f}, {0, 0, -1.5f}},
};

game::TimerElement& AddTimer(SceneObject& object) {
    auto& timer = object.AddComponent<game::TimerElement>();
    timer.SetEnabled(false);
    return timer;
}

game::FightCollectionNpc& AddFighter(SceneObject& parent, int index) {
    SceneObject& object = parent.AddChild(fmt::format("Fighter{}", index + 1));
    auto& fighter = object.AddComponent<game::FightCollectionNpc>();
    SceneObject& model = object.AddChild("Model");
    model.SetActive(false);
    fighter.model = model.GetTransform();
    fighter.appearanceAttributeHandler = object.AddComponent<game::AppearanceAttributeHandler>();
    fighter.appearanceAttributeHandler->attributeGroups = {appearances::Inmates()};

    auto& follower = object.AddComponent<engine::SplineFollower>();
    follower.speed = 0;
    follower.Pause();
    follower.SetEnabled(false);
    fighter.splineController = follower;
    fighter.emoteTimer = AddTimer(object);
    fighter.activityEffects.effects = {effects::Activate(object, {model})};

    // Taunts and fear come from above the head.
    SceneObject& head = object.AddChild("Head", {0, 2.1f, 0});
    fighter.particles = {particles::Sparks(head.AddChild("Anger"), palette::kRed),
                         particles::Smoke(head.AddChild("Steam"), palette::kWhite)};
    fighter.afraidParticle = particles::Sweat(head.AddChild("Fear"));
    fighter.kickPoint = object.AddChild("KickPoint", {0, 0, 1.25f}, {0, 180, 0}).GetTransform();
    fighter.punchPoint = object.AddChild("PunchPoint", {0, 0, 0.85f}, {0, 180, 0}).GetTransform();
    return fighter;
}

game::FightCollectionHandler& AddGroup(SceneObject& root) {
    SceneObject& object = root.AddChild("Fighters");
    auto& handler = object.AddComponent<game::FightCollectionHandler>();
    handler.taskTimer = AddTimer(object);
    handler.fightingInvoker = flags::AddInvoker(object, "fight_collection_ready");
    // The HUD's reward that wins the fight: its claims are counted from 0 again at each level and day.
    handler.winListener = flags::AddListener(object.AddChild("FightEnder"), {flags::AtLeast("fight_ender_claims", 1)});

    // A ring on the yard's floor where the fighters wait for the player.
    SceneObject& shift = object.AddChild("ShiftPoint");
    handler.shiftPoint = shift.GetTransform();
    const kit::Node ring = AddZonePad(shift.AddChild("Ring"), {.icon = "glove", .size = 2.4f});
    handler.fightEffects.effects = {effects::Pop(ring)};

    for (int i = 0; i < kFighterCount; ++i) handler.npcCollection.emplace_back(AddFighter(object, i));
    return handler;
}

/// A pill below the quest card while the fighters are ready, whose glove flies to the guide button.
game::FightCollectionUIHandler& AddAlert(kit::Node screen, engine::Transform& guideButton) {
    // Where the countdown of a dig run goes, which is never on by day.
    const auto place = regions::Add(screen, "FightAlert", regions::kCountdown);
    auto& handler = place.Add<game::FightCollectionUIHandler>();
    handler.alertInvoker = flags::AddInvoker(place.Object(), "fight_alert");
    handler.earnRewardInvoker = flags::AddInvoker(place.Object(), "fight_earning");

    const auto panel = panels::FadePanel(place, "FightAlertPanel");
    handler.panel = *panel;
    const auto pill = kit::Pill(panel.body, "Pill").Size(312, 56).At(kit::align::kCenter);
    const auto row = kit::Row(pill, "Row", kit::kSmall).At(kit::align::kCenter);
    const auto from = kit::Icon(row, "glove", 44);
    kit::Text(row, "Text", "Fighters in the yard!", kit::kBody).Tint(palette::kYellow);
    handler.from = from.Object().GetTransform();
    handler.to = guideButton;
    handler.readyEffects.effects = {effects::Sound(place, "popup"), effects::Punch(pill)};

    // The glove slips out from under the pill, so that its flight never covers the words.
    const auto marker = kit::Icon(screen, "glove", 56).Hidden();
    marker.Object().GetTransform().SetSiblingIndex(place.Object().GetTransform().SiblingIndex());
    handler.target = marker.Object().GetTransform();
    handler.completeEffects.effects = {effects::Punch(guideButton.GetObject(), 0.25f)};
    return handler;
}

/// In the column on the right: shows the way while the fighters wait at the point.
engine::Transform& AddGuideButton(const Hud& hud) {
    const auto look = buttons::FeatureLook(hud.features, "FightButton", "glove", "Fight", palette::kRed).Hidden();
    SceneObject& holder = hud.screen.Object().AddChild("FightGuide");
    auto& guide = holder.AddComponent<game::FightTutorialButton>();
    guide.button = look.button;
    guide.activityListener = flags::AddListener(holder, {Held("fight_collection_ready")});
    guide.earningListener = flags::AddListener(holder, {Held("fight_earning")});
    guide.activityEffect = effects::Activate(holder, {look.Object()});
    guide.earnActivityEffect = effects::Grow(look.icon, 1.2f);
    return look.button->GetTransform();
}

}  // namespace

void AddFightCollection(engine::Scene& scene, const Hud& hud) {
    engine::Transform& guideButton = AddGuideButton(hud);
    game::FightCollectionUIHandler& alert = AddAlert(hud.screen, guideButton);

    SceneObject& root = AddLastingRoot(scene, "FightCollection");
    auto& manager = root.AddComponent<game::FightCollectionManager>();
    manager.taskTimer = AddTimer(root.AddChild("Countdown"));

    SceneObject& conditions = root.AddChild("Conditions");
    auto& duo = conditions.AddComponent<game::StateListenerDuo>();
    duo.remoteGameStateListener = conditions.AddComponent<game::RemoteGameStateListener>();
    // Nobody is called out of a cell the player is fighting in, nor while he is busted.
    duo.gameStateListener = flags::AddListener(conditions, {flags::Absent("caught"), flags::Absent("failed_panel")});
    manager.taskActivityListener = duo;
    manager.noFightListener = flags::AddListener(root.AddChild("NoFight"), {Held("fight_collection_closed")});

    manager.fightCollectionHandler = AddGroup(root);
    manager.uiHandler = alert;
}

void AddFightCollectionPoint(DigLevel& dig) {
    SceneObject& object = dig.scene.Add("FightCollectionPoint", kCollectionPoint);
    auto& references = object.AddComponent<game::FightCollectionReferenceHolder>();
    references.target = object.GetTransform();
    references.idleShowGroup = ArrowsTo("fight_collection", object.GetTransform());

    // Out of the laundry's door, across the corridor and into the yard, each to its own side of the point.
    const Vector3 door = plan::DoorwayTo(plan::WorkRoom::Laundry).door;
    for (int i = 0; i < kFighterCount; ++i) {
        SceneObject& way = dig.scene.Add(fmt::format("FightPath{}", i + 1));
        auto& path = way.AddComponent<engine::Spline>();
        path.AddPoint(door);
        path.AddPoint(door + Vector3(0, 0, 1.2f));
        for (const Vector3& bend : kBends[i]) path.AddPoint(kCollectionPoint + bend);
        auto& invoker = way.AddComponent<game::FighterCollectionPointInvoker>();
        invoker.id = i;
        invoker.spline = path;
        references.collections.emplace_back(invoker);
    }

    // The player's side sits on a child of its own, which goes when the event is off.
    SceneObject& fight = dig.player->GetObject().AddChild("FightCollection");
    auto& reach = fight.AddComponent<game::DistanceReachHandler>();
    reach.SetEnabled(false);
    auto& handler = fight.AddComponent<game::PlayerFightStateHandler>();
    handler.playerBrain = dig.player;
    handler.targetReach = reach;
    // The flag goes with the handler: were the event off, nothing is left to raise it.
    handler.fightSequenceInvoker = flags::AddInvoker(fight, "fight_sequence");
}

}  // namespace content
