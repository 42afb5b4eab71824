/*
 * Builds the sound and particle managers, and holds the catalogue of pooled particles that both
 * the particle manager and single lookups read. A catalogue entry pairs an id with a function that
 * adds the particle system, and Define turns it into a template. The sound manager takes its list
 * from the sounds defined elsewhere and gets separate sources for effects and music.
 */
#include "content/templates/feedback.h"

#include <stdexcept>

#include "content/art/particles.h"
#include "content/art/sounds.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "foundation/pooling/particle_pool_object.h"
#include "presentation/audio/audio_listener_handler.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/particle_manager.h"

namespace content {
namespace {

using namespace palette;
using engine::ParticleSystem;
using engine::SceneObject;

struct PooledParticle {
    const char* id;
    // A plain function pointer, so an entry can name a preset directly or use a lambda without
    // captures.
    ParticleSystem& (*add)(SceneObject&);
    float scale = 1;
};

// Binds a colour to a preset at compile time, which leaves a function of the one argument that
// PooledParticle asks for. The tint is a reference parameter, so it must name a constant with
// static storage and cannot be a computed colour.
template <ParticleSystem& (*Preset)(SceneObject&, engine::Color), const engine::Color& Tint>
ParticleSystem& Tinted(SceneObject& object) {
    return Preset(object, Tint);
}

// Ids are matched exactly, case included: "FightHit" and "fight_hit" are two entries with their
// own tint and size. They must be unique, since a lookup stops at the first match.
constexpr PooledParticle kParticles[] = {
    // Fights.
    {"FightHit", Tinted<particles::HitStars, kRed>},
    {"FightHit_AI", Tinted<particles::HitStars, kYellow>},
    {"fight_hit", Tinted<particles::HitStars, kOrange>, 1.4f},
    {"slap_hit", Tinted<particles::HitStars, kYellow>, 1.2f},
    // Digging.
    {"mine_rock_2", Tinted<particles::Debris, kStone>, 0.6f},
    {"mine_soil", Tinted<particles::Debris, kSoil>, 0.6f},
    {"sparks", Tinted<particles::Sparks, kYellow>},
    {"explosion", particles::Explosion},
    // Moving about.
    {"crawl_hand", Tinted<particles::Dust, kClay>, 0.4f},
    {"foot_dust", Tinted<particles::Footstep, kCream>},
    {"dust", Tinted<particles::Dust, kSand>},
    {"splash", Tinted<particles::Splash, kWater>},
    // Rewards and arrivals.
    {"coins", particles::Coins},
    {"confetti", particles::Confetti},
    {"hearts", particles::Hearts},
    {"level_up", Tinted<particles::LevelUp, kGold>},
    {"poof", particles::Poof},
    {"shockwave", Tinted<particles::Shockwave, engine::kWhite>},
    // The infirmary and the quest mine.
    {"vomit_splash", [](SceneObject& object) -> ParticleSystem& { return particles::VomitSplash(object); }},
    {"healed", particles::Healed},
    {"rock_break", Tinted<particles::Debris, kStone>, 1.3f},
    {"dynamite_blast", particles::Blast, 1.2f},
};

engine::Template& Define(const PooledParticle& entry) {
    // The entry is captured by value, so the builder carries its own copy. The name is the id with
    // a prefix: "coins" becomes "Particle_coins".
    return engine::Template::Define(std::string("Particle_") + entry.id, [entry](SceneObject& root) {
        SceneObject& emitter = root.AddChild("Emitter");
        // The size goes on the child, so the root that is pooled and placed keeps a scale of its
        // own.
        emitter.GetTransform().SetLocalScale(engine::kOne * entry.scale);
        root.AddComponent<game::ParticlePoolObject>().particle = entry.add(emitter);
    });
}

}  // namespace

game::SoundManager& AddSoundManager(SceneObject& object) {
    auto& manager = object.AddComponent<game::SoundManager>();
    // The clip's own name serves as the id, so renaming a clip changes what callers must ask for.
    for (const Sound& sound : AllSounds()) manager.sounds.push_back({sound.clip->Name(), sound.clip, sound.volume});
    manager.audioSource = object.AddChild("Sounds").AddComponent<engine::AudioSource>();
    manager.musicSource = object.AddChild("Music").AddComponent<engine::AudioSource>();
    manager.musicSource->loop = true;
    manager.mixer = engine::AudioMixer::Master();
    return manager;
}

void AddBootListener(SceneObject& object) {
    auto& listener = object.AddComponent<engine::AudioListener>();
    object.AddComponent<game::AudioListenerHandler>().listener = listener;
}

game::ParticleManager& AddParticleManager(SceneObject& object) {
    auto& manager = object.AddComponent<game::ParticleManager>();
    for (const PooledParticle& entry : kParticles) manager.particlePairs.push_back({entry.id, Define(entry)});
    return manager;
}

engine::Template& ParticleTemplate(std::string_view id) {
    for (const PooledParticle& entry : kParticles) {
        // Compares the text and not the pointers, as `id` is a string_view. The template is made
        // by the same Define, and so under the same name, as the manager's.
        if (entry.id == id) return Define(entry);
    }
    throw std::out_of_range("There is no particle \"" + std::string(id) + "\"; add it to feedback.cpp");
}

}  // namespace content
