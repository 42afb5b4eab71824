/*
 * Sets up the offers of the work room boosts: three on the HUD and one, the gloves, as an item
 * standing in the world. AddWorkRoomRewards runs one helper for each. A HUD offer is a single
 * description with its id, texts, corner and level conditions, while the gloves are put together
 * from a base, a body, a popup and a sign. The boosts themselves are carried out by setters in the
 * rooms, which are matched by id.
 */
#include "content/shop/work_room_rewards.h"

#include <string>

#include "content/art/mesh_builder.h"
#include "content/flags.h"
#include "content/screens/hud.h"
#include "content/shop/hud_rewards.h"
#include "content/shop/reward_parts.h"
#include "content/shop/reward_popup.h"
#include "shop/rewards/reward_manager.h"
#include "shop/rewards/reward_refs.h"
#include "shop/rewards/ui/work_room_reward_uis.h"
#include "shop/rewards/world/gloves_reward_world.h"
#include "shop/rewards/world/scale_display.h"

namespace content {
namespace {

using namespace palette;
using engine::SceneObject;
using engine::Vector3;

// The glove setter in work_room_boosts.cpp spells this literal again, so the two must change
// together.
constexpr char kGlovesId[] = "gloves";

/// Fast washers and irons, on the HUD of the laundry.
void AddMachineSpeed(SceneObject& rewards, game::RewardManager& manager, const Hud& hud) {
    // AddLaundryBoosts gives the same id to the setter of the machines' speed.
    AddHudReward<game::MachineSpeedRewardUI>(
        rewards, manager, hud,
        {.id = "machine_speed",
         .name = "MachineSpeed",
         .icon = "energy",
         .caption = "Fast wash",
         .title = "Fast machines",
         .description = "The washers and irons run VALUE times as fast until the next load of laundry is done.",
         .color = kBlue,
         .corner = game::RewardUIPosition::TopLeft,
         .conditions = {flags::Held("level_laundry")}});
}

/// Tables that wipe themselves, on the HUD of the canteen.
void AddCleanTable(SceneObject& rewards, game::RewardManager& manager, const Hud& hud) {
    // The text has no VALUE, because this boost is either on or off and not a multiple.
    AddHudReward<game::CleanTableRewardUI>(
        rewards, manager, hud,
        {.id = "clean_table",
         .name = "CleanTable",
         .icon = "sparkles",
         .caption = "Clean tables",
         .title = "Spotless tables",
         .description = "The tables clear themselves after every diner until the next canteen job is done.",
         .color = kTeal,
         .corner = game::RewardUIPosition::TopLeft,
         .conditions = {flags::Held("level_food")}});
}

/// A wider mop, on the HUD of the prisons, whose floors are mopped.
void AddCleanRadius(SceneObject& rewards, game::RewardManager& manager, const Hud& hud) {
    // Wants level_ready together with either of the two dig levels, hence the second list: both
    // digs in the first would ask for two levels at once.
    AddHudReward<game::CleanRadiusRewardUI>(
        rewards, manager, hud,
        {.id = "clean_radius",
         .name = "CleanRadius",
         .icon = "broom",
         .caption = "Big mop",
         .title = "Big mop",
         .description = "The mop cleans a path VALUE times as wide until the floor is done.",
         .color = kPurple,
         .corner = game::RewardUIPosition::BottomLeft,
         .conditions = {flags::Held("level_ready")},
         .anyConditions = {flags::Held("level_dig"), flags::Held("level_dig2")}});
}

/// A thick yellow rubber glove, fingers up, its cuff rolled.
void Glove(MeshBuilder& m, float side) {
    m.Cylinder(0.15f, 0.16f, kYellow.Shaded(0.85f), 12, 0.02f).At(0, 0.08f, 0);
    m.Torus(0.15f, 0.035f, kYellow.Shaded(0.75f), 12, 4).At(0, 0.17f, 0);
    m.RoundBox({0.32f, 0.3f, 0.16f}, kYellow, 0.07f).At(0, 0.33f, 0);
    for (int i = 0; i < 4; ++i) {
        // Four fingers at x -0.11, -0.037, 0.036 and 0.109. The step of 0.073 is just under a
        // finger's width of 0.076, so neighbours touch without a gap.
        const float x = -0.11f + 0.073f * static_cast<float>(i);
        // The two middle fingers are the longer ones.
        const float top = i == 1 || i == 2 ? 0.66f : 0.6f;
        // Starts at 0.44, inside the palm, whose top is at 0.33 + 0.15 = 0.48, so that finger and
        // palm join.
        m.Rod({x, 0.44f, 0}, {x, top, 0}, 0.038f, kYellow, 8);
        m.Sphere(0.038f, kYellow, 8).At(x, top, 0);
    }
    // `side` is 1 or -1 and mirrors the thumb: its tip is at x 0.27 or -0.27. The rest of the
    // glove is the same for both hands.
    m.Rod({side * 0.15f, 0.3f, 0}, {side * 0.27f, 0.45f, 0.02f}, 0.045f, kYellow, 8);
    m.Sphere(0.045f, kYellow, 8).At(side * 0.27f, 0.45f, 0.02f);
}

engine::MeshPtr BigGloves() {
    MeshBuilder m;
    // Each thumb points at the other glove. Upright, the tips would pass each other, at -0.22 +
    // 0.27 = 0.05 and 0.22 - 0.27 = -0.05, so the gloves are tilted opposite ways.
    m.Group([&] { Glove(m, 1); }).Turn(0, 0, 12).At(-0.22f, 0, 0);
    m.Group([&] { Glove(m, -1); }).Turn(0, 0, -12).At(0.22f, 0, 0);
    return m.Build("BigGloves");
}

/// Big gloves on a reward point of the laundry or the canteen: the player carries several times as much.
void AddGloves(SceneObject& rewards, game::RewardManager& manager, const Hud& hud) {
    SceneObject& item = rewards.AddChild("Gloves");
    auto& gloves = item.AddComponent<game::GlovesRewardWorld>();
    // No condition has to hold in both rooms, so the first list is empty. The second asks for
    // either level, which lets one item serve the laundry and the canteen.
    game::RewardBaseRefs& refs = AddEffectRewardBase(item, gloves, manager, kGlovesId, {},
                                                     {flags::Held("level_laundry"), flags::Held("level_food")});

    // Bobbing over the zone that opens the popup, with a burst as they pop up.
    const Body body = AddBody(item, {.name = "Gloves",
                                     .zoneIcon = "glove",
                                     .sway = {.angle = 20, .lift = 0.16f, .liftDuration = 0.8f, .turnDuration = 1.5f},
                                     .mesh = BigGloves(),
                                     .scale = 1.7f,
                                     .modelHeight = 0.12f,
                                     .burstHeight = 0.7f,
                                     .glow = kYellow,
                                     .glowHeight = 0.6f});
    // The body's refs are joined to the item by hand here, and its display to those refs, since
    // AddBody only returns the parts.
    gloves.worldRefs = *body.refs;
    body.refs->scaleDisplay = *body.display;
    refs.uiRefs = AddRewardPopup(hud.popups, "Gloves", "glove", kOrange);
    // The sign hangs on the shown part, so it appears and goes with the gloves.
    AddRewardSign(*body.shown, refs, "glove", kYellow, 2.9f, 230);
}

}  // namespace

// Call it once for a rewards object: a second call would add four more items under the same ids.
void AddWorkRoomRewards(SceneObject& rewards, game::RewardManager& manager, const Hud& hud) {
    AddMachineSpeed(rewards, manager, hud);
    AddCleanTable(rewards, manager, hud);
    AddCleanRadius(rewards, manager, hud);
    AddGloves(rewards, manager, hud);
}

}  // namespace content
