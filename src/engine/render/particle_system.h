#pragma once

#include <limits>
#include <random>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// When particles are born, where, and how they move and look. Lengths scale with the emitting object.
struct ParticleSettings {
    /// Each particle draws its own value between the two.
    struct Range {
        float min = 0.0f, max = 0.0f;
    };
    struct Burst {
        float time = 0.0f;
        int count = 0;
    };
    /// The shares of a particle's life in which something rises from nothing, and falls back to it.
    struct Envelope {
        float rise = 0.0f, fall = 0.0f;
    };
    enum class Facing { Camera, Velocity, Ground };

    float duration = 1.0f;  ///< Of one round of emission, in seconds.
    bool loop = false;
    float startDelay = 0.0f;
    float rateOverTime = 0.0f;  ///< Particles a second.
    std::vector<Burst> bursts;
    int maxParticles = 200;
    bool followEmitter = false;  ///< Particles move with the object, instead of staying in the world.

    Vector3 direction{0.0f, 1.0f, 0.0f};  ///< In the object's space.
    Range spread{0.0f, 25.0f};            ///< Degrees off the direction: up to 180 is every way, 90 alone is a ring.
    float radius = 0.0f;                  ///< Born this far along its own heading.
    Vector3 area{0.0f};                   ///< Born anywhere in a box of this size.

    Range lifetime{1.0f, 1.0f};
    Range speed{1.0f, 1.0f};
    float gravity = 0.0f;  ///< Downward acceleration; negative rises.
    float drag = 0.0f;     ///< The rate at which speed dies away.
    float orbit = 0.0f;    ///< Degrees a second around the emitter's upright axis.
    /// Particles bounce on a level this far below the emitter.
    float floorDepth = std::numeric_limits<float>::infinity();

    Range size{0.2f, 0.2f};
    float growth = 1.0f;  ///< Its size at death, as a multiple of its size at birth.
    Envelope sizeEnvelope;
    Range rotation;  ///< Degrees.
    Range spin;      ///< Degrees a second.

    Color startColor = kWhite;
    std::vector<Color> palette;  ///< When given, one of these multiplies the start colour.
    Envelope alphaEnvelope;

    /// Drawn for each particle, tumbling when it spins. Without one, particles are squares of the material's texture.
    MeshPtr mesh;
    Facing facing = Facing::Camera;
    float stretch = 0.0f;  ///< With Facing::Velocity: the seconds of travel added to its length.
};

/// Emits, moves and draws particles. Play, Stop, Pause and Clear reach the systems on its descendants too.
class ParticleSystem : public Renderer, public ParticleSettings {
public:
    ParticleSystem() : Renderer(false) {}

    // Authored, with the settings.
    bool playOnEnable = false;
    bool useRealTime = false;

    void Configure(ParticleSettings settings) { static_cast<ParticleSettings&>(*this) = std::move(settings); }

    /// Resumes when paused, goes on when looping, and otherwise starts the emission over.
    void Play();
    /// Ends the emission; the particles there are live out their lives.
    void Stop();
    void Pause();
    void Clear();
    /// Adds particles to this system at once, playing or not.
    void Emit(int count);

    bool IsEmitting() const { return _emitting && !_paused; }
    bool IsPlaying() const { return !_paused && (_emitting || !_particles.empty()); }
    bool IsPaused() const { return _paused; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    Bounds WorldBounds() const override;
    void Paint(Painter& painter) const override;

private:
    /// Position and velocity are in the object's space with `followEmitter`, else in the world.
    struct Particle {
        Vector3 position, velocity, spinAxis;
        Color color;
        float size, rotation, spin, lifetime;
        float age = 0.0f;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

    void ForFamily(void (*action)(ParticleSystem&));
    void PlayAlone();
    void RunEmission(float seconds);
    void Move(float seconds);
    Particle NewParticle(const Matrix4& emitter);
    float Pick(Range range);

    Matrix4 EmitterToParticles() const;
    Matrix4 ParticlesToWorld() const;
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;
    void PaintMeshes(Painter& painter) const;
    void PaintSquares(Painter& painter) const;

    std::vector<Particle> _particles;
    std::minstd_rand _random;  // Its own, so that effects never change the game's luck.
    bool _emitting = false;
    bool _paused = false;
    float _time = 0.0f;  // Into the round; negative during the delay.
    float _owed = 0.0f;  // The fraction of a particle that the rate has earned.
};

}  // namespace engine
