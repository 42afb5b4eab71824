#pragma once

#include <string>
#include <vector>

#include "engine/data/json.h"
#include "engine/data/ordered_map.h"
#include "minigames/slap/slap_data.h"

namespace content {

/// One slap as assets/slap.json names it: the clips, sounds and particle by their ids.
struct SlapPowerTuning {
    std::string attack;
    std::string reaction;
    std::string hit;
    std::string fall;
    std::vector<std::string> swing;
    std::vector<std::string> cries;
    float cryRatio = 0.5f;
    /// The opponent shows that he is worried before it lands.
    bool worried = false;
    /// The attack runs on to its end instead of the waiting idle.
    bool holdsAttack = false;
    std::string particle = "slap_hit";

    void Fields(engine::FieldList& f) {
        f("attack", attack);
        f("reaction", reaction);
        f("hit", hit);
        f("fall", fall);
        f("swing", swing);
        f("cries", cries);
        f("cryRatio", cryRatio);
        f("worried", worried);
        f("holdsAttack", holdsAttack);
        f("particle", particle);
    }
};

struct SlapLeagueTuning {
    std::string title;
    /// "bronze", "silver" or "gold".
    std::string color;
    std::string icon;

    void Fields(engine::FieldList& f) {
        f("title", title);
        f("color", color);
        f("icon", icon);
    }
};

struct SlapUITuning {
    float swapDuration = 0.8f;
    float swapDelay = 0.2f;
    float scrollDelay = 0.2f;
    float playerWinDelay = 3;
    float playerLoseDelay = 3;
    std::vector<float> rewardPanelDelays;
    std::string claimClip;

    void Fields(engine::FieldList& f) {
        f("swapDuration", swapDuration);
        f("swapDelay", swapDelay);
        f("scrollDelay", scrollDelay);
        f("playerWinDelay", playerWinDelay);
        f("playerLoseDelay", playerLoseDelay);
        f("rewardPanelDelays", rewardPanelDelays);
        f("claimClip", claimClip);
    }
};

/// The slap ring's clips, slaps, league art and timings, from assets/slap.json.
struct SlapTuning {
    std::string playerName = "PLAYER (YOU)";
    int solverIteration = 16;
    float musclesPower = 0.5f;
    float crossFadeDuration = 0.1f;
    float idleSpeed = 1.07f;
    float slapFanAnimationOffset = 0.1f;
    engine::Vector3 particleOffset{0, 0.5f, 0};
    SlapUITuning uiData;
    game::TweenVectorData celebrateTweenData;
    std::vector<std::string> winClips, loseClips, slapperIdleClips, slappedIdleClips, fanClips;
    std::string music;
    engine::OrderedMap<std::string, std::vector<SlapPowerTuning>> powerPairs;
    engine::OrderedMap<std::string, SlapLeagueTuning> leagues;

    void Fields(engine::FieldList& f) {
        f("playerName", playerName);
        f("solverIteration", solverIteration);
        f("musclesPower", musclesPower);
        f("crossFadeDuration", crossFadeDuration);
        f("idleSpeed", idleSpeed);
        f("slapFanAnimationOffset", slapFanAnimationOffset);
        f("particleOffset", particleOffset);
        f("uiData", uiData);
        f("celebrateTweenData", celebrateTweenData);
        f("winClips", winClips);
        f("loseClips", loseClips);
        f("slapperIdleClips", slapperIdleClips);
        f("slappedIdleClips", slappedIdleClips);
        f("fanClips", fanClips);
        f("music", music);
        f("powerPairs", powerPairs);
        f("leagues", leagues);
    }
};

/// Read once. It throws for a bad file: a clip, sound or particle that does not exist, a slap without an attack or
/// a reaction, fewer than three prize delays, or no league.
const SlapTuning& SlapTuningFile();

/// The slap data asset of the settings, built from the file and the game's art. Made once.
game::SlapData& DefineSlapData();

/// The clips of the crowd.
std::vector<game::SlapData::Clip> FanClips();

}  // namespace content
