/*
 * Gives the work rooms the setters that carry out their boosts, each bound to the room's building
 * manager or player. A setter is known by its reward id, and the literals here must equal those of
 * the offers in work_room_rewards.cpp. The laundry and the canteen share one glove setter builder,
 * while the dig gets only the mop. The machines must already stand below their manager, and the
 * player must have his hand anchors, because both are looked up once, during the call.
 */
#include "content/shop/work_room_boosts.h"

#include <string_view>

#include "content/art/mesh_builder.h"
#include "content/art/palette.h"
#include "content/economy/upgrades.h"
#include "content/scenes/canteen/canteen.h"
#include "content/scenes/dig.h"
#include "content/scenes/laundry/laundry.h"
#include "content/templates/effects.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/timers/timer_element.h"
#include "idle/buildings/building_manager.h"
#include "idle/buildings/converter.h"
#include "prison/player/player_brain.h"
#include "quests/canteen/customer_desk.h"
#include "shop/rewards/effects/work_room_setters.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;

/// The manager over a building, which is authored on a parent of the room's buildings.
engine::Ref<game::BuildingManager> ManagerOf(const game::Building& building) {
    // Climbs from the parent upwards, so the nearest manager wins and one on the building itself
    // is not seen. With none above, the result is an empty ref.
    for (engine::Ref<engine::Transform> at = building.GetTransform().Parent(); at; at = at->Parent()) {
        if (const auto manager = at->GetComponent<game::BuildingManager>()) return manager;
    }
    return {};
}

// Searches depth first: a child, then all below it, then the next child. The root's own name is
// not tested, and an empty ref means no match.
engine::Ref<engine::Transform> FindBelow(engine::Transform& root, std::string_view name) {
    for (engine::Transform* child : root.Children()) {
        if (child->GetObject().Name() == name) return *child;
        if (const auto found = FindBelow(*child, name)) return found;
    }
    return {};
}

// `waits` adds a timer on a child object. It is a runtime test, so even a setter that does not
// wait must have a timerElement to compile.
template <class Setter>
Setter& AddSetter(SceneObject& object, const char* id, bool waits) {
    auto& setter = object.AddComponent<Setter>();
    setter.idHolder = Id(id);
    if (waits) setter.timerElement = object.AddChild("MinimumTime").AddComponent<game::TimerElement>();
    return setter;
}

/// One thick rubber glove over a fist, in the hand anchor's space.
engine::MeshPtr WornGlove() {
    MeshBuilder m;
    m.RoundBox({0.17f, 0.2f, 0.19f}, palette::kYellow, 0.07f).At(0, 0.02f, 0);
    m.Cylinder(0.1f, 0.09f, palette::kYellow.Shaded(0.8f), 10, 0.02f).At(0, -0.11f, 0);
    m.Torus(0.1f, 0.025f, palette::kYellow.Shaded(0.7f), 10, 4).At(0, -0.06f, 0);
    return m.Build("WornGlove");
}

/// The big gloves on the player's hands, and his stacks, which carry more while they are worn.
void AddGloveSetter(SceneObject& root, game::PlayerBrain& player) {
    auto& setter = AddSetter<game::RewardGloveSetter>(root.AddChild("GloveBoost"), "gloves", true);
    // Both stacks are listed, so the gloves raise the load of trash as well as of goods.
    setter.stackers = {player.stacker, player.trashStacker};

    // The model switches a glove on each hand.
    SceneObject& model = player.GetObject().AddChild("BigGloves");
    effects::Objects worn;
    const engine::MeshPtr mesh = WornGlove();
    for (const std::string_view hand : {"LeftHandAnchor", "RightHandAnchor"}) {
        const auto anchor = FindBelow(player.GetTransform(), hand);
        // A hand without its anchor just gets no glove; the stacks are still boosted.
        if (!anchor) continue;
        SceneObject& glove = anchor->GetObject().AddChild("BigGlove");
        glove.GetTransform().SetLocalScale(Vector3(1.5f));
        glove.AddComponent<engine::MeshRenderer>().mesh = mesh;
        glove.SetActive(false);
        worn.push_back(glove);
    }
    // The gloves must hang on the hands to follow them, so they cannot be children of `model`. It
    // is an empty switch instead: turning it on turns on the gloves collected in `worn`.
    effects::WhileActive(model, {effects::Activate(model, std::move(worn))});
    model.SetActive(false);
    setter.model = model;
}

}  // namespace

// Needs at least one washer, since the manager is found by climbing from the first.
void AddLaundryBoosts(LaundryLevel& laundry) {
    SceneObject& root = laundry.scene.Add("Boosts");
    auto& speed = AddSetter<game::MachineSpeedValueSetter>(root.AddChild("MachineSpeedBoost"), "machine_speed", true);
    speed.buildingManager = ManagerOf(*laundry.washers.front());
    AddGloveSetter(root, *laundry.references.playerBrain);
}

// Needs at least one desk, for the same climb. The tables have no minimum time, unlike the gloves.
void AddCanteenBoosts(CanteenLevel& canteen) {
    SceneObject& root = canteen.scene.Add("Boosts");
    auto& tables = AddSetter<game::CleanTableValueSetter>(root.AddChild("CleanTableBoost"), "clean_table", false);
    tables.buildingManager = ManagerOf(*canteen.desks.front());
    AddGloveSetter(root, *canteen.references.playerBrain);
}

void AddMopBoost(DigLevel& dig) {
    auto& radius = AddSetter<game::CleanRadiusValueSetter>(dig.scene.Add("MopBoost"), "clean_radius", false);
    radius.playerBrain = dig.player;
}

}  // namespace content
