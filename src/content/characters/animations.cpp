/*
 * Authors the two animation assets that characters share: the table from animation keys to layers,
 * and the record of clip, layer, sound and props for each behaviour type. AuthorBehaviours works
 * in passes, first giving every type the same defaults and then changing only the types that
 * differ, so the passes that follow the first rely on its records.
 */
#include "content/characters/animations.h"

#include <algorithm>

#include "content/art/character/character_controller.h"
#include "content/art/character/clips.h"
#include "engine/data/enum_names.h"
#include "presentation/animation/animation_weight_controller.h"
#include "presentation/animation/behaviour_animations_asset.h"

namespace content {
namespace {

using game::BehaviourAnimationData;
using game::BehaviourAnimationsAsset;
using enum game::BehaviourAnimationType;

/// Repeats a behaviour's clip until it fills about this many seconds.
void Last(BehaviourAnimationData& data, float seconds) {
    // The clip is held in its own pointer because assign replaces the chain it came from. A 1.5
    // second clip asked to last 4 gives 2.67, so it plays 3 times; one of 10 seconds gives 0.4,
    // which rounds to 0 and is raised to 1, so the chain is never empty.
    const engine::ClipPtr clip = data.animationChain.front();
    data.animationChain.assign(std::max(1, engine::RoundToInt(seconds / clip->Length())), clip);
}

void Sound(BehaviourAnimationData& data, std::string id, float delay) {
    data.clipId = std::move(id);
    data.soundDelay = delay;
}

void AuthorBehaviours(BehaviourAnimationsAsset& asset) {
    auto& all = asset.behaviourAnimationDic;
    // Has to run first: Last reads the front of a chain, which exists only once each type has its
    // clip. The clip is looked up by the enum's own name, so a new type needs a clip of the same
    // name.
    for (const auto type : engine::EnumValues<game::BehaviourAnimationType>()) {
        all[type].animationChain = {CharacterClip(engine::EnumName(type))};
        all[type].animationLayerId = "Behaviours";
        all[type].doLook = true;
    }

    for (const auto type : {Idle1, Idle3, Idle4, Thinking}) Last(all[type], 4);
    for (const auto type : {Toilet, LeanToWall, SitAndLook}) Last(all[type], 7);
    Last(all[Sleep], 12);
    // None of these is stretched by Last, so each keeps a chain of one clip and goes on by the
    // flag instead.
    for (const auto type :
         {SitOnRoomDesk,  MiningVertical, Sleep2,        SitCry,         SitExchange,           SitTalk,
          LayingCoughing, LayingIdle,     Cold,          Coughing,       StomachAche,           Tired,
          Handcuff,       Eating,         SittingNoHand, SittingLooking, SittingLookingNoHands, SleepIdle,
          ArgumentLoop,   DoctorHeal,     PriestAction,  PriestReaction}) {
        all[type].isLooping = true;
    }

    // Beds are hopped onto.
    for (const auto type : {Sleep, Sleep2, SleepIdle, LayingCoughing, LayingIdle}) all[type].doJump = true;
    for (const auto type : {Argument, HandShake}) all[type].doShowCanvas = true;

    // Replaces the default layer set in the first pass.
    all[GuardNight].animationLayerId = "Torch";
    all[GuardPoke].accessoryType = game::AccessoryType::Baton;
    for (const auto type : {GuardNight, CheckInsideOfMine}) all[type].accessoryType = game::AccessoryType::Flashlight;

    Sound(all[Sleep], "snore", 1.5f);
    Sound(all[Falling], "ouch_1", 0.7f);
    Sound(all[GetPushed], "ouch_2", 0.5f);
    Sound(all[ShoulderGetHit], "grunt_1", 0.5f);
    Sound(all[GetScared], "scream", 0.1f);

    // The infirmary.
    Sound(all[LayingCoughing], "cough", 0.5f);
    Sound(all[Coughing], "cough", 0.5f);
    Sound(all[PotionDrinkOnBed], "gulp", 0.3f);
    Sound(all[DoctorHeal], "heal", 0.4f);
}

}  // namespace

game::AnimationWeightController& AnimationWeights() {
    return engine::Assets::Define<game::AnimationWeightController>("CharacterWeights", [](auto& weights) {
        // The flag is stored inverted: an entry that fires a trigger goes in with false.
        for (const LayerKey& entry : kLayerKeys)
            weights.pairs.push_back({!entry.firesTrigger, std::string(entry.key), entry.layer});
    });
}

BehaviourAnimationsAsset& BehaviourAnimations() {
    return engine::Assets::Define<BehaviourAnimationsAsset>("CharacterBehaviours", AuthorBehaviours);
}

}  // namespace content
