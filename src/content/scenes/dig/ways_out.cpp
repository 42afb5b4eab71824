/*
 * Builds the two ways out of the prison: a door with a lock to pick, and a pipe to crawl through.
 * For the door, one controller is given its flag listeners and invokers, a snap zone, and a sign
 * for each state; the helpers build the signs hidden and leave the controller a pack to toggle
 * each with. For the pipe, two trigger areas with different ids mark the inside and the finish,
 * and a transition handler is wired to the player's crawling handler. The player and the mining
 * camera must therefore exist before AddCrawlPipe runs.
 */
#include "content/scenes/dig/ways_out.h"

#include "content/art/ui_shapes.h"
#include "content/characters/player.h"
#include "content/flags.h"
#include "content/layers.h"
#include "content/scenes/dig.h"
#include "content/scenes/dig/placing.h"
#include "content/screens/bars.h"
#include "content/templates/effects.h"
#include "content/templates/zones.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "idle/zones/snap_zone.h"
#include "presentation/camera/mining_camera_controller.h"
#include "prison/escape/dig_level_transition_handler.h"
#include "prison/escape/escape_indicators.h"
#include "prison/escape/gravelock_controller.h"
#include "prison/player/crawling_handler.h"
#include "prison/player/player_brain.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;

// The key count, the picking bar and the alarm all hang here, so two of them shown at once would
// overlap.
constexpr Vector3 kSignPlace{0, 2.5f, 0.6f};

// Hides the object at once and returns a pack whose single entry names it in the first list and
// nothing in the second. The object stays hidden until the owner of the pack acts on it.
game::ToggleStarterPack Showing(SceneObject& object) {
    object.SetActive(false);
    game::ToggleStarterPack pack;
    pack.objectToggles = {{{object}, {}}};
    return pack;
}

void AddKeyCount(game::GravelockController& lock) {
    SceneObject& door = lock.GetObject();
    SceneObject& object = door.AddChild("KeyCount", kSignPlace);
    const auto plate =
        kit::Picture(AddSign(object, {190, 80}), "Plate", shapes::Pill(), palette::kInk.WithAlpha(0.75f)).Stretch();
    const auto row = kit::Row(plate, "Row", kit::kTight);
    kit::Icon(row, "key", 60);

    auto& indicator = door.AddComponent<game::GravelockIndicator>();
    indicator.valueText = kit::Text(row, "Count", "", kit::kHero);
    indicator.target = object.GetTransform();
    // Two empty children mark where the sign belongs in each state. The one for processing is 0.55
    // higher and 0.5 further back, which leaves the usual place to the picking bar.
    indicator.unprocessing = door.AddChild("Low", kSignPlace).GetTransform();
    indicator.processing = door.AddChild("High", kSignPlace + Vector3(0, 0.55f, -0.5f)).GetTransform();
    lock.gravelockIndicator = indicator;
    lock.keyIndicatorActivityPack = Showing(object);
}

void AddPickingBar(game::GravelockController& lock) {
    constexpr engine::Vector2 kSize{200, 40};
    SceneObject& object = lock.GetObject().AddChild("Picking", kSignPlace);
    lock.fillBarController = bars::Bar(AddSign(object, kSize), "Bar", palette::kYellow, kSize);
    // The sound hangs on the sign itself, so it repeats each half second only while the bar is
    // shown.
    effects::Every(object, 0.5f, {effects::Sound(object, "lockpick")});
    lock.progressActivityPack = Showing(object);
}

void AddAlarm(game::GravelockController& lock) {
    SceneObject& object = lock.GetObject().AddChild("Alarm", kSignPlace);
    effects::Pulse(AddBadge(AddSign(object, {84, 84}), "🚨", 84), 0.4f);
    // Tied to the sign being enabled, so the alarm sounds anew each time the sign appears.
    effects::OnEnable(object, {effects::Sound(object, "alarm")});
    lock.caughtActivityPack = Showing(object);
}

void AddDayHint(SceneObject& door) {
    SceneObject& object = door.AddChild("EscapeHint", {0, 0, 0.5f});
    auto& hint = object.AddComponent<game::EscapeDayIndicator>();
    hint.activityListener = flags::AddListener(object, {flags::Held("day")});

    // The collider goes with the pad, and reports to the body's object.
    object.AddComponent<engine::Rigidbody>().isKinematic = true;
    // The pad is a child, so that it can be hidden while the listener and the hint on the parent
    // stay active.
    SceneObject& pad = AddPoint(object, "Pad", {plan::kLockPicking.position}).GetObject();
    AddZonePad(pad, {.icon = "🌙"});
    AddTrigger(pad, engine::Bounds::Around(plan::kLockPicking.position + engine::kUp, {1.6f, 2, 1.6f}),
               layers::kPlayerTrigger);
    hint.activity = Showing(pad);
}

// Puts a trigger the size of the box at its centre. The id is what tells one stretch of the pipe
// from another.
void AddCrawlArea(SceneObject& pipe, std::string name, std::string id, const engine::Bounds& box) {
    SceneObject& object = AddPoint(pipe, std::move(name), {box.Center()}).GetObject();
    object.AddComponent<game::CrawlArea>().id = std::move(id);
    AddTrigger(object, box, layers::kPlayerTrigger);
}

}  // namespace

void AddEscapeDoor(DigLevel& dig) {
    SceneObject& door = dig.scene.Add("Escape", plan::kEscapeDoor);
    auto& lock = door.AddComponent<game::GravelockController>();
    // The door opens to the yard: from the mine its pad stays away, and so does the first key's show of it.
    lock.activityListener =
        flags::AddListener(door, {flags::Held("night"), flags::Absent("escape_failed"), flags::Absent("in_mine")});
    // Asks only for night, unlike the listener above, so the count of keys does not depend on a
    // failed escape or on being in the mine.
    lock.keyActivityListener = flags::AddListener(door, {flags::Held("night")});
    lock.lockpickingInvoker = flags::AddInvoker(door, "lock_picking");
    // This raises the flag that activityListener wants absent, so a failed attempt also withdraws
    // the offer to pick the lock.
    lock.escapeFailInvoker = flags::AddInvoker(door, "escape_failed");

    SceneObject& zone = AddPoint(door, "LockPicking", plan::kLockPicking).GetObject();
    lock.snapZone = AddSnapZone(zone, {.icon = "key"});
    // The zone starts hidden, like the signs, and the controller decides when it can be stepped
    // on.
    lock.zoneActivityPack = Showing(zone);

    AddKeyCount(lock);
    AddPickingBar(lock);
    AddAlarm(lock);
    AddDayHint(door);
}

void AddCrawlPipe(DigLevel& dig) {
    // From here on, "plan." means this value. The namespace can still be reached, because a name
    // before "::" is looked up among namespaces and types only.
    const plan::CrawlPipe plan = plan::Pipe();
    SceneObject& pipe = dig.scene.Add("CrawlPipe", plan.mouth);
    AddCrawlArea(pipe, "PipeInside", kCrawlAreaId, plan.crawlArea);
    // The crawling handler's own constant serves as the id here, so that the finish is the area it
    // looks for.
    AddCrawlArea(pipe, "PipeFinish", game::CrawlingHandler::TriggerId, plan.finish);

    auto& transition = pipe.AddComponent<game::DigLevelTransitionHandler>();
    transition.loadSceneType = game::SceneType::Dig2;
    transition.miningCameraController = dig.miningCamera;
    transition.gameStateInvoker = flags::AddInvoker(pipe, "dig_transition");
    // Taken from the player's own object, so the handler must have been added there already.
    transition.crawlingHandler = dig.player->GetComponent<game::CrawlingHandler>();
}

}  // namespace content
