/*
 * Picks the clips, sounds and slap pairs of a fight, mostly by chance. Slaps come from a shuffled
 * bag per modifier id, shared by the whole run, while idles, cries and end clips are drawn anew on
 * each call. Empty clip lists give null.
 */
#include "minigames/slap/slap_data.h"

#include <algorithm>

#include "engine/animation/animation_clip.h"
#include "engine/math/random.h"
#include "foundation/extensions/list_extensions.h"

namespace game {

using KelvoStudio::ListExtensions::RandomElement;

// A missing clip counts as zero: 1.2 s for the dealer and none for the taker gives 1.2 s.
float SlapPowerData::Delay() const {
    const auto lengthOf = [](const SlapActionData& action) { return action.clip ? action.clip->Length() : 0.0f; };
    return std::max(lengthOf(damageDealer), lengthOf(damageTaker));
}

std::shared_ptr<engine::AudioClip> SlapPowerData::GetAudioClip() const {
    if (randomTakeDamageClips.empty()) return nullptr;
    // A ratio of about 1 skips the draw, so the cry is certain; at 0.25 roughly one slap in four
    // gets one.
    const bool cries = engine::Approximately(takeDamageClipRatio, 1) || engine::Random::Value() <= takeDamageClipRatio;
    return cries ? RandomElement(randomTakeDamageClips) : nullptr;
}

std::shared_ptr<engine::AudioClip> SlapPowerData::BeforeTakeDamageClip() const {
    return beforeTakeDamageClips.empty() ? nullptr : RandomElement(beforeTakeDamageClips);
}

SlapPowerData SlapPowerDataRandomizer::GetPowerPair(const std::string& type,
                                                    const std::vector<SlapPowerData>& configured) {
    // Indexing creates an empty bag for a new id, so first use and refill share one path.
    std::vector<SlapPowerData>& bag = PowerPairs[type];
    if (bag.empty()) {
        bag = configured;
        KelvoStudio::ListExtensions::Shuffle(bag);
    }
    // With three slaps, calls one to three deal each once and the fourth refills, so a slap can
    // repeat across the refill. An empty configured list makes at(0) throw.
    SlapPowerData pair = std::move(bag.at(0));
    bag.erase(bag.begin());
    return pair;
}

SlapPowerData SlapData::GetSlapPowerPair(const std::string& type) const {
    return SlapPowerDataRandomizer::GetPowerPair(type, powerPairs.at(type));
}

const SlapLeagueReferenceData& SlapData::LeagueReference(std::string_view id) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const SlapLeagueReferenceData kNoArt;
    const auto* art = leagueReferences.Find(id);
    return art ? *art : kNoArt;
}

bool SlapData::HasPowerPairs(const std::string& type) const {
    const auto* pairs = powerPairs.Find(type);
    return pairs && !pairs->empty();
}

namespace {

SlapData::Clip AnyOf(const std::vector<SlapData::Clip>& clips) {
    return clips.empty() ? nullptr : RandomElement(clips);
}

}  // namespace

SlapData::Clip SlapData::GetWinClip() const { return AnyOf(winClips); }
SlapData::Clip SlapData::GetLoseClip() const { return AnyOf(loseClips); }
SlapData::Clip SlapData::GetIdleClip(bool state) const { return AnyOf(state ? slapperIdleClips : slappedIdleClips); }

}  // namespace game
