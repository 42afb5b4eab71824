/*
 * Fits out the rooms that share the hall with a still camera, supply stands against the right
 * wall, and the slots, door and desk of a customer queue. AddSupplyStands turns each SupplyStand
 * into scene objects through AddStand and records its storage in the level. AddWaitingDesk takes
 * paths that already exist, such as those AddWaitingPath returns, so the queues are built before
 * their desk.
 */
#include "content/scenes/stand_hall.h"

#include <fmt/format.h>

#include "content/art/ui_kit.h"
#include "content/economy/currencies.h"
#include "content/scenes/dig/cameras.h"
#include "content/scenes/stand_hall_plan.h"
#include "content/templates/carrying.h"
#include "content/templates/storages.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/timers/timer_element.h"
#include "quests/customers/customer_path.h"
#include "quests/customers/customer_path_handler.h"
#include "quests/customers/customer_slot.h"

namespace content {
namespace {

using namespace stand_hall_plan;
using engine::SceneObject;

/// From where one stands to the counter against the wall.
constexpr float kReach = 1.35f;

// The yaw of -90 points the object's own +Z at the right wall, so the parts below are placed as
// the user sees them, with +Z ahead. Under a root at the origin, a stand at x -4.55 has its
// counter at -4.55 - 1.35 = -5.9, short of the hall's edge at -6.3.
game::OutputStorage& AddStand(SceneObject& root, const SupplyStand& stand, Vector3 at, const std::string& id) {
    // Its user faces the wall, and the counter faces its user.
    SceneObject& object = root.AddChild(stand.name, at, {0, -90, 0});
    // A larger inset brings the pile back towards the user: 0.3 puts it 1.05 ahead of him.
    auto& source = AddInfiniteSource(object, {.currencies = {stand.currency},
                                              .capacity = 1,
                                              .id = id,
                                              .pileAt = {0, stand.pileHeight, kReach - stand.pileInset},
                                              .hasStand = false,
                                              .hasLabel = false,
                                              .zoneSize = {1.4f, 1.0f}});
    SceneObject& sign = AddBillboard(object, "Sign", {0, stand.signHeight, kReach});
    const auto icon = kit::Icon(kit::WorldCanvas(sign, "Canvas", {0, 0}, 110), "money", 56).At(kit::align::kCenter);
    icon->SetSprite(currencies::Get(stand.currency).icon);
    SceneObject& counter = object.AddChild("Counter", {0, 0, kReach}, {0, 180, 0});
    counter.AddComponent<engine::MeshRenderer>().mesh = stand.counter();
    auto& block = counter.AddComponent<engine::BoxCollider>();
    block.SetSize(stand.size);
    // The box is raised by half its height so that it stands on the floor instead of sinking into
    // it.
    block.SetCenter({0, stand.size.y / 2, 0});
    return source;
}

}  // namespace

void AddStandHallCamera(Level& level) {
    AddLevelCameras(level, SpecOf(kView));
    // AddLevelCameras has to come first, since followerCamInGame is dereferenced here.
    engine::VirtualCamera& camera = *level.references.followerCamInGame;
    camera.follow = camera.lookAt = level.scene.Add("CameraFocus", kViewCentre).GetTransform();
}

void AddSupplyStands(StandHallLevel& level, SceneObject& root, std::span<const SupplyStand> stands,
                     const std::string& id) {
    // Stands and places pair up by index, and at() throws for a fourth stand, as kSources holds
    // three. The sources are appended, so the list has to start empty to match the order of
    // kSources.
    for (size_t i = 0; i < stands.size(); ++i)
        level.sources.emplace_back(AddStand(root, stands[i], kSources.at(i), id));
}

engine::Ref<game::TimerElement> AddDisabledTimer(SceneObject& object, std::string name) {
    auto& timer = object.AddChild(std::move(name)).AddComponent<game::TimerElement>();
    timer.SetEnabled(false);
    return timer;
}

game::CustomerPath& AddWaitingPath(SceneObject& object, engine::Template& waiting, Vector3 spawn, float spawnYaw,
                                   const game::CustomerPathAction& action, const std::vector<Vector3>& places,
                                   std::string_view placeName, float placeYaw) {
    auto& path = object.AddComponent<game::CustomerPath>();
    path.brainTemplate = waiting;
    path.spawnPoint = object.AddChild("Door", spawn, {0, spawnYaw, 0}).GetTransform();
    path.timerElement = AddDisabledTimer(object, "SpawnTimer");
    path.customerPathAction = action;
    // Names count from 1, while the slots keep the order of the places.
    for (size_t i = 0; i < places.size(); ++i) {
        SceneObject& place = object.AddChild(fmt::format("{}{}", placeName, i + 1), places[i], {0, placeYaw, 0});
        path.slots.emplace_back(place.AddComponent<game::CustomerSlot>());
    }
    return path;
}

game::CustomerPathHandler& AddWaitingDesk(SceneObject& desk, game::CustomerPath& line, game::CustomerPath& ahead) {
    auto& sorted = desk.AddComponent<game::SortedPathDequeueHandler>();
    auto& paths = desk.AddComponent<game::CustomerPathHandler>();
    paths.pathDequeueHandler = sorted;
    // The line that goes first is set apart here and is not in paths, which holds the ordinary
    // line alone.
    paths.priorityPath = ahead;
    paths.paths = {line};
    return paths;
}

}  // namespace content
