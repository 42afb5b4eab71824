/*
 * Builds ready-made particle effects from tables of settings. An effect picks a material, tinted
 * picture or small mesh, then Burst or Stream completes its settings and hands them to Add, which
 * puts the system on the object. Layered effects run simpler ones on children made by Layer and
 * keep their main system on the object itself. Variants take the returned reference and overwrite
 * fields after the system is configured. In the layered bursts the returned system lasts at least
 * as long as its layers, so its duration stands for the whole effect; keep that when changing
 * lifetimes.
 */
#include "content/art/particles.h"

#include "content/art/mesh_builder.h"
#include "content/art/particle_textures.h"
#include "engine/world/scene_object.h"

namespace content::particles {
namespace {

using namespace palette;
using engine::MaterialPtr;
using engine::ParticleSettings;
using Facing = ParticleSettings::Facing;
using Range = ParticleSettings::Range;
using Shape = ParticleShape;

// A spread is a pair of angles in degrees away from the emission direction, so 0 to 180 covers the
// whole sphere. By the same measure the {85, 95} in StunStars is a thin, flat band at right angles
// to the direction.
constexpr Range kEveryWay{0, 180};
constexpr Range kAnyAngle{0, 360};

// The material is plain white and unlit, so the colour has to come from startColor or palette in
// the settings. An effect that gives neither, such as Snore, shows the default of
// ParticleSettings.
MaterialPtr Picture(ParticleShape shape) { return engine::MakeUnlitMaterial(kWhite, ParticleTexture(shape)); }

MaterialPtr Solid(float glow) {
    MaterialPtr material = engine::MakeLitMaterial();
    material->glow = glow;
    return material;
}

// Hands an empty builder to the callable and builds whatever it drew. Callers hold the result in a
// static, so playing an effect again does not model its mesh again.
template <class Model>
engine::MeshPtr Modelled(Model model) {
    MeshBuilder builder;
    model(builder);
    return builder.Build("Particle");
}

// Every system made here passes through this function. Both arguments are moved onwards, so
// settings must be complete before the call, and later changes go through the returned reference.
// The component belongs to the object.
ParticleSystem& Add(SceneObject& object, MaterialPtr material, ParticleSettings settings) {
    auto& system = object.AddComponent<ParticleSystem>();
    system.Configure(std::move(settings));
    system.SetMaterial(std::move(material));
    system.receiveShadows = false;
    return system;
}

ParticleSystem& Burst(SceneObject& object, int count, MaterialPtr material, ParticleSettings settings) {
    settings.bursts = {{0, count}};
    // This has to be read before the settings are moved into Add.
    settings.duration = settings.lifetime.max;
    return Add(object, std::move(material), std::move(settings));
}

// Emits without end at `rate` particles a second. The number alive settles near the rate times the
// lifetime: Steam, at 7 a second and at most 2.2 seconds each, keeps about 15 in the air.
ParticleSystem& Stream(SceneObject& object, float rate, MaterialPtr material, ParticleSettings settings) {
    settings.loop = true;
    settings.rateOverTime = rate;
    return Add(object, std::move(material), std::move(settings));
}

// A child to carry one more system, so that the object's own system stays the one the effect
// returns.
SceneObject& Layer(SceneObject& object, const char* name) {
    SceneObject& layer = object.AddChild(name);
    // The child takes over the object's layer, so whatever selects objects by layer treats the
    // whole effect alike. The layer is copied once: changing the object's layer later does not
    // reach the child from here.
    layer.SetLayer(object.Layer());
    return layer;
}

// One glow that stands still for 0.18 seconds. That is shorter than the effects it opens, the
// shortest being Sparks with 0.42, so it never decides how long they last.
void Flash(SceneObject& object, Color color, float size) {
    Burst(Layer(object, "Flash"), 1, Picture(Shape::Glow),
          {.lifetime = {0.18f, 0.18f},
           .speed = {},
           .size = {size, size},
           .growth = 1.6f,
           .startColor = color,
           .alphaEnvelope = {0, 1}});
}

/// Water thrown off a person's head.
ParticleSettings Droplets(Range spread) {
    // Sweat and Tears use these as they are and differ in spread and rate. Splash and VomitSplash
    // change their own copy before giving it to Burst. The drops face along their velocity, so
    // they point the way they fly.
    return {.maxParticles = 24,
            .spread = spread,
            .radius = 0.3f,
            .lifetime = {0.4f, 0.6f},
            .speed = {1.4f, 2.4f},
            .gravity = 9,
            .size = {0.12f, 0.18f},
            .sizeEnvelope = {0.15f, 0.3f},
            .palette = {kGlass, kWater},
            .facing = Facing::Velocity,
            .stretch = 0.02f};
}

}  // namespace

// The base for Footstep and Poof, and a layer of Debris and Blast. The spread starts at 20
// degrees, which leaves the middle open and drives the puffs outwards; strong drag then stops
// them, and the negative gravity lets them drift up.
ParticleSystem& Dust(SceneObject& object, Color color) {
    return Burst(object, 8, Picture(Shape::Puff),
                 {.spread = {20, 95},
                  .radius = 0.2f,
                  .lifetime = {0.4f, 0.7f},
                  .speed = {1.6f, 3.2f},
                  .gravity = -0.8f,
                  .drag = 5,
                  .size = {0.3f, 0.5f},
                  .growth = 1.6f,
                  .sizeEnvelope = {0.1f, 0.6f},
                  .rotation = {-25, 25},
                  .startColor = color.WithAlpha(0.85f),
                  .alphaEnvelope = {0, 0.4f}});
}

ParticleSystem& Footstep(SceneObject& object, Color color) {
    ParticleSystem& system = Dust(object, color);
    // Replaces the burst of 8 that Dust set up. The lifetime is untouched, so the duration of 0.7
    // seconds still fits.
    system.bursts = {{0, 2}};
    system.speed = {0.4f, 0.9f};
    system.size = {0.18f, 0.28f};
    return system;
}

ParticleSystem& Debris(SceneObject& object, Color color) {
    // Modelled in white so that the palette tints it, and about one unit across so that the size
    // settings bring it down to scale.
    static const engine::MeshPtr kChunk = Modelled([](MeshBuilder& b) { b.Box({1, 0.7f, 0.85f}, kWhite).Taper(0.6f); });
    // The cloud is halfway between the debris colour and cream, so the darker chunks stand out
    // against it.
    Dust(Layer(object, "Dust"), Lerp(color, kCream, 0.5f));
    return Burst(object, 12, Solid(0.15f),
                 {.spread = {0, 75},
                  .radius = 0.2f,
                  .lifetime = {0.55f, 0.85f},
                  .speed = {3, 6},
                  .gravity = 16,
                  .size = {0.12f, 0.28f},
                  .sizeEnvelope = {0, 0.35f},
                  .rotation = kAnyAngle,
                  .spin = {200, 600},
                  .palette = {color, color.Shaded(0.75f), color.Shaded(1.2f)},
                  .mesh = kChunk});
}

ParticleSystem& Sparks(SceneObject& object, Color color) {
    // The flash keeps its lamp colour whatever colour the sparks are given.
    Flash(object, kLamp, 0.9f);
    return Burst(object, 14, Picture(Shape::Drop),
                 {.spread = kEveryWay,
                  .radius = 0.1f,
                  .lifetime = {0.22f, 0.42f},
                  .speed = {4, 8},
                  .gravity = 8,
                  .drag = 4,
                  .size = {0.08f, 0.13f},
                  .sizeEnvelope = {0, 0.6f},
                  .palette = {color, color, kWhite},
                  .facing = Facing::Velocity,
                  .stretch = 0.07f});
}

ParticleSystem& Coins(SceneObject& object) {
    static const engine::MeshPtr kCoin = Modelled([](MeshBuilder& b) {
        // A cylinder stands upright, so it is turned to bring its flat faces to the front and
        // back. The colours are built into the mesh, which is why this effect passes no palette.
        b.Cylinder(0.5f, 0.14f, kGold, 8).Turn(90);
        // The coin is 0.14 thick, so its face lies at 0.07 and this inlay at 0.08 sits just proud
        // of it. MirrorZ puts a second one on the back.
        b.Disc(0.32f, kYellow.Shaded(1.3f), 8).At(0, 0, 0.08f).MirrorZ();
    });
    return Burst(object, 10, Solid(0.45f),
                 {.maxParticles = 40,
                  .spread = {5, 28},
                  .lifetime = {0.9f, 1.2f},
                  .speed = {5, 7.5f},
                  .gravity = 17,
                  .floorDepth = 0,
                  .size = {0.34f, 0.4f},
                  .sizeEnvelope = {0.08f, 0.2f},
                  .rotation = kAnyAngle,
                  .spin = {400, 800},
                  .mesh = kCoin});
}

ParticleSystem& Confetti(SceneObject& object) {
    // A rectangle has one visible side, so MirrorZ adds the other and the scrap does not vanish as
    // it tumbles.
    static const engine::MeshPtr kScrap = Modelled([](MeshBuilder& b) { b.Rectangle(1, 0.55f, kWhite).MirrorZ(); });
    return Burst(object, 70, Solid(0.7f),
                 {.spread = {0, 50},
                  .lifetime = {1.4f, 2.2f},
                  .speed = {4, 12},
                  .gravity = 5,
                  .drag = 2.8f,
                  .size = {0.18f, 0.28f},
                  .sizeEnvelope = {0, 0.25f},
                  .rotation = kAnyAngle,
                  .spin = {300, 800},
                  .palette = {kRed, kYellow, kGreen, kBlue, kPink, kPurple, kWhite},
                  .mesh = kScrap});
}

ParticleSystem& HitStars(SceneObject& object, Color color) {
    Flash(object, kWhite, 1.3f);
    return Burst(object, 6, Picture(Shape::Star),
                 {.spread = {0, 120},
                  .radius = 0.2f,
                  .lifetime = {0.35f, 0.55f},
                  .speed = {4, 6},
                  .gravity = 4,
                  .drag = 5,
                  .size = {0.3f, 0.5f},
                  .sizeEnvelope = {0.1f, 0.45f},
                  .rotation = kAnyAngle,
                  .spin = {-300, 300},
                  .startColor = color});
}

ParticleSystem& Hearts(SceneObject& object) {
    // Negative gravity makes the hearts float upwards, while the drag wears off the push of the
    // burst.
    return Burst(object, 5, Picture(Shape::Heart),
                 {.spread = {10, 60},
                  .radius = 0.25f,
                  .lifetime = {0.9f, 1.3f},
                  .speed = {1.2f, 2.4f},
                  .gravity = -1.6f,
                  .drag = 2.2f,
                  .size = {0.3f, 0.5f},
                  .sizeEnvelope = {0.15f, 0.3f},
                  .rotation = {-20, 20},
                  .palette = {kRed, kPink}});
}

ParticleSystem& Splash(SceneObject& object, Color color) {
    ParticleSettings drops = Droplets({10, 45});
    drops.radius = 0.1f;
    drops.speed = {2.5f, 4.2f};
    drops.gravity = 12;
    drops.palette = {color, Lerp(color, kWhite, 0.5f)};
    // The ring starts at 0.3 instead of 0.7, in scale with a small splash. It lasts 0.45 seconds,
    // inside the 0.6 of the drops.
    Shockwave(Layer(object, "Ripple"), color).size = {0.3f, 0.3f};
    return Burst(object, 14, Picture(Shape::Drop), drops);
}

ParticleSystem& Poof(SceneObject& object) {
    ParticleSystem& system = Dust(object, kWhite);
    system.bursts = {{0, 14}};
    system.speed = {2.5f, 5};
    system.size = {0.55f, 0.85f};
    // Dust stored its colour with an alpha of 0.85. Setting the colour again drops that, which
    // gives a denser cloud.
    system.startColor = kWhite;
    return system;
}

// A single ring lying on the ground. It has no speed, so it spreads by growth alone. Callers that
// want a smaller or larger wave change its size afterwards.
ParticleSystem& Shockwave(SceneObject& object, Color color) {
    return Burst(object, 1, Picture(Shape::Ring),
                 {.spread = {},
                  .radius = 0.06f,
                  .lifetime = {0.45f, 0.45f},
                  .speed = {},
                  .size = {0.7f, 0.7f},
                  .growth = 5,
                  .startColor = color,
                  .alphaEnvelope = {0, 0.7f},
                  .facing = Facing::Ground});
}

ParticleSystem& LevelUp(SceneObject& object, Color color) {
    // The wave ends after 0.45 seconds, well before the last sparkles at 1.1.
    Shockwave(Layer(object, "Wave"), color);
    return Burst(object, 22, Picture(Shape::Sparkle),
                 {.spread = {0, 10},
                  .area = {1.4f, 0.3f, 1.4f},
                  .lifetime = {0.6f, 1.1f},
                  .speed = {2, 6},
                  .drag = 1.8f,
                  .orbit = 160,
                  .size = {0.25f, 0.55f},
                  .sizeEnvelope = {0.15f, 0.5f},
                  .palette = {color, color, kWhite}});
}

// Smoke, fire, sparks and a wave go on children, and the stones go on the object. Debris lives up
// to 0.85 seconds, the longest of them, so its system is the one to return.
ParticleSystem& Explosion(SceneObject& object) {
    ParticleSystem& smoke = Poof(Layer(object, "Smoke"));
    smoke.palette = {kGrey, kDarkGrey};
    smoke.speed = {5, 8};
    ParticleSystem& fire = Poof(Layer(object, "Fire"));
    fire.palette = {kYellow, kOrange, kOrange, kRed};
    // Burst has already set the duration to 0.7 from the longer lifetime of Dust, and this shorter
    // one fits inside it. A lifetime above 0.7 would need the duration raised as well.
    fire.lifetime = {0.25f, 0.5f};
    // Lifts the fire above the smoke, which shares its place and keeps the default order.
    fire.sortingOrder = 1;
    // The flash that Sparks adds hangs one level further down, under this child.
    Sparks(Layer(object, "Sparks")).speed = {8, 14};
    Shockwave(Layer(object, "Wave"), kLamp);
    return Debris(object, kStone);
}

ParticleSystem& Crumbs(SceneObject& object) {
    static const engine::MeshPtr kCrumb = Modelled([](MeshBuilder& b) { b.Box({1, 0.6f, 0.8f}, kWhite); });
    return Burst(object, 8, Solid(0.2f),
                 {.spread = {20, 80},
                  .radius = 0.08f,
                  .lifetime = {0.35f, 0.55f},
                  .speed = {1.2f, 2.4f},
                  .gravity = 9,
                  .floorDepth = 0.02f,
                  .size = {0.03f, 0.05f},
                  .sizeEnvelope = {0, 0.3f},
                  .rotation = kAnyAngle,
                  .spin = {200, 500},
                  .palette = {kSand, kCream, kGreen},
                  .mesh = kCrumb});
}

ParticleSystem& Gleam(SceneObject& object) {
    Flash(object, kWhite, 1.1f);
    return Burst(object, 9, Picture(Shape::Sparkle),
                 {.spread = {0, 70},
                  .area = {0.6f, 0.05f, 0.4f},
                  .lifetime = {0.4f, 0.7f},
                  .speed = {0.6f, 1.6f},
                  .drag = 3,
                  .size = {0.2f, 0.36f},
                  .sizeEnvelope = {0.2f, 0.5f},
                  .spin = {-90, 90},
                  .palette = {kWhite, kLamp, kGlass}});
}

ParticleSystem& Vomit(SceneObject& object) {
    // Neither a burst nor a loop, so it goes to Add directly with its own duration: 0.7 seconds at
    // 45 a second gives about 31 puffs.
    return Add(object, Picture(Shape::Puff),
               {.duration = 0.7f,
                .rateOverTime = 45,
                .direction = engine::kForward,
                .spread = {0, 12},
                .lifetime = {0.4f, 0.6f},
                .speed = {1.8f, 2.8f},
                .gravity = 9,
                .size = {0.14f, 0.24f},
                .growth = 1.5f,
                .sizeEnvelope = {0.1f, 0.2f},
                .rotation = kAnyAngle,
                .palette = {kGrass, kGreen, Lerp(kGrass, kYellow, 0.5f)}});
}

ParticleSystem& VomitSplash(SceneObject& object, float delay) {
    ParticleSystem& puddle = Shockwave(Layer(object, "Puddle"), kGrass);
    puddle.size = {0.3f, 0.3f};
    puddle.growth = 2.5f;
    ParticleSettings drops = Droplets({20, 60});
    drops.radius = 0.1f;
    drops.speed = {1.2f, 2.4f};
    drops.gravity = 10;
    drops.size = {0.1f, 0.16f};
    drops.palette = {kGrass, kGreen, Lerp(kGrass, kYellow, 0.5f)};
    ParticleSystem& splash = Burst(object, 10, Picture(Shape::Drop), drops);
    // Moves both systems' single burst to `delay` and lengthens their durations to match, or they
    // could end before emitting. With a delay of 0.5 the puddle lasts 0.95 seconds and the drops
    // 1.1. Reading front() relies on Burst having stored exactly one entry, so this must come
    // after it.
    for (ParticleSystem* system : {&puddle, &splash}) {
        system->bursts = {{delay, system->bursts.front().count}};
        system->duration += delay;
    }
    return splash;
}

ParticleSystem& Healed(SceneObject& object) {
    Shockwave(Layer(object, "Wave"), kGreen);
    return Burst(object, 14, Picture(Shape::Cross),
                 {.spread = {0, 30},
                  .area = {0.5f, 0.2f, 0.5f},
                  .lifetime = {0.7f, 1.1f},
                  .speed = {2.5f, 4.5f},
                  .gravity = 3,
                  .drag = 1.5f,
                  .size = {0.22f, 0.36f},
                  .sizeEnvelope = {0.15f, 0.4f},
                  .rotation = {-20, 20},
                  .palette = {kGreen, kGreen.Shaded(1.2f), kWhite}});
}

// Adds a wider ring, more dust and bigger stones around a full Explosion. Debris is used twice,
// under "Stones" and again on the object by Explosion, each time with a dust child of its own. The
// name "Dust" is therefore used twice directly under the object, so do not look a layer up by that
// name.
ParticleSystem& Blast(SceneObject& object) {
    ParticleSystem& ring = Shockwave(Layer(object, "Ring"), kSand);
    ring.size = {1.2f, 1.2f};
    ParticleSystem& dust = Dust(Layer(object, "Dust"), kSand);
    dust.bursts = {{0, 16}};
    dust.speed = {4, 8};
    dust.size = {0.6f, 1.0f};
    ParticleSystem& stones = Debris(Layer(object, "Stones"), kStone);
    stones.bursts = {{0, 18}};
    stones.speed = {6, 11};
    stones.size = {0.18f, 0.36f};
    return Explosion(object);
}

// The spread decides how the drops leave the head: 15 to 70 degrees throws them up and out, while
// the 60 to 85 of Tears sends them nearly level.
ParticleSystem& Sweat(SceneObject& object) { return Stream(object, 12, Picture(Shape::Drop), Droplets({15, 70})); }

ParticleSystem& Tears(SceneObject& object) { return Stream(object, 26, Picture(Shape::Drop), Droplets({60, 85})); }

ParticleSystem& Bubbles(SceneObject& object) {
    return Stream(object, 8, Picture(Shape::Bubble),
                  {.spread = {0, 40},
                   .area = {0.7f, 0.1f, 0.7f},
                   .lifetime = {0.9f, 1.6f},
                   .speed = {0.4f, 1},
                   .gravity = -0.3f,
                   .size = {0.15f, 0.38f},
                   .sizeEnvelope = {0.25f, 0.05f},
                   .palette = {kWhite, kGlass}});
}

ParticleSystem& Smoke(SceneObject& object, Color color) {
    return Stream(object, 6, Picture(Shape::Puff),
                  {.spread = {0, 14},
                   .lifetime = {1.3f, 1.9f},
                   .speed = {0.8f, 1.2f},
                   .size = {0.25f, 0.36f},
                   .growth = 2.6f,
                   .sizeEnvelope = {0.1f, 0.2f},
                   .rotation = {-25, 25},
                   .spin = {-20, 20},
                   .startColor = color.WithAlpha(0.8f),
                   .alphaEnvelope = {0, 0.8f}});
}

ParticleSystem& Steam(SceneObject& object) {
    return Stream(object, 7, Picture(Shape::Puff),
                  {.spread = {0, 10},
                   .area = {0.5f, 0.05f, 0.5f},
                   .lifetime = {1.4f, 2.2f},
                   .speed = {0.5f, 0.9f},
                   .drag = 0.3f,
                   .orbit = 25,
                   .size = {0.22f, 0.34f},
                   .growth = 3,
                   .sizeEnvelope = {0.15f, 0},
                   .rotation = kAnyAngle,
                   .spin = {-30, 30},
                   .startColor = kWhite.WithAlpha(0.7f),
                   .alphaEnvelope = {0.15f, 0.75f}});
}

ParticleSystem& Sizzle(SceneObject& object) {
    return Stream(object, 14, Picture(Shape::Drop),
                  {.spread = {0, 35},
                   .area = {0.7f, 0, 0.6f},
                   .lifetime = {0.2f, 0.35f},
                   .speed = {1.2f, 2.2f},
                   .gravity = 9,
                   .size = {0.04f, 0.07f},
                   .sizeEnvelope = {0, 0.4f},
                   .palette = {kLamp, kYellow, kWhite},
                   .facing = Facing::Velocity,
                   .stretch = 0.03f});
}

ParticleSystem& Suds(SceneObject& object) {
    Stream(Layer(object, "Glints"), 5, Picture(Shape::Sparkle),
           {.area = {0.4f, 0.1f, 0.3f},
            .lifetime = {0.3f, 0.5f},
            .speed = {0.2f, 0.5f},
            .size = {0.15f, 0.26f},
            .sizeEnvelope = {0.4f, 0.5f},
            .spin = {-120, 120},
            .palette = {kWhite, kLamp}})
        .sortingOrder = 1;
    return Stream(object, 14, Picture(Shape::Bubble),
                  {.spread = {0, 60},
                   .area = {0.25f, 0.02f, 0.18f},
                   .lifetime = {0.5f, 0.9f},
                   .speed = {0.2f, 0.6f},
                   .gravity = -0.2f,
                   .drag = 2,
                   .size = {0.06f, 0.14f},
                   .sizeEnvelope = {0.2f, 0.2f},
                   .palette = {kWhite, kGlass, kWhite}});
}

ParticleSystem& Healing(SceneObject& object) {
    Stream(Layer(object, "Sparkles"), 5, Picture(Shape::Sparkle),
           {.area = {0.8f, 0.3f, 1.6f},
            .lifetime = {0.5f, 0.8f},
            .speed = {0.2f, 0.5f},
            .size = {0.2f, 0.34f},
            .sizeEnvelope = {0.4f, 0.5f},
            .spin = {-90, 90},
            .palette = {kWhite, kLamp}})
        .sortingOrder = 1;
    return Stream(object, 9, Picture(Shape::Cross),
                  {.spread = {0, 10},
                   .area = {0.8f, 0.1f, 1.6f},
                   .lifetime = {0.9f, 1.3f},
                   .speed = {0.7f, 1.2f},
                   .drag = 0.5f,
                   .size = {0.16f, 0.28f},
                   .sizeEnvelope = {0.25f, 0.35f},
                   .rotation = {-15, 15},
                   .palette = {kGreen, kGreen.Shaded(1.25f), kWhite}});
}

ParticleSystem& Fuse(SceneObject& object) {
    ParticleSystem& smoke = Smoke(Layer(object, "Smoke"), kGrey);
    // Smoke has already configured its stream for 6 a second, so the thinner thread is made by
    // overwriting the fields.
    smoke.rateOverTime = 4;
    smoke.size = {0.12f, 0.18f};
    return Stream(object, 35, Picture(Shape::Drop),
                  {.spread = kEveryWay,
                   .lifetime = {0.18f, 0.32f},
                   .speed = {1.2f, 2.6f},
                   .gravity = 5,
                   .size = {0.06f, 0.1f},
                   .sizeEnvelope = {0, 0.5f},
                   .palette = {kYellow, kOrange, kWhite},
                   .facing = Facing::Velocity,
                   .stretch = 0.04f});
}

ParticleSystem& Twinkle(SceneObject& object, Color color) {
    // The sparkles move along with the object and have almost no speed of their own, so they stay
    // in the unit cube around it.
    return Stream(object, 6, Picture(Shape::Sparkle),
                  {.followEmitter = true,
                   .area = {1, 1, 1},
                   .lifetime = {0.5f, 0.8f},
                   .speed = {0, 0.2f},
                   .size = {0.25f, 0.5f},
                   .sizeEnvelope = {0.5f, 0.5f},
                   .spin = {-60, 60},
                   .palette = {color, kWhite}});
}

ParticleSystem& StunStars(SceneObject& object) {
    // The stars have no speed: they start half a unit from the centre and the orbit carries them
    // round. At 4 a second for 1.2 seconds each, four or five are visible at a time.
    return Stream(object, 4, Picture(Shape::Star),
                  {.followEmitter = true,
                   .spread = {85, 95},
                   .radius = 0.5f,
                   .lifetime = {1.2f, 1.2f},
                   .speed = {},
                   .orbit = 260,
                   .size = {0.26f, 0.32f},
                   .sizeEnvelope = {0.12f, 0.15f},
                   .spin = {120, 200},
                   .startColor = kYellow});
}

ParticleSystem& Snore(SceneObject& object) {
    // The direction leans towards +X so the letters drift to one side as they rise. At 1.5 a
    // second for 2 seconds, about three show at once.
    return Stream(object, 1.5f, Picture(Shape::Snore),
                  {.direction = {0.35f, 1, 0},
                   .spread = {0, 6},
                   .lifetime = {2, 2},
                   .speed = {0.6f, 0.7f},
                   .size = {0.18f, 0.18f},
                   .growth = 2.4f,
                   .sizeEnvelope = {0.1f, 0},
                   .rotation = {-15, 15},
                   .alphaEnvelope = {0, 0.35f}});
}

}  // namespace content::particles
