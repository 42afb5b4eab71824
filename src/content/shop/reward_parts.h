#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "foundation/states/game_state.h"

namespace engine {
class SceneObject;
}

namespace game {
class BaseRewardItem;
class RewardBaseRefs;
class RewardWorldRefs;
class ScaleDisplay;
}  // namespace game

/// The parts that the timed rewards share.
namespace content {

/// How a reward is keyed and when it is offered.
struct RewardBase {
    /// Keys its remote record and conditions and its saved counts; its flags are "<id>_shown" while it is on offer and
    /// "<id>_claims", counting those that the item pays itself.
    std::string id;
    /// It is offered while all of these hold, and any of `anyConditions` if there are some.
    std::vector<game::GameStateData> conditions;
    std::vector<game::GameStateData> anyConditions;
    /// Whether its effect works for a while after a claim: its state invoker raises the flag "<id>_working" meanwhile,
    /// and it is not offered while that is up.
    bool works = false;
    /// The flag for that where it is another's, which gives it an effect that works too.
    std::string workingFlag;
    bool countsClaims = true;
};

/// The timers, conditions and flags of a reward, on its object, for `item` to read. The item is not yet added to the
/// manager.
game::RewardBaseRefs& AddBase(engine::SceneObject& object, game::BaseRewardItem& item, RewardBase base);

/// The same for a world reward that is offered in one level.
game::RewardBaseRefs& AddBase(engine::SceneObject& object, game::BaseRewardItem& item, const char* id,
                              const char* level, bool countsClaims = true);

/// How a world reward's model turns to and fro and rises and falls while it waits.
struct Sway {
    /// Degrees each way about the upright.
    float angle = 14;
    float lift = 0.12f;
    float liftDuration = 0.9f;
    float turnDuration = 1.7f;
};

/// How a world reward's body looks.
struct RewardBody {
    /// Names its objects: "<name>Body" and the zone "<name>Zone".
    std::string name;
    const char* zoneIcon;
    float zoneSize = 1.9f;
    /// How far its shown part sits below its point: levels sink a reward's point a little into the floor, for the
    /// models that stand on it, and the zone must lie on the floor.
    float sink = 0.12f;
    /// An object between the shown part and the swaying model, by this name, which the item may move away from the
    /// zone; none if empty.
    std::string stand;
    Sway sway;
    /// Puts the model on the object that sways. Without it, `mesh` is put there as "Model", at `scale` and a little
    /// above the sway's foot.
    std::function<void(engine::SceneObject& sway)> model;
    engine::MeshPtr mesh;
    float scale = 1;
    float modelHeight = 0.08f;
    /// The burst as it pops up, at this height.
    std::function<engine::ParticleSystem&(engine::SceneObject&)> burst;
    float burstHeight = 0.6f;
    /// The twinkle about it, at this height.
    engine::Color glow;
    float glowHeight = 0.5f;
};

struct Body {
    game::RewardWorldRefs* refs;
    game::ScaleDisplay* display;
    engine::SceneObject* shown;
    /// The stand if there is one, else the shown part.
    engine::SceneObject* stand;
    /// The mesh's object; none where the look puts its own model.
    engine::SceneObject* model;
};

/// The part that is seen: a model bobbing over the zone that opens the popup, with a burst as it pops up.
Body AddBody(engine::SceneObject& item, const RewardBody& look);

/// The usual body: a mesh at `scale`, a burst of confetti and a twinkle of `glow`.
Body AddBody(engine::SceneObject& item, const std::string& name, const char* zoneIcon, engine::MeshPtr mesh,
             float scale, engine::Color glow);

}  // namespace content
