#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/data/ordered_map.h"
#include "engine/math/math.h"
#include "engine/world/asset.h"
#include "foundation/utilities/activity_on_editor_checker.h"
#include "minigames/slap/remote_slap_data.h"
#include "prison/rooms/tween_vector_data.h"

namespace engine {
class AnimationClip;
class AnimatorController;
class AudioClip;
class Template;
struct Sprite;
}  // namespace engine

namespace game {

/// One fighter's part in a slap.
struct SlapActionData {
    std::shared_ptr<const engine::AnimationClip> clip;
    bool disableSlappedIdle = false;
};

/// How one slap looks and sounds.
struct SlapPowerData {
    SlapActionData damageDealer;
    SlapActionData damageTaker;
    engine::Ref<engine::Template> particle;  // Of a ParticlePoolObject.
    std::shared_ptr<engine::AudioClip> destroyedClip;
    std::shared_ptr<engine::AudioClip> hitClip;
    std::vector<std::shared_ptr<engine::AudioClip>> beforeTakeDamageClips;
    bool playWorriedParticle = false;
    std::vector<std::shared_ptr<engine::AudioClip>> randomTakeDamageClips;
    float takeDamageClipRatio = 0.5f;

    /// The length of the longer clip.
    float Delay() const;
    /// An opponent's extra cry, by chance; else null.
    std::shared_ptr<engine::AudioClip> GetAudioClip() const;
    std::shared_ptr<engine::AudioClip> BeforeTakeDamageClip() const;
};

/// Deals the slaps of each modifier from a shuffled bag, so that none repeats before all have been seen.
class SlapPowerDataRandomizer {
public:
    /// The bags, by modifier id. They last for the run.
    inline static engine::OrderedMap<std::string, std::vector<SlapPowerData>> PowerPairs;

    static SlapPowerData GetPowerPair(const std::string& type, const std::vector<SlapPowerData>& configured);
};

/// One league's art.
struct SlapLeagueReferenceData {
    std::string title;
    std::shared_ptr<engine::Sprite> icon;
    std::shared_ptr<engine::Sprite> background;
    std::shared_ptr<engine::Sprite> pointBackground;
    std::shared_ptr<engine::Sprite> playerPointBackground;
    std::shared_ptr<engine::Sprite> mainBackground;
    std::shared_ptr<engine::Sprite> playerMainBackground;
};

/// The timing of the slap panels, in seconds.
struct SlapUIData {
    float swapDuration = 0.8f;
    float swapDelay = 0.2f;
    float scrollDelay = 0.2f;
    float playerWinDelay = 3;
    float playerLoseDelay = 3;
    std::vector<float> rewardPanelDelays;  // At least three.
    std::shared_ptr<engine::AudioClip> claimClip;
};

/// The slap fight's clips, art and timing.
class SlapData : public engine::Asset {
public:
    using Clip = std::shared_ptr<const engine::AnimationClip>;

    std::string playerName = "PLAYER (YOU)";
    int solverIteration = 16;
    float musclesPower = 0.5f;
    float crossFadeDuration = 0.1f;
    float idleSpeed = 1.07f;
    float slapFanAnimationOffset = 0.1f;
    engine::Vector3 particleOffset{0, 0.5f, 0};
    std::shared_ptr<const engine::AnimatorController> animatorController;
    SlapUIData uiData;
    TweenVectorData celebrateTweenData;
    ActivityOnEditorChecker useCustomizedFighterData;
    SlapFighterData slapFighterData;
    ActivityOnEditorChecker useCustomizedSlapPowerData;
    SlapPowerData editorSlapPowerData;
    std::vector<Clip> winClips;
    std::vector<Clip> loseClips;
    std::vector<Clip> slapperIdleClips;
    std::vector<Clip> slappedIdleClips;
    /// By damage modifier id.
    engine::OrderedMap<std::string, std::vector<SlapPowerData>> powerPairs;
    /// By league id. A league without art is not valid.
    engine::OrderedMap<std::string, SlapLeagueReferenceData> leagueReferences;

    bool IsIdContains(std::string_view id) const { return !id.empty() && leagueReferences.contains(id); }
    /// Blank art for an id that has none.
    const SlapLeagueReferenceData& LeagueReference(std::string_view id) const;
    /// Whether there are slaps to play for this modifier.
    bool HasPowerPairs(const std::string& type) const;
    /// The next slap of this modifier from its bag; throws for a modifier without slaps.
    SlapPowerData GetSlapPowerPair(const std::string& type) const;
    Clip GetWinClip() const;
    Clip GetLoseClip() const;
    /// An idle of the fighter whose turn it is, or of one who waits.
    Clip GetIdleClip(bool state) const;
    /// Empties the bags.
    static void ClearData() { SlapPowerDataRandomizer::PowerPairs.clear(); }
    static auto& PowerPairs() { return SlapPowerDataRandomizer::PowerPairs; }
};

}  // namespace game
