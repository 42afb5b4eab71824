#pragma once

#include <string_view>
#include <vector>

#include "content/art/palette.h"
#include "content/art/ui_widget.h"
#include "engine/world/scene_object.h"
#include "idle/zones/wait_zone.h"

namespace game {
class DropZone;
class MapChangePoint;
class Popup;
class SnapZone;
enum class QuestType;
enum class SceneType;
}  // namespace game

// Spots on the floor that the player stands on. Each function furnishes an object that is still being built, around its
// origin. The pictures read the right way up for the level's camera, however the object is turned.
//
//     auto& spot = AddWaitZone(room.AddChild("Bell", {2, 0, 4}), {.icon = "food"});
//     spot.onZoneReady.AddAuthored(&kitchen, &Kitchen::Serve);
namespace content {

struct ZoneSpec {
    std::string_view icon;
    /// Seconds of standing still.
    float duration = 1;
    /// Across.
    float size = 1.7f;
    engine::Color color = palette::kGreen;
};

/// A trigger that the player can use, with nothing to see.
engine::Collider& AddZoneTrigger(game::Zone& zone, float size);

/// The picture alone: an icon on a disc. The duration and the colour are not used.
kit::Node AddZonePad(engine::SceneObject& object, const ZoneSpec& spec);

/// Answers the disc that all its pictures lie on.
engine::Transform& FurnishWaitZone(game::WaitZone& zone, const ZoneSpec& spec);

/// A disc that fills clockwise.
template <class Kind = game::WaitZone>
Kind& AddWaitZone(engine::SceneObject& object, const ZoneSpec& spec) {
    Kind& zone = object.AddComponent<Kind>();
    FurnishWaitZone(zone, spec);
    return zone;
}

/// The popup shows when the zone has filled, and goes when the player leaves it.
void OpenWhileStandingOn(game::Zone& zone, game::Popup& popup);

/// Puts the player on the origin, facing as the object does. The duration is not used.
game::SnapZone& AddSnapZone(engine::SceneObject& object, const ZoneSpec& spec);

/// A square with what is on sale and its price, which fills as it is paid. It needs an object to itself.
game::DropZone& AddPayZone(engine::SceneObject& object, std::string_view icon);

/// The way to a level, offered while one of the quests is on. For the way out of a work room, set `isQuestArea`.
game::MapChangePoint& AddMapChangePoint(engine::SceneObject& object, game::SceneType to, std::string_view icon,
                                        std::vector<game::QuestType> quests);

}  // namespace content
