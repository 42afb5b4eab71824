#pragma once

#include <string>
#include <vector>

#include "content/art/palette.h"
#include "engine/world/scene_object.h"
#include "foundation/states/game_state_listener.h"
#include "shop/rewards/ui/reward_item_ui.h"

namespace game {
class RewardManager;
}

namespace content {

struct Hud;

/// How a reward that is offered on the HUD looks, where, and when.
struct HudReward {
    /// Keys its remote record and conditions, its saved counts and the setters that carry it out. Its flags are
    /// "<id>_shown" (on offer), "<id>_working" (its effect works) and "<id>_claims" (claims since the level started),
    /// which must be in the catalogue.
    std::string id;
    /// Names the objects: "<name>Button", "<name>Popup", "<name>Ad", "<name>Buy".
    std::string name;
    std::string icon;
    /// Under the button.
    std::string caption;
    /// The popup's, until the remote record gives its own; "VALUE" stands for the reward's value.
    std::string title;
    std::string description;
    engine::Color color = palette::kOrange;
    game::RewardUIPosition corner = game::RewardUIPosition::TopLeft;
    /// Where and when it may be offered, such as the levels that hold its setters; it is never offered while its own
    /// effect works.
    std::vector<game::GameStateData> conditions;
    /// Of which one must hold too, if there are some: the levels, say, where it may be offered.
    std::vector<game::GameStateData> anyConditions;
};

/// The timers, conditions and flags of a reward whose effect works for a while, on its object, with the item added to
/// the manager, as AddBase makes them, with the reward's own "<id>_working" for its working flag.
game::RewardBaseRefs& AddEffectRewardBase(engine::SceneObject& object, game::BaseRewardItem& item,
                                          game::RewardManager& manager, const std::string& id,
                                          std::vector<game::GameStateData> conditions,
                                          std::vector<game::GameStateData> anyConditions = {});

/// Makes the reward's object under `rewards` with its timers, conditions and flags, its button (a round icon with a
/// ring of the time left, which pops up in its corner while it is on offer) and its popup (an ad button and a price
/// button), and adds it to the manager. `item` is the kind, already on its own object under `rewards`.
game::RewardBaseRefs& BuildHudReward(engine::SceneObject& object, game::RewardItemUI& item,
                                     game::RewardManager& manager, const Hud& hud, const HudReward& reward);

/// The same, making the object and the kind too.
///
///     AddHudReward<game::MachineSpeedRewardUI>(rewards, manager, hud,
///         {.id = "machine_speed", .name = "MachineSpeed", .icon = "energy", .caption = "Fast wash", ...,
///          .corner = game::RewardUIPosition::TopLeft, .conditions = {flags::Held("level_laundry")}});
template <class Kind>
Kind& AddHudReward(engine::SceneObject& rewards, game::RewardManager& manager, const Hud& hud,
                   const HudReward& reward) {
    engine::SceneObject& object = rewards.AddChild(reward.name);
    Kind& item = object.template AddComponent<Kind>();
    BuildHudReward(object, item, manager, hud, reward);
    return item;
}

}  // namespace content
