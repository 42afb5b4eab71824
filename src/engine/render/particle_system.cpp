/*
 * Emits, moves and draws particles. After each frame a playing system first moves the particles it
 * has and then emits, so a newborn is first drawn where it was born. EmitterToParticles places
 * births and ParticlesToWorld places the drawing; followEmitter decides which of the two is the
 * identity, so the object's matrix is applied once. Size and colour are stored as they were at
 * birth, and the drawing derives the current ones from the particle's age.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_transform.hpp>
#include <utility>

#include "engine/core/time.h"
#include "engine/render/pipeline/painter.h"
#include "engine/world/transform.h"

namespace engine {
namespace {

// Also the shortest lifetime, so that dividing an age by it is always possible.
constexpr float kShortestRound = 0.01f;
constexpr float kBounce = 0.4f;

// Eases out towards full: with a rise of 0.25, a life of 0.125 is halfway up and gives 0.5 * 1.5 =
// 0.75. A rise or fall of zero means no fading at that end.
float Level(const ParticleSettings::Envelope& envelope, float life) {
    const float rising = envelope.rise > 0.0f ? life / envelope.rise : 1.0f;
    const float falling = envelope.fall > 0.0f ? (1.0f - life) / envelope.fall : 1.0f;
    const float level = std::clamp(std::min(rising, falling), 0.0f, 1.0f);
    return level * (2.0f - level);
}

}  // namespace

void ParticleSystem::Play() {
    ForFamily([](ParticleSystem& system) { system.PlayAlone(); });
}

void ParticleSystem::Stop() {
    // The pause is lifted too, or the remaining particles would hang still instead of living out
    // their lives.
    ForFamily([](ParticleSystem& system) { system._emitting = system._paused = false; });
}

void ParticleSystem::Pause() {
    // An idle system is not marked as paused. The first test keeps a second Pause from undoing the
    // first, as IsPlaying is false by then.
    ForFamily([](ParticleSystem& system) { system._paused = system._paused || system.IsPlaying(); });
}

void ParticleSystem::Clear() {
    ForFamily([](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::ForFamily(void (*action)(ParticleSystem&)) {
    action(*this);
    for (const auto& system : GetComponentsInChildren<ParticleSystem>()) {
        if (&*system != this) action(*system);
    }
}

void ParticleSystem::PlayAlone() {
    const bool wasPaused = std::exchange(_paused, false);
    // A system that was paused after its emission had ended does not return here: it starts a new
    // round, and its old particles move on.
    if (_emitting && (wasPaused || loop)) return;
    _emitting = true;
    _time = -startDelay;
    _owed = 0.0f;
}

void ParticleSystem::Emit(int count) {
    // Read once for the whole batch. Particles beyond maxParticles are dropped, not put off until
    // there is room.
    const Matrix4 emitter = EmitterToParticles();
    for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) _particles.push_back(NewParticle(emitter));
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    static std::minstd_rand::result_type enabledSoFar = 0;
    // The running count gives each enabling its own sequence, and the same order of enabling
    // repeats the same sequences in the next run.
    _random.seed(++enabledSoFar * 7919);
    if (playOnEnable) PlayAlone();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    _particles.clear();
    _emitting = _paused = false;
}

void ParticleSystem::OnAfterFrame() {
    if (!IsPlaying()) return;
    const float seconds = useRealTime ? Time::RealDelta() : Time::Delta();
    Move(seconds);
    RunEmission(seconds);
}

void ParticleSystem::RunEmission(float seconds) {
    const float round = std::max(duration, kShortestRound);
    // Cuts the frame where a round ends. With a duration of 1, a time of 0.9 and a frame of 0.3
    // seconds, the first pass covers 0.9 to 1 and, when looping, the second covers 0 to 0.2.
    while (_emitting && seconds > 0.0f) {
        const bool roundEnds = _time + seconds >= round;
        const float until = roundEnds ? round : _time + seconds;
        for (const Burst& burst : bursts) {
            // The end of the span is left out, so a burst on the border of two frames fires once,
            // and one timed at the round's full length does not fire.
            if (burst.time >= _time && burst.time < until) Emit(burst.count);
        }
        // The delay earns nothing, because time below zero is cut off. At a rate of 10, a span of
        // 0.25 seconds earns 2.5: two particles now, and 0.5 kept for later.
        _owed += std::max(rateOverTime, 0.0f) * std::max(until - std::max(_time, 0.0f), 0.0f);
        Emit(static_cast<int>(_owed));
        // The whole part goes even if Emit was stopped by maxParticles, so no backlog builds up to
        // burst out later.
        _owed -= std::floor(_owed);

        seconds = roundEnds ? _time + seconds - round : 0.0f;
        _time = roundEnds ? 0.0f : until;
        if (roundEnds) _emitting = loop;
    }
}

void ParticleSystem::Move(float seconds) {
    // With followEmitter this is the identity, so the origin is zero, the scale is 1, and gravity
    // and floor apply in the object's own space.
    const Matrix4 emitter = EmitterToParticles();
    const Vector3 origin(emitter[3]);
    const float scale = MaxScale(emitter);
    const float floor = origin.y - floorDepth * scale;
    // An exponential makes the loss of speed independent of the frame rate: two steps of half the
    // length slow a particle as much as one whole step.
    const float slowing = std::exp(-drag * seconds);
    const Quaternion turn = glm::angleAxis(glm::radians(orbit * seconds), kUp);

    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity.y -= gravity * scale * seconds;
        particle.velocity *= slowing;
        particle.position += particle.velocity * seconds;
        // Turns the position alone; the velocity keeps its heading.
        if (orbit != 0.0f) particle.position = origin + turn * (particle.position - origin);
        particle.rotation += particle.spin * seconds;
        // A rising particle is left alone, so one that has just bounced is not turned back down. A
        // fall at 5 comes back up at 2.
        if (particle.position.y < floor && particle.velocity.y < 0.0f) {
            particle.position.y = floor;
            particle.velocity *= Vector3(kBounce, -kBounce, kBounce);
            particle.spin *= kBounce;
        }
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

ParticleSystem::Particle ParticleSystem::NewParticle(const Matrix4& emitter) {
    // Drawing the cosine evenly spreads the headings evenly over the sphere.
    const float along = Pick({std::cos(glm::radians(spread.max)), std::cos(glm::radians(spread.min))});
    const float aside = std::sqrt(std::max(1.0f - along * along, 0.0f));
    const float around = glm::radians(Pick({0.0f, 360.0f}));
    const Vector3 heading =
        LookRotation(direction) * Vector3(aside * std::cos(around), aside * std::sin(around), along);
    const auto inCube = [this] { return Vector3{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})}; };

    // The velocity's w of 0 keeps the object's position out of it. The 0.51 exceeds the cube's
    // half side, so the spin axis cannot be zero when normalized. The fields draw their random
    // values in the order written, so reordering them changes what a seed produces.
    return {.position = Vector3(emitter * Vector4(heading * radius + area * inCube(), 1.0f)),
            .velocity = Vector3(emitter * Vector4(heading * Pick(speed), 0.0f)),
            .spinAxis = glm::normalize(inCube() + Vector3(0.0f, 0.0f, 0.51f)),
            .color = palette.empty() ? startColor : startColor * palette[_random() % palette.size()],
            .size = Pick(size) * MaxScale(emitter),
            .rotation = Pick(rotation),
            .spin = Pick(spin),
            .lifetime = std::max(Pick(lifetime), kShortestRound)};
}

float ParticleSystem::Pick(Range range) {
    return glm::mix(range.min, range.max, std::uniform_real_distribution<float>()(_random));
}

Matrix4 ParticleSystem::EmitterToParticles() const {
    return followEmitter ? Matrix4(1.0f) : GetTransform().WorldMatrix();
}

Matrix4 ParticleSystem::ParticlesToWorld() const {
    return followEmitter ? GetTransform().WorldMatrix() : Matrix4(1.0f);
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    const float life = particle.age / particle.lifetime;
    // Most of the growth comes early: with a growth of 3, half a life gives 1 + 2 * 0.75 = 2.5
    // times the birth size, before the envelope.
    return particle.size * glm::mix(1.0f, growth, life * (2.0f - life)) * Level(sizeEnvelope, life);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    Color color = particle.color;
    color.a *= Level(alphaEnvelope, particle.age / particle.lifetime);
    return color;
}

Bounds ParticleSystem::WorldBounds() const {
    if (_particles.empty()) return Bounds::Around(GetTransform().Position(), kZero);
    // The distance to the box's centre plus its half diagonal covers the mesh however it is
    // turned. For a square, 1 is more than its half diagonal of 0.71.
    const float meshReach = mesh ? glm::length(mesh->bounds.Center()) + glm::length(mesh->bounds.Extents()) : 1.0f;
    Vector3 low = _particles.front().position;
    Vector3 high = low;
    for (const Particle& particle : _particles) {
        const Vector3 reach = Vector3(SizeOf(particle) * meshReach) + glm::abs(particle.velocity) * stretch;
        low = glm::min(low, particle.position - reach);
        high = glm::max(high, particle.position + reach);
    }
    return Bounds{low, high}.Transformed(ParticlesToWorld());
}

void ParticleSystem::Paint(Painter& painter) const {
    if (!_particles.empty()) mesh ? PaintMeshes(painter) : PaintSquares(painter);
}

void ParticleSystem::PaintMeshes(Painter& painter) const {
    const Matrix4 toWorld = ParticlesToWorld();
    Surface surface = painter.SurfaceOf(*this, 0, GetTransform().Position());
    const Color materialColor = surface.color;
    for (const Particle& particle : _particles) {
        Matrix4 pose = glm::translate(toWorld, particle.position);
        pose = glm::rotate(pose, glm::radians(particle.rotation), particle.spinAxis);
        // Starts from the saved colour, or each particle would be tinted by those before it.
        surface.color = materialColor * ColorOf(particle);
        painter.AddMeshPart(surface, *mesh, mesh->indices, glm::scale(pose, Vector3(SizeOf(particle))));
    }
}

void ParticleSystem::PaintSquares(Painter& painter) const {
    const View& view = painter.GetView();
    const Matrix4 toWorld = ParticlesToWorld();
    const float scale = MaxScale(toWorld);
    const Vector3 planeRight = facing == Facing::Ground ? kRight : view.right;
    const Vector3 planeUp = facing == Facing::Ground ? kForward : view.up;
    const Surface surface = painter.SurfaceOf(*this, 0, GetTransform().Position());

    // Room for every particle is taken at once, so the loop must fill four corners for each, even
    // for one of size zero.
    std::span<GpuVertex> corners = painter.Queue().AddQuads(surface.state, surface.order, _particles.size());
    for (const Particle& particle : _particles) {
        const float width = SizeOf(particle) * scale;
        float height = width;
        float angle = glm::radians(particle.rotation);
        if (facing == Facing::Velocity) {
            const Vector3 velocity(toWorld * Vector4(particle.velocity, 0.0f));
            const Vector2 seen(glm::dot(velocity, planeRight), glm::dot(velocity, planeUp));
            // Turns the square's up side along the travel as seen on its plane: moving right gives
            // -90 degrees, which makes up point right. The particle's own rotation is not used.
            angle = std::atan2(-seen.x, seen.y);
            // Travel straight towards the viewer adds nothing. A seen speed of 4 with a stretch of
            // 0.1 adds 0.4.
            height += glm::length(seen) * stretch;
        }
        const Vector3 right = planeRight * std::cos(angle) + planeUp * std::sin(angle);
        const Vector3 up = planeUp * std::cos(angle) - planeRight * std::sin(angle);
        const Vector3 centre(toWorld * Vector4(particle.position, 1.0f));
        surface.FillQuad(corners, centre, right * width, up * height, ColorOf(particle));
        corners = corners.subspan(4);
    }
}

}  // namespace engine
