/*
 * Defines the four gang members and builds what a level needs to have them along: the star marker,
 * the points where two followers walk, and the worker slots of a room. AddGangWorkers calls
 * AddGangReferences itself, so a room that uses the former must not call the latter too, or the
 * player would get a second set of follower objects. The level's player must be in place before
 * either is called.
 */
#include "content/templates/gang.h"

#include "content/art/character/look.h"
#include "content/art/icons.h"
#include "content/art/ui_kit.h"
#include "content/characters/appearances.h"
#include "content/layers.h"
#include "content/scenes/level.h"
#include "engine/engine.h"
#include "idle/appearance/appearance_attribute_group.h"
#include "presentation/camera/face_target.h"
#include "prison/gang/gang_indicators.h"
#include "prison/gang/gang_references.h"
#include "quests/gang_workers/gang_worker_spawner.h"
#include "quests/gang_workers/worker_world_data.h"

namespace content {
namespace {

using namespace palette;

constexpr float kStarHeight = 2.3f;
/// Followers keep this far from the cells, which leaves them the corridor.
constexpr float kCellClearance = 1;

game::GangCharacterData& Member(int id, const std::string& name, std::string_view emblem, const Look& look) {
    // The lambda refers to the arguments of this call, so it has to run before Member returns.
    return engine::Assets::Define<game::GangCharacterData>(name, [&](game::GangCharacterData& member) {
        member.id = id;
        member.buttonDescription = name;
        // The id also names the appearance, "gang_1" for member 1, so it must be unique among the
        // members.
        member.appearanceAttributeGroup = appearances::Fixed(fmt::format("gang_{}", id), look);
        // One picture serves both states, so the emblem itself does not tell them apart.
        member.spriteEnabled = member.spriteDisabled = icons::Get(emblem);
    });
}

/// `side` is -1 for the player's left and 1 for his right.
game::GangReference& AddReference(engine::SceneObject& player, std::string name, float side) {
    engine::SceneObject& object = player.AddChild(std::move(name));
    auto& points = object.AddComponent<game::GangMovePoints>();
    points.layerMask = engine::LayerMask::Of({layers::kRoom});
    points.sphereCastRadius = kCellClearance;
    // Written for the right side as x and z, and mirrored by `side`: the first becomes (-0.8, 0,
    // -1.1) on the left. As children of the player the points move and turn with him. The first
    // two lie behind him, the third beside him and the last ahead.
    for (const engine::Vector2& place : {engine::Vector2(0.8f, -1.1f), {0.45f, -2.1f}, {1.4f, 0}, {0.9f, 1.6f}}) {
        points.transforms.emplace_back(object.AddChild("Point", {side * place.x, 0, place.y}).GetTransform());
    }

    auto& reference = object.AddComponent<game::GangReference>();
    reference.points = points;
    return reference;
}

}  // namespace

// The ids run from 1 in the order of the list, so a new member goes at the end with the next
// number. Fields that a look leaves out keep the defaults of Look, and those given must follow the
// order in which Look declares them, or the code does not compile.
game::GangMembers GangMembers() {
    // Each wears the colour of the banner in his cell.
    return {
        Member(1, "Spike", "🦂",
               {.physique = Physique::Slim,
                .outfit = Outfit::Vest,
                .top = kRed,
                .hair = Hair::Mohawk,
                .hairColor = kRed,
                .runs = true}),
        Member(2, "Mumbles", "🐻",
               {.physique = Physique::Stout,
                .skin = kSkinTones[3],
                .hat = Hat::Beanie,
                .hatColor = kPurple,
                .whiskers = Whiskers::Beard,
                .runs = true}),
        Member(3, "Patch", "🐍",
               {.skin = kSkinTones[0],
                .hair = Hair::Long,
                .hat = Hat::Cap,
                .hatColor = kLeaf,
                .eyewear = Eyewear::Patch,
                .runs = true}),
        Member(4, "Tank", "🦍",
               {.physique = Physique::Brawny,
                .skin = kSkinTones[4],
                .outfit = Outfit::Vest,
                .top = kNavy,
                .whiskers = Whiskers::Goatee,
                .eyewear = Eyewear::Shades,
                .runs = true}),
    };
}

game::GangIndicatorController& AddGangMarker(engine::SceneObject& person) {
    engine::SceneObject& object = person.AddChild("GangMarker", {0, kStarHeight, 0});
    // Only the canvas is hidden. The controller goes on the outer object, which stays active while
    // the star comes and goes.
    const auto canvas = kit::WorldCanvas(object, "Star", {56, 56}).Hidden();
    kit::Icon(canvas, "star", 56);
    canvas.Add<game::FaceTarget>();
    canvas.Add<game::GangIndicator>().activeOnMemberActive = true;
    return object.AddComponent<game::GangIndicatorController>();
}

game::GangLevelReferenceManager& AddGangReferences(Level& level) {
    // The followers' points hang on the player, so `playerTransform` must already be set.
    engine::SceneObject& player = level.references.playerTransform->GetObject();
    auto& manager = AddLevelManager<game::GangLevelReferenceManager>(level.scene, "GangReferences");
    // Left comes first and right second.
    manager.refs = {AddReference(player, "LeftFollower", -1), AddReference(player, "RightFollower", 1)};
    return manager;
}

game::GangWorkerSpawner& AddGangWorkers(Level& level, engine::Template& worker,
                                        const std::vector<GangSlotPlace>& slots) {
    AddGangReferences(level);
    engine::SceneObject& root = level.scene.Add("Gang");
    auto& spawner = root.AddComponent<game::GangWorkerSpawner>();
    spawner.workerTemplate = worker;
    // The order of `slots` is kept in the spawner's list, and the first slot is the one the first
    // chosen member takes. Names count from 1, so index 0 gives "GangSlot1" and "GangIdle1". With
    // no slots the spawner is still made, with an empty list.
    for (size_t i = 0; i < slots.size(); ++i) {
        const GangSlotPlace& place = slots[i];
        const std::string number = std::to_string(i + 1);
        auto& slot = root.AddChild("GangSlot" + number, place.spawn, {0, place.spawnYaw, 0})
                         .AddComponent<game::WorkerWorldData>();
        slot.spawn = slot.GetTransform();
        // The idle and waiting points are children of the root and not of the slot, so they are
        // given in the same space as the spawn place, and `spawnYaw` does not swing them round.
        slot.idle = root.AddChild("GangIdle" + number, place.idle).GetTransform();
        // Without a waiting place this is the very same transform as the idle point, which
        // therefore has to be set first.
        slot.afk = place.afk ? root.AddChild("GangAfk" + number, *place.afk).GetTransform() : slot.idle;
        spawner.workerWorldData.emplace_back(slot);
    }
    return spawner;
}

}  // namespace content
