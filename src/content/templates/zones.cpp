/*
 * Furnishes spots on the floor that react to a player standing on them. A zone component goes on
 * the object, a trigger box gives it something to step into, and the pictures lie on a flat canvas
 * just above the floor; wait and pay zones are then handed the images they have to fill or write
 * in. Feedback hangs on the zone's two events: what starts when it is ready is undone when the
 * player leaves.
 */
#include "content/templates/zones.h"

#include "content/art/ui_kit.h"
#include "content/art/ui_shapes.h"
#include "content/economy/economy.h"
#include "content/layers.h"
#include "content/templates/effects.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "foundation/events/event_listener.h"
#include "idle/economy/idle_inventory.h"
#include "idle/zones/drop_zone.h"
#include "idle/zones/snap_zone.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/levels/map_change_point.h"
#include "presentation/ui/popup.h"

namespace content {
namespace {

using namespace palette;
using engine::SceneObject;

/// The side of every floor picture, in canvas units.
constexpr float kSide = 200;
constexpr float kPayZoneSize = 2;

/// Answers a group on it that can be scaled.
kit::Node AddFloorCanvas(SceneObject& object, float size) {
    // The last argument is canvas units per world unit: a size of 2 gives 200 / 2 = 100, so the
    // pictures' measures hold whatever the zone's size.
    const auto canvas = kit::WorldCanvas(object, "Canvas", {kSide, kSide}, kSide / size);
    // Just off the floor, as pictures in the floor's own plane would flicker.
    canvas->GetTransform().SetLocalPosition({0, 0.05f, 0});
    canvas->GetTransform().SetEulerAngles({90, 180, 0});
    return kit::Group(canvas, "Pad");
}

kit::Widget<engine::Image> AddDisc(kit::Node pad) {
    const auto disc = kit::Picture(pad, "Disc", shapes::Circle(), kInk.WithAlpha(0.45f)).Stretch();
    kit::Picture(disc, "Rim", shapes::Ring()).Stretch();
    return disc;
}

void AddCorners(kit::Node pad) {
    constexpr float kLine = 11, kLength = 52;
    using namespace kit::align;
    // Each corner is an L of two bars, one lying and one standing, that overlap in an 11 by 11
    // square.
    for (const engine::Vector2& corner : {kTopLeft, kTopRight, kBottomLeft, kBottomRight}) {
        kit::Picture(pad, "Corner", shapes::Pill()).Size(kLength, kLine).At(corner);
        kit::Picture(pad, "Corner", nullptr).Size(kLine, kLength).At(corner);
    }
}

void GrowUnderfoot(game::Zone& zone, kit::Node pad) {
    auto& grow = effects::Grow(pad, 1.08f);
    zone.onZoneReady.AddAuthored(&grow, [&grow] { grow.PlayEffect(); });
    zone.onZoneExit.AddAuthored(&grow, [&grow] { grow.ResetEffect(); });
}

void ChinkWhilePaying(game::DropZone& zone) {
    auto& listener = zone.GetObject().AddComponent<game::ObjectEventListener>();
    listener.gameEvent = channels::CurrencyChange();
    listener.responseCallbacks.AddAuthored(&zone, [&zone] {
        // The channel tells of a change and not who made it, so the zone's own state decides; with
        // no money left it stays silent.
        if (!zone.IsReady() || game::IdleInventory::TotalMoney() == 0) return;
        game::SoundManager::Instance()->GenerateContinuousSound("money", 0.09f);
    });
}

}  // namespace

engine::Collider& AddZoneTrigger(game::Zone& zone, float size) {
    constexpr float kHeight = 2;
    // A body touches the trigger before its middle is inside.
    constexpr float kMargin = 0.4f;
    zone.GetObject().SetLayer(layers::kZone);
    auto& box = zone.GetObject().AddComponent<engine::BoxCollider>();
    // A size of 2 gives a box 1.6 across, 0.2 in from each edge, so the size has to be above 0.4.
    // The centre at half height puts its foot on the floor.
    box.SetSize({size - kMargin, kHeight, size - kMargin});
    box.SetCenter({0, kHeight / 2, 0});
    box.SetTrigger(true);
    return box;
}

kit::Node AddZonePad(SceneObject& object, const ZoneSpec& spec) {
    const kit::Node pad = AddFloorCanvas(object, spec.size);
    kit::Icon(AddDisc(pad), spec.icon, 112);
    return pad;
}

engine::Transform& FurnishWaitZone(game::WaitZone& zone, const ZoneSpec& spec) {
    zone.actionStartDuration = spec.duration;
    zone.initCam = false;
    zone.trigger = AddZoneTrigger(zone, spec.size);

    const kit::Node pad = AddFloorCanvas(zone.GetObject(), spec.size);
    const auto disc = AddDisc(pad);
    // The inset keeps the rim in view round the fill, which starts empty and is the zone's to
    // raise.
    const auto fill = kit::Picture(disc, "Fill", shapes::Circle(), spec.color).Stretch(kit::kGap);
    fill->fill = engine::Fill::Radial;
    fill->SetFillAmount(0);
    zone.zoneUI.availableImage = disc;
    zone.zoneUI.fillBarImage = fill;
    zone.zoneUI.iconImage = kit::Icon(disc, spec.icon, 112);
    return pad.Object().GetTransform();
}

void OpenWhileStandingOn(game::Zone& zone, game::Popup& popup) {
    zone.onZoneReady.AddAuthored(&popup, [&popup] { popup.Show(); });
    zone.onZoneExit.AddAuthored(&popup, [&popup] { popup.Hide(); });
}

game::SnapZone& AddSnapZone(SceneObject& object, const ZoneSpec& spec) {
    auto& zone = object.AddComponent<game::SnapZone>();
    AddZoneTrigger(zone, spec.size);
    // Left unturned at the origin, so it takes its place and facing from the object.
    zone.directionObject = object.AddChild("Direction");
    GrowUnderfoot(zone, AddZonePad(object, spec));
    return zone;
}

game::DropZone& AddPayZone(SceneObject& object, std::string_view icon) {
    auto& zone = object.AddComponent<game::DropZone>();
    // A quarter of a second, against the one second a plain ZoneSpec asks for, so paying starts
    // almost at once.
    zone.actionStartDuration = 0.25f;
    zone.trigger = AddZoneTrigger(zone, kPayZoneSize);
    game::ZoneUI& ui = zone.zoneUI;

    const kit::Node pad = AddFloorCanvas(object, kPayZoneSize);
    ui.availableImage = kit::Picture(pad, "Ground", shapes::Rounded(), kInk.WithAlpha(0.5f)).Stretch(kit::kTight);
    const auto fill = kit::Picture(pad, "Fill", shapes::Rounded(), kGreen).Stretch(kit::kSmall);
    fill->fill = engine::Fill::Vertical;
    fill->SetFillAmount(0);
    ui.fillBarImage = fill;
    AddCorners(pad);
    kit::Icon(pad, icon, 84).At(kit::align::kTop, {0, -kit::kGap});

    const auto price = kit::Row(pad, "Price", kit::kTight).At(kit::align::kBottom, {0, kit::kGap});
    ui.currencyContainer = price;
    ui.iconImage = kit::Icon(price, "money", 56);
    ui.costText = kit::Text(price, "Amount", "", kit::kHero);

    // Shares its place with the price, so only one of the two may show; the price is the one shown
    // at first.
    const auto reward = kit::Row(pad, "Reward", kit::kTight).At(kit::align::kBottom, {0, kit::kGap}).Hidden();
    ui.rewardContainer = reward;
    kit::Icon(reward, "ad", 56);
    ui.rewardText = kit::Text(reward, "Count", "", kit::kHero);

    GrowUnderfoot(zone, pad);
    ChinkWhilePaying(zone);
    return zone;
}

game::MapChangePoint& AddMapChangePoint(SceneObject& object, game::SceneType to, std::string_view icon,
                                        std::vector<game::QuestType> quests) {
    auto& point = object.AddComponent<game::MapChangePoint>();
    // The spec leaves the duration at its default of one second. The point keeps the pad's
    // transform as its background.
    point.backGround = FurnishWaitZone(point, {.icon = icon, .size = 2});
    point.sceneType = to;
    point.questTypes = std::move(quests);
    return point;
}

}  // namespace content
