/*
 * Defines the collectable gems, with mesh, icons and the one scene template that they share. A gem
 * is described by an outline and a colour, from which both its mesh and its two icons are made, so
 * the picture always matches the stone. DefineGems writes the results into the game settings, and
 * the template itself names no gem. In the template an embedded stone is swapped for a freed one,
 * whose animation then plays the flight.
 */
#include "content/templates/gems.h"

#include "content/art/mesh_builder.h"
#include "content/art/particles.h"
#include "content/art/sketch.h"
#include "content/templates/effects.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/template.h"
#include "foundation/markers/world_to_ui_object.h"
#include "foundation/settings/game_settings.h"

namespace content {
namespace {

using namespace palette;
using engine::Ease;
using engine::SceneObject;
using Outline = std::vector<Vector2>;

// Turns outline units into world units: a corner at distance 1 ends up 0.3 from the middle.
constexpr float kRadius = 0.3f;
/// The flat top's share of a gem's width.
constexpr float kTable = 0.55f;

struct Gem {
    // Names the mesh as it stands, and the asset and the icons with "gem_" before it, so it must
    // be unique.
    const char* id;
    const char* name;
    Color color;
    /// Within the unit circle. Both the mesh and the icon are cut from it.
    Outline outline;
};

/// With `inner`, every second corner lies that far out.
Outline Polygon(int corners, float width = 1, float inner = 1) {
    Outline outline;
    for (int i = 0; i < corners; ++i) {
        // Starts at the top and goes anticlockwise. Polygon(4, 0.85) gives (0, 1), (-0.85, 0), (0,
        // -1) and (0.85, 0). With `inner` the number of corners should be even, or the last and
        // the first would both be outer ones: 10 corners make a star of five points.
        const float angle = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(corners);
        outline.push_back(Vector2(-std::sin(angle) * width, std::cos(angle)) * (i % 2 == 0 ? 1 : inner));
    }
    return outline;
}

/// From the right half, listed upwards.
Outline Symmetric(Outline half) {
    // Goes back down the original points and appends their mirror images, which closes the outline
    // anticlockwise, the same way round as Polygon. Points on the axis are not doubled: the three
    // of `brilliant` become five, with (-0.55, 0.8) and (-1, 0.25) added. The index is used
    // because the vector grows during the loop, which could leave iterators dangling.
    for (size_t i = half.size(); i-- > 0;) {
        if (half[i].x > 0) half.emplace_back(-half[i].x, half[i].y);
    }
    return half;
}

std::vector<Gem> Gems() {
    const Outline brilliant = Symmetric({{0, -1}, {1, 0.25f}, {0.55f, 0.8f}});
    const Outline step = Symmetric({{0.4f, -0.95f}, {0.72f, -0.6f}, {0.72f, 0.6f}, {0.4f, 0.95f}});
    const Outline drop = Symmetric({{0.35f, -0.95f}, {0.72f, -0.55f}, {0.66f, 0}, {0, 1}});
    const Outline heart = Symmetric({{0, -0.95f}, {0.95f, 0.1f}, {0.9f, 0.6f}, {0.45f, 0.85f}, {0, 0.5f}});
    return {
        {"ruby", "Runaway Ruby", kRed, brilliant},
        {"emerald", "Escapee's Emerald", kGreen, step},
        {"sapphire", "Sneaky Sapphire", kBlue, drop},
        {"amethyst", "Alibi Amethyst", kPurple, Polygon(6, 0.85f)},
        {"topaz", "Tunneller's Topaz", kOrange, Polygon(4, 0.85f)},
        {"quartz", "Sweetheart Quartz", kPink, heart},
        {"jade", "Jailbird Jade", kTeal, Polygon(5)},
        {"citrine", "Sheriff's Citrine", kYellow, Polygon(10, 1, 0.58f)},
        {"garnet", "Getaway Garnet", kBrick, Polygon(8)},
        {"moonstone", "Midnight Moonstone", kMattress, Polygon(10, 0.75f)},
        {"peridot", "Parole Peridot", kGrass, Polygon(8, 1, 0.55f)},
        {"diamond", "Warden's Diamond", kGem, brilliant},
    };
}

engine::MeshPtr GemMesh(const Gem& gem) {
    MeshBuilder m;
    // Laid flat to be tapered, then stood up again.
    m.Extrude(gem.outline, 0.5f, gem.color)
        .Turn(-90)
        .Taper(kTable)
        .Turn(90)
        .Faceted()
        .Gradient(gem.color.Shaded(0.7f))
        .Scale(kRadius);
    // The offset comes before the last scaling and so shrinks with the shape: 0.26 becomes 0.078.
    // The glint below starts from 0.28 and ends at 0.084, which keeps it just in front of this
    // plate instead of flickering within it.
    m.Plate(gem.outline, gem.color.Shaded(1.25f)).Scale(kTable).At(0, 0, 0.26f).Scale(kRadius);
    m.Plate(Polygon(8, 1, 0.25f), kWhite).Scale(0.3f).At(0.25f, 0.3f, 0.28f).Scale(kRadius);
    return m.Build(gem.id);
}

engine::SpritePtr GemIcon(const Gem& gem, bool isFound) {
    // Scales a copy of the outline, so the gem keeps its unit size for the mesh. The full shape
    // uses 28 and the flat top 28 * 0.55 = 15.4, the same share as on the mesh.
    const auto shape = [&gem](float radius) {
        Outline corners = gem.outline;
        for (Vector2& corner : corners) corner *= radius;
        return Sketch::Polygon(corners, 1);
    };
    const Color color = isFound ? gem.color : kConcrete;
    // All that the drawing needs is captured by value, the two shapes included, so it does not
    // depend on `gem` or on this call's locals.
    const auto draw = [color, isFound, girdle = shape(28), table = shape(28 * kTable)](Sketch& sketch) {
        sketch.Shade(girdle, color, color.Shaded(0.65f));
        // A gem not yet found keeps its silhouette but loses its colour, its flat top and its
        // glint.
        if (isFound) {
            sketch.Shade(table, color.Shaded(1.35f), color);
            sketch.Fill(Sketch::Disc({-7, 8}, 3), kWhite);
        }
        sketch.Outline(isFound ? kInk : kGrey, 2.5f, 1.5f);
    };
    // The two icons need different names, such as "gem_ruby" and "gem_ruby_unknown", since they
    // are separate pictures.
    return Sketch::MakeSprite(std::string("gem_") + gem.id + (isFound ? "" : "_unknown"), Vector2(68), draw);
}

// Leaves the mesh unset, because the template is the same for all gems and the meshes are in the
// gems' own data.
engine::MeshRenderer& AddStone(SceneObject& object) {
    auto& stone = object.AddComponent<engine::MeshRenderer>();
    stone.castShadows = stone.receiveShadows = false;
    stone.OwnMaterial()->glow = 0.9f;
    return stone;
}

/// A freed gem passes in front of everything else in the world.
void BringToFront(engine::Renderer& renderer, int layer) {
    renderer.OwnMaterial()->alwaysOnTop = true;
    // With depth out of play, the queue alone decides what covers what. A higher layer is drawn
    // later, so the stone at 2 covers its rays at 1.
    renderer.OwnMaterial()->renderQueue = engine::Material::kTransparentQueue + layer;
}

void AddRays(SceneObject& object) {
    MeshBuilder m;
    // Ten blades 36 degrees apart make the full circle. Each has its tip at the middle and reaches
    // out to 0.7, where it is 0.2 wide.
    for (int ray = 0; ray < 10; ++ray) {
        m.Plate({{0, 0}, {0.1f, 0.7f}, {-0.1f, 0.7f}}, kLamp.WithAlpha(0))
            .Gradient(kLamp)
            .Turn(0, 0, 36.0f * static_cast<float>(ray));
    }
    auto& rays = object.AddComponent<engine::MeshRenderer>();
    rays.mesh = m.Build("GemRays");
    // The material has to be set before BringToFront, which changes the material that the renderer
    // then has.
    rays.SetMaterial(engine::MakeUnlitMaterial());
    BringToFront(rays, 1);
}

/// It swells on its way to the middle of the screen, and shrinks on its way to the button.
engine::ClipPtr FlightClip() {
    using engine::kOne;
    // The empty path is the object with the animator, and "Rays" and "Stone" are its children, so
    // those names must match BuildGemObject. The scale holds at 1.6 until 0.5 seconds, and at 3.6
    // from 1.1 to 2, while the stone rocks from side to side. It is back to 1 at 2.5, and the rays
    // turn on to the end at 3.
    return engine::AnimationClip("GemFlight", 3)
        .Scale("", {{0, kOne},
                    {0.3f, kOne * 1.6f, Ease::OutBack},
                    {0.5f, kOne * 1.6f},
                    {1.1f, kOne * 3.6f, Ease::OutBack},
                    {2, kOne * 3.6f},
                    {2.5f, kOne, Ease::InQuad}})
        .Turn("Rays", {{0, engine::kZero}, {3, {0, 0, 200}}})
        .Turn("Stone", {{1, engine::kZero},
                        {1.3f, {0, 30, 8}, Ease::InOutSine},
                        {1.7f, {0, -30, -8}, Ease::InOutSine},
                        {2, engine::kZero, Ease::InOutSine}})
        .Share();
}

void BuildGemObject(SceneObject& root) {
    auto& item = root.AddComponent<game::WorldToUIObject>();
    SceneObject& embedded = root.AddChild("Embedded");
    item.filter = AddStone(embedded);

    SceneObject& freed = root.AddChild("Freed");
    // Switched off before the animator is added, so the flight waits until the highlight effect
    // activates this object.
    freed.SetActive(false);
    item.filter2 = AddStone(freed.AddChild("Stone"));
    BringToFront(*item.filter2, 2);
    AddRays(freed.AddChild("Rays"));
    freed.AddComponent<engine::Animator>(engine::AnimatorController::Playing(FlightClip()));

    // A child of the root and not of the embedded stone, so swapping the stones does not switch it
    // off.
    SceneObject& twinkle = root.AddChild("Twinkle", {0, 0, 0.2f});
    twinkle.GetTransform().SetLocalScale(Vector3(0.6f));
    item.showEffects.emplace_back().effects = {effects::Particles(particles::Twinkle(twinkle))};
    // The swap and the sound belong to the root, which stays active while the two stones change
    // places.
    item.highlightEffects.emplace_back().effects = {effects::Activate(root, {freed}, {embedded}),
                                                    effects::Sound(root, "gem")};
}

}  // namespace

const std::vector<engine::Ref<game::GemData>>& DefineGems() {
    game::GemDataContainer& container = game::GameSettings::Define().customSettings.gemDataContainer;
    container.itemTemplate = engine::Template::Define("Gem", BuildGemObject);
    // Emptied first, so a repeated call does not list the gems twice. The returned reference is to
    // this same list, so a later call also changes what earlier callers see.
    container.gems.clear();
    for (const Gem& gem : Gems()) {
        container.gems.emplace_back(
            engine::Assets::Define<game::GemData>(std::string("gem_") + gem.id, [&gem](game::GemData& data) {
                data.id = gem.id;
                data.displayName = gem.name;
                data.icon = GemIcon(gem, true);
                data.iconDisabled = GemIcon(gem, false);
                // The mesh is built once and used for both states.
                data.mesh = data.highlightMesh = GemMesh(gem);
            }));
    }
    return container.gems;
}

}  // namespace content
