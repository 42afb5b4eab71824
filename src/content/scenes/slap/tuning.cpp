/*
 * Turns the tuning in slap.json into the slap data that the game runs on. The file is read and
 * checked once, on first use, and the result is shared by everything here. DefineSlapData then
 * resolves the names of clips, sounds and colours into assets, and puts the finished data into the
 * game's settings. Mistakes that these checks find end in a runtime error that starts with the
 * file's name, so bad tuning stops the loading instead of surfacing in a fight. The fans' clips
 * are fetched separately, straight from the tuning.
 */
#include "content/scenes/slap/tuning.h"

#include <stdexcept>

#include "content/art/character/character_controller.h"
#include "content/art/character/clips.h"
#include "content/art/icons.h"
#include "content/art/palette.h"
#include "content/art/sounds.h"
#include "content/screens/slap_screens.h"
#include "content/templates/feedback.h"
#include "engine/data/asset_file.h"
#include "engine/world/template.h"
#include "foundation/settings/game_settings.h"

namespace content {
namespace {

constexpr char kFile[] = "slap.json";

// Being noreturn, it can end a function that returns a value, as in the catch blocks below and in
// LeagueColor.
[[noreturn]] void Refuse(const std::string& why) { throw std::runtime_error(std::string(kFile) + ": " + why); }

// Only an unknown name, reported as invalid_argument, is reworded here; other errors pass through
// unchanged.
game::SlapData::Clip Clip(const std::string& name) {
    try {
        return CharacterClip(name);
    } catch (const std::invalid_argument&) {
        Refuse("there is no clip \"" + name + "\"");
    }
}

// Refuses an empty list, so callers can count on at least one clip. The second argument is a
// plural that completes the message, as in "the wins need a clip at least".
std::vector<game::SlapData::Clip> Clips(const std::vector<std::string>& names, const char* what) {
    if (names.empty()) Refuse(std::string("the ") + what + " need a clip at least");
    std::vector<game::SlapData::Clip> clips;
    for (const std::string& name : names) clips.push_back(Clip(name));
    return clips;
}

// An empty id is allowed and means no sound, which gives a null clip. Any other id must exist.
std::shared_ptr<engine::AudioClip> SoundOf(const std::string& id) {
    if (id.empty()) return nullptr;
    try {
        return SoundClip(id);
    } catch (const std::exception&) {
        Refuse("there is no sound \"" + id + "\"");
    }
}

// Unlike Clips, this accepts an empty list, and an empty id inside a list becomes a null entry.
std::vector<std::shared_ptr<engine::AudioClip>> Sounds(const std::vector<std::string>& ids) {
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    for (const std::string& id : ids) clips.push_back(SoundOf(id));
    return clips;
}

int CountEvents(const engine::AnimationClip& clip, std::string_view name) {
    int count = 0;
    for (const engine::ClipEvent& event : clip.Events()) count += event.name == name ? 1 : 0;
    return count;
}

// The modifier serves only to name the slap in the error. Both clips are resolved before their
// events are counted, so a misspelt clip is reported as missing and not as one that fails to land.
game::SlapPowerData Power(const std::string& modifier, const SlapPowerTuning& tuning) {
    if (tuning.attack.empty() || tuning.reaction.empty()) Refuse("a slap of \"" + modifier + "\" lacks a clip");
    game::SlapPowerData power;
    power.damageDealer.clip = Clip(tuning.attack);
    power.damageDealer.disableSlappedIdle = tuning.holdsAttack;
    power.damageTaker.clip = Clip(tuning.reaction);
    // Nobody is hurt without the attack's slap event, and a second one would hurt twice.
    if (CountEvents(*power.damageDealer.clip, "OnSlapped") != 1)
        Refuse("the attack \"" + tuning.attack + "\" must land exactly once");
    // The hit belongs to the attacker's clip alone; an event in the reaction would be a second one
    // for the same slap.
    if (CountEvents(*power.damageTaker.clip, "OnSlapped") != 0)
        Refuse("the reaction \"" + tuning.reaction + "\" must not land a slap");
    power.particle = ParticleTemplate(tuning.particle);
    power.hitClip = SoundOf(tuning.hit);
    power.destroyedClip = SoundOf(tuning.fall);
    power.beforeTakeDamageClips = Sounds(tuning.swing);
    power.randomTakeDamageClips = Sounds(tuning.cries);
    power.takeDamageClipRatio = tuning.cryRatio;
    power.playWorriedParticle = tuning.worried;
    return power;
}

engine::Color LeagueColor(const std::string& name) {
    if (name == "bronze") return engine::Color::Hex(0xD08A4E);
    if (name == "silver") return palette::kSteel;
    if (name == "gold") return palette::kGold;
    Refuse("a league's colour is bronze, silver or gold, not \"" + name + "\"");
}

}  // namespace

const SlapTuning& SlapTuningFile() {
    // If a check throws, the static stays uninitialised and the next call reads the file again.
    static const SlapTuning tuning = [] {
        auto file = engine::ReadAssetFile<SlapTuning>(kFile);
        // A minimum only: a longer list of delays is accepted.
        if (file.uiData.rewardPanelDelays.size() < 3) Refuse("the prize needs three delays");
        if (file.leagues.empty()) Refuse("there must be a league");
        if (file.powerPairs.empty()) Refuse("there must be slaps");
        return file;
    }();
    return tuning;
}

game::SlapData& DefineSlapData() {
    // The reference is static, so the asset is defined once however often this is called.
    static game::SlapData& data = engine::Assets::Define<game::SlapData>("SlapData", [](game::SlapData& slap) {
        const SlapTuning& file = SlapTuningFile();
        slap.playerName = file.playerName;
        slap.solverIteration = file.solverIteration;
        slap.musclesPower = file.musclesPower;
        slap.crossFadeDuration = file.crossFadeDuration;
        slap.idleSpeed = file.idleSpeed;
        slap.slapFanAnimationOffset = file.slapFanAnimationOffset;
        slap.particleOffset = file.particleOffset;
        slap.animatorController = CharacterController();
        // Filled by position, so the values must keep the order of the struct's fields.
        slap.uiData = {file.uiData.swapDuration,      file.uiData.swapDelay,       file.uiData.scrollDelay,
                       file.uiData.playerWinDelay,    file.uiData.playerLoseDelay, file.uiData.rewardPanelDelays,
                       SoundOf(file.uiData.claimClip)};
        slap.celebrateTweenData = file.celebrateTweenData;
        slap.winClips = Clips(file.winClips, "wins");
        slap.loseClips = Clips(file.loseClips, "losses");
        slap.slapperIdleClips = Clips(file.slapperIdleClips, "slappers");
        slap.slappedIdleClips = Clips(file.slappedIdleClips, "slapped");
        for (const auto& [modifier, powers] : file.powerPairs) {
            if (powers.empty()) Refuse("the modifier \"" + modifier + "\" has no slaps");
            // The slaps of a modifier keep the order they have in the file.
            for (const SlapPowerTuning& power : powers) slap.powerPairs[modifier].push_back(Power(modifier, power));
        }
        for (const auto& [id, league] : file.leagues)
            slap.leagueReferences[id] = slap_screens::LeagueArt(league.title, LeagueColor(league.color), league.icon);
    });
    game::GameSettings::Define().customSettings.slapData = data;
    return data;
}

// The fans' clips are not part of SlapData; each call looks them up anew and refuses an empty
// list.
std::vector<game::SlapData::Clip> FanClips() { return Clips(SlapTuningFile().fanClips, "fans"); }

}  // namespace content
