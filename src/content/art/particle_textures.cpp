/*
 * Draws small grey textures for particles from distance formulas and keeps each one for later
 * calls. ParticleTexture looks the shape up and has Draw fill a missing one; Draw asks Shade for
 * the colour at each pixel centre. Shade combines circles and strokes, taking the minimum to join
 * shapes, and turns distance into alpha with Inside.
 */
#include "content/art/particle_textures.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace content {
namespace {

using namespace engine;

constexpr int kSize = 64;
// The width of a pixel in shape units: 2 / 64 = 0.03125.
constexpr float kTexel = 2.0f / kSize;

// Shapes are distances from their edge, negative inside, over a square from -1 to 1.

float Circle(Vector2 p, Vector2 centre, float radius) { return Distance(p, centre) - radius; }

/// A stroke from a to b whose radius changes on the way.
float Stroke(Vector2 p, Vector2 a, Vector2 b, float radiusA, float radiusB) {
    constexpr int kSteps = 24;
    float distance = 2.0f;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        // The stroke is 25 overlapping circles, and the nearest edge counts.
        distance = std::min(distance, Circle(p, Lerp(a, b, t), Lerp(radiusA, radiusB, t)));
    }
    return distance;
}

float Spikes(Vector2 p, int count, float coreRadius, float tipRadius) {
    const float sector = 2.0f * kPi / static_cast<float>(count);
    // Folds all directions into one sector about straight up, so one spike serves for all. With
    // five spikes a sector is 72 degrees, and a point at 80 folds to 8.
    const float angle = Repeat(std::atan2(p.x, p.y) + sector / 2.0f, sector) - sector / 2.0f;
    const Vector2 folded = Vector2(std::sin(angle), std::cos(angle)) * Length(p);
    // Subtracting the tip's radius makes spikes end 0.94 from the centre, whatever their
    // thickness.
    return Stroke(folded, {0, 0}, {0, 0.94f - tipRadius}, coreRadius, tipRadius);
}

float Cloud(Vector2 p) {
    return std::min({Circle(p, {0.0f, 0.28f}, 0.6f), Circle(p, {-0.42f, -0.14f}, 0.5f),
                     Circle(p, {0.44f, -0.1f}, 0.48f), Circle(p, {0.04f, -0.4f}, 0.48f)});
}

float LetterZ(Vector2 p) {
    const auto line = [p](Vector2 a, Vector2 b) { return Stroke(p, a, b, 0.24f, 0.24f); };
    return std::min({line({-0.55f, 0.65f}, {0.55f, 0.65f}), line({0.55f, 0.65f}, {-0.55f, -0.65f}),
                     line({-0.55f, -0.65f}, {0.55f, -0.65f})});
}

// Softens the edge over one pixel: 0.5 on the edge itself, 1 from half a pixel inside, 0 from half
// a pixel outside.
float Inside(float distance) { return Clamp01(0.5f - distance / kTexel); }

Color Grey(float level, float alpha) { return {level, level, level, alpha}; }

/// With a darker rim, so that it reads against any background.
Color Rimmed(float distance) { return Grey(Lerp(0.74f, 1.0f, Inside(distance + 0.11f)), Inside(distance)); }

Color Shade(ParticleShape shape, Vector2 p) {
    const float radius = Length(p);
    switch (shape) {
        case ParticleShape::Puff:
            // The bright part is the same cloud moved up and to the left, which leaves a shaded
            // band at the lower right.
            return Grey(Lerp(0.86f, 1.0f, Inside(Cloud(p - Vector2(-0.08f, 0.16f)) + 0.04f)), Inside(Cloud(p)));
        case ParticleShape::Glow: return Grey(1.0f, SmoothStep(1.0f, 0.0f, radius));
        case ParticleShape::Ring: return Grey(1.0f, Inside(radius - 0.95f) * InverseLerp(0.7f, 0.88f, radius));
        case ParticleShape::Star: return Rimmed(Spikes(p, 5, 0.44f, 0.11f));
        case ParticleShape::Sparkle: return Grey(1.0f, Inside(Spikes(p, 4, 0.22f, 0.03f)));
        case ParticleShape::Heart:
            // Taking the absolute x mirrors one slanting stroke into both halves of the heart.
            return Rimmed(Stroke({std::abs(p.x), p.y}, {0.42f, 0.32f}, {0.0f, -0.72f}, 0.5f, 0.1f));
        case ParticleShape::Drop: return Rimmed(Stroke(p, {0.0f, 0.36f}, {0.0f, -0.85f}, 0.56f, 0.08f));
        case ParticleShape::Bubble: {
            // The film is faint in the middle and dense near the rim; the maximum below lays a
            // highlight over it without adding the two.
            const float film = Lerp(0.22f, 0.95f, InverseLerp(0.68f, 0.9f, radius)) * Inside(radius - 0.94f);
            return Grey(1.0f, std::max(film, Inside(Circle(p, {-0.34f, 0.36f}, 0.18f))));
        }
        case ParticleShape::Snore: return Rimmed(LetterZ(p));
        case ParticleShape::Cross:
            return Rimmed(std::min(Stroke(p, {-0.62f, 0}, {0.62f, 0}, 0.3f, 0.3f),
                                   Stroke(p, {0, -0.62f}, {0, 0.62f}, 0.3f, 0.3f)));
    }
    return kClear;
}

TexturePtr Draw(ParticleShape shape) {
    auto texture = std::make_shared<Texture>(kSize, kSize);
    texture->mipmaps = true;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Samples at pixel centres, so x runs from -0.984 to 0.984.
            texture->SetPixel(x, y, ToColor32(Shade(shape, (Vector2(x, y) + 0.5f) * kTexel - 1.0f)));
        }
    }
    return texture;
}

}  // namespace

const TexturePtr& ParticleTexture(ParticleShape shape) {
    static std::map<ParticleShape, TexturePtr> textures;
    // A new shape starts as an empty pointer and is drawn once. Map entries do not move when
    // others are added, so the returned reference stays valid.
    TexturePtr& texture = textures[shape];
    if (!texture) texture = Draw(shape);
    return texture;
}

}  // namespace content
