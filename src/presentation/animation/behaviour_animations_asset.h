#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/world/asset.h"
#include "presentation/animation/behaviour_animation_type.h"
#include "prison/characters/accessory.h"
#include "prison/characters/animation_particle.h"

namespace game {

/// How one behaviour is played.
struct BehaviourAnimationData {
    /// Played in order.
    std::vector<engine::ClipPtr> animationChain;
    float speed = 1;
    std::string animationLayerId;
    /// Jumps onto and off the spot instead of walking.
    bool doJump = false;
    /// Repeats the chain's last clip.
    bool isLooping = false;
    /// Turns to the spot.
    bool doLook = false;
    bool doShowCanvas = false;
    AccessoryType accessoryType = AccessoryType::None;
    AnimationParticleType particle = AnimationParticleType::None;
    /// The id of a sound, or empty.
    std::string clipId;
    float soundDelay = 0;
};

class BehaviourAnimationsAsset : public engine::Asset {
public:
    std::map<BehaviourAnimationType, BehaviourAnimationData> behaviourAnimationDic;

    /// Throws when the asset lacks the type.
    const BehaviourAnimationData& GetAnimationData(BehaviourAnimationType type) const {
        return behaviourAnimationDic.at(type);
    }
};

}  // namespace game
