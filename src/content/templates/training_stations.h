#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/world/scene_object.h"
#include "engine/world/template.h"

namespace game {
class DailyQuestItemContainer;
class DailyQuestReferences;
struct CharacterWorkActionProperty;
}  // namespace game

// The training yard's stations. A station stands on its slot's origin and faces +Z; the player takes it from
// kStandPoint and works on it until its remote target count is reached.
//
//     auto& slot = training::AddTrainingSlot(row.AddChild("Slot1", {-3, 0, 0}));
//     yard.containers.emplace_back(slot);
namespace content::training {

/// Where a slot's snap zone lies and where the player is put back on leaving, in the slot's frame.
inline constexpr engine::Vector3 kStandPoint{0, 0, 1.8f};
/// How high the training yard lifts its row of slots onto the deck: every group's `areaOffset`. The loader lowers a
/// station's stand and work points by the lift's height, so a station holds them that much over its floor, and
/// lowered they are on it.
inline constexpr float kLiftHeight = 0.35f;
/// The holder id of a station's hand props; the player's is kCharacterHolder.
inline constexpr char kStationHolder[] = "station";

// Station ids: the keys of the remote `works`.
inline constexpr char kBenchPress[] = "bench_press";
inline constexpr char kCurls[] = "curls";
inline constexpr char kPullUps[] = "pull_ups";
inline constexpr char kPunchingBag[] = "punching_bag";
inline constexpr char kTreadmill[] = "treadmill";
inline constexpr char kRowing[] = "rowing";
inline constexpr char kTyre[] = "tyre";
/// The station of an empty group entry: a mat for push-ups.
inline constexpr char kMat[] = "mat";
inline constexpr std::array<std::string_view, 8> kStations{kBenchPress, kCurls,  kPullUps, kPunchingBag,
                                                           kTreadmill,  kRowing, kTyre,    kMat};

// Work group ids: what a remote training names in `quests`.
inline constexpr char kStrength[] = "strength";
inline constexpr char kCardio[] = "cardio";
inline constexpr char kFight[] = "fight";
/// Slots in the row; no group lists more stations.
inline constexpr int kSlotCount = 3;

/// The template of a station by its id. Throws for an unknown id.
engine::Template& StationTemplate(std::string_view id);

/// The three groups, each of three stations; an unknown id gets the strength group.
game::DailyQuestReferences& References();

/// A station's two points, children of `root`: the stand at `stand`, turned round to face back along -Z, and the point
/// `workName` at `work`, turned by `yaw`, where its user works. He takes a small hop from one to the other. The gym's
/// machines have them too.
void AddWorkPoints(game::CharacterWorkActionProperty& property, engine::SceneObject& root, engine::Vector3 stand,
                   std::string workName, engine::Vector3 work, float yaw);

/// A slot: a snap zone at kStandPoint that hides once its station is finished, and a check mark that shows then.
game::DailyQuestItemContainer& AddTrainingSlot(engine::SceneObject& object);

}  // namespace content::training
