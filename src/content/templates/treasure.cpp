/*
 * Builds what digging uncovers: pieces of gold and keys under a block, a breakable cage of money
 * and a cell's diamond. Meshes are put together in code, and whatever can fall gets a kinematic
 * body, so it hangs where it was placed until gameplay code releases it. The cage ties its parts
 * to health thresholds and to its break effects, while its money is a separate group handed to the
 * visualizer. Both templates carry their number in their name, so different amounts do not share
 * one.
 */
#include "content/templates/treasure.h"

#include "content/art/block_art.h"
#include "content/art/particles.h"
#include "content/economy/currencies.h"
#include "content/economy/currency_models.h"
#include "content/layers.h"
#include "content/scenes/prison/prison_scenery.h"
#include "content/templates/carrying.h"
#include "content/templates/effects.h"
#include "digging/blocks/block_health_visualizer.h"
#include "digging/blocks/cage_currency.h"
#include "digging/blocks/diamond.h"
#include "digging/blocks/gold_piece.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"

namespace content::treasure {
namespace {

using namespace palette;
using engine::SceneObject;

constexpr Vector3 kCageSize{1.2f, plan::kTunnelHeight, 1.2f};
constexpr int kCageBars = 4;

void Show(SceneObject& object, engine::MeshPtr mesh) {
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.SetMaterial(MakeUndergroundMaterial());
    renderer.SharedMaterial()->glow = 0.9f;
    renderer.castShadows = renderer.receiveShadows = false;
}

/// Held in place until it is let go, and then kept from rolling out of the cut.
engine::Rigidbody& AddLooseBody(SceneObject& object, Vector3 size) {
    object.SetLayer(layers::kDebris);
    object.AddComponent<engine::BoxCollider>().SetSize(size);
    auto& body = object.AddComponent<engine::Rigidbody>();
    body.isKinematic = true;
    body.constraints = engine::BodyConstraints::FreezePositionZ;
    body.angularDrag = 2;
    return body;
}

// Makes the body and the GoldPiece but nothing to see; the caller shows a mesh on the returned
// object or on a child of it.
SceneObject& AddPiece(SceneObject& block, std::string name, Vector3 position, std::string_view currency) {
    SceneObject& object = block.AddChild(std::move(name), position);
    auto& piece = object.AddComponent<game::GoldPiece>();
    piece.rb = AddLooseBody(object, Vector3(0.22f));
    piece.currency = currencies::Get(currency);
    piece.delay = {0.3f, 0.9f};
    return object;
}

void AddTwinkle(SceneObject& object, Color color) {
    // The particles get a child of their own, so the 0.6 scale shrinks them and not the mesh on
    // `object`.
    SceneObject& twinkle = object.AddChild("Twinkle");
    twinkle.GetTransform().SetLocalScale(Vector3(0.6f));
    effects::WhileActive(twinkle, {effects::Particles(particles::Twinkle(twinkle, color))});
}

game::CagePartVisualEffect& AddCagePart(SceneObject& cage, Vector3 position, const MeshBuilder& shape) {
    SceneObject& object = cage.AddChild("CagePart", position);
    const engine::MeshPtr mesh = shape.Build("CagePart");
    Show(object, mesh);
    auto& part = object.AddComponent<game::CagePartVisualEffect>();
    // The collider is half the size of the drawn part, so parts that touch in the frame are not
    // wedged together when let go: a side 1.2 deep gets a box 0.6 deep.
    part.rb = AddLooseBody(object, mesh->bounds.Size() * 0.5f);
    // Lifts the Z lock that AddLooseBody sets; with it, the Z share of the forces below could not
    // throw the part out towards the player.
    part.rb->constraints = engine::BodyConstraints::None;
    part.forces = {{110, 90, 120}, {-90, 110, 130}, {40, 60, 150}};
    part.effectScale = 0.7f;
    part.effectDuration = 0.25f;
    part.delayRandom = {0, 0.2f};
    return part;
}

void AddCageFrame(SceneObject& cage, game::BlockHealthVisualizer& visualizer, int health) {
    // Bars and sides are 0.3 shorter than the cage, and the two slabs take up 0.36 of its height,
    // so each end sinks 0.03 into a slab and no gap shows.
    MeshBuilder bar, slab, back;
    bar.Cylinder(0.032f, kCageSize.y - 0.3f, kSteel, 6).Gradient(kGrey);
    slab.Box({kCageSize.x, 0.18f, kCageSize.z}, kIron, 0.04f);
    slab.Sphere(0.04f, kGold, 5).At(-0.45f, 0, kCageSize.z / 2).Repeat(4, {0.3f, 0, 0});
    back.Box({0.11f, kCageSize.y - 0.3f, kCageSize.z}, kIron, 0.03f);

    auto& atBreak = visualizer.destroyedEffects;
    for (const float side : {-1.0f, 1.0f}) {
        atBreak.AddEffect(AddCagePart(cage, {0, side * (kCageSize.y / 2 - 0.09f), 0}, slab));
        atBreak.AddEffect(AddCagePart(cage, {side * (kCageSize.x / 2 - 0.06f), 0, 0}, back));
    }
    // The bars go one by one from the player's side, the last with the last blow.
    for (int i = 1; i <= kCageBars; ++i) {
        // Divided by one more than the count to keep the bars clear of the sides: the four stand
        // at x = 0.36, 0.12, -0.12 and -0.36.
        const float share = static_cast<float>(i) / (kCageBars + 1);
        const Vector3 position{kCageSize.x * (0.5f - share), 0, kCageSize.z / 2 - 0.06f};
        game::HealthEffectPair& pair = visualizer.pairs.emplace_back();
        // Multiplied before the integer division, which loses less: a health of 10 gives 7, 5, 2
        // and 0, where dividing 10 by 4 first would give 6, 4, 2 and 0.
        pair.value = health * (kCageBars - i) / kCageBars;
        pair.scaleEffects.AddEffect(AddCagePart(cage, position, bar));
    }
}

game::CageCurrencyContainer& AddHoard(SceneObject& cage) {
    MeshBuilder notes;
    notes.Group([&] { models::Banknotes(notes); }).Turn(55).Scale(0.85f);
    const engine::MeshPtr mesh = notes.Build("Banknotes");

    SceneObject& object = cage.AddChild("Hoard", {0, 0.3f - kCageSize.y / 2, 0});
    for (int i = 0; i < 12; ++i) {
        // Two bundles to a row, one on each side, and each row higher, narrower and further back:
        // i = 5 is row 2, at x = -0.2, y = 0.38, z = 0.2.
        const auto row = static_cast<float>(i / 2);
        const float spread = (i % 2 == 0 ? 1 : -1) * (0.25f - 0.025f * row);
        SceneObject& bundle = object.AddChild("Bundle", {spread, 0.19f * row, 0.3f - 0.05f * row});
        Show(bundle, mesh);
        auto& coin = bundle.AddComponent<game::CageCurrency>();
        coin.rigid = AddLooseBody(bundle, {0.45f, 0.22f, 0.22f});
        coin.col = bundle.GetComponent<engine::Collider>();
    }

    auto& hoard = object.AddComponent<game::CageCurrencyContainer>();
    // Runs after the loop, since it can only find bundles that are already there.
    hoard.FindCageCurrencies(object);
    hoard.RandomizeRotation({10, 15, 14}, true);
    hoard.currency = currencies::Get(currencies::kMoney);
    hoard.force = {30, 190, 0};
    hoard.randomForce = {120, 50, 0};
    hoard.taskDuration = 1.1f;
    hoard.moveDuration = 0.45f;
    hoard.moveDelay = {0, 0.6f};
    return hoard;
}

}  // namespace

void AddNugget(SceneObject& block, Vector3 position) {
    Show(AddPiece(block, "Gold", position, currencies::kGold), block_art::Nugget(block.GetTransform().ChildCount()));
}

void AddKey(SceneObject& block, Vector3 position) {
    MeshBuilder key;
    key.Group([&] { models::Key(key); }).Turn(90).Turn(0, 0, 60).Scale(1.25f).At(0, 0, -0.3f);
    // A piece lies any way round, but a key has to be seen from the side.
    SceneObject& face = AddBillboard(AddPiece(block, "Key", position, currencies::kKey), "Face", engine::kZero);
    Show(face, key.Build("Key"));
    AddTwinkle(face, kLamp);
}

engine::Template& Cage(int health) {
    return engine::Template::Define("Cage" + std::to_string(health), [health](SceneObject& root) {
        auto& visualizer = root.AddComponent<game::BlockHealthVisualizer>();
        visualizer.offsetY = plan::kTunnelFloorY + plan::kTunnelHeight / 2;
        SceneObject& cage = root.AddChild("Cage");
        visualizer.hitEffects.effects = {effects::Punch(cage, 0.06f, 0.2f)};
        // Assigned before AddCageFrame, which adds the frame's parts to these same effects; the
        // other way round they would be lost.
        visualizer.destroyedEffects.effects = {effects::Burst(cage, "coins")};
        AddCageFrame(cage, visualizer, health);
        // Hangs under the root and not under the cage, so the punch on the cage does not move the
        // money.
        visualizer.cageCurrencyContainer = AddHoard(root);
    });
}

engine::Template& CellDiamond(int amount) {
    return engine::Template::Define("CellDiamond" + std::to_string(amount), [amount](SceneObject& root) {
        MeshBuilder gem;
        // It flies turned by 270 degrees about X, and must then stand upright.
        gem.Group([&] { models::Diamond(gem); }).At(0, -0.2f, 0).Scale(1.6f).Turn(90);
        // With the mesh's own 90 this makes 370 degrees, so at rest the gem leans by 10; at the
        // 270 of the flight the sum is 360 and it stands upright.
        SceneObject& model = root.AddChild("Model", {0, 0.6f, 0}, {280, 0, 0});
        Show(model, gem.Build("Diamond"));
        AddTwinkle(model, kWhite);

        auto& diamond = root.AddComponent<game::Diamond>();
        diamond.amount = amount;
        diamond.model = model;
        // It backs away and rises before it dives.
        diamond.XZtween = {{0, 0}, {0.4f, -0.25f}, {1, 1, 4, 4}};
        diamond.heightTween = {{0, 0, 6, 6}, {0.55f, 2.2f}, {1, 1, -4, -4}};
        diamond.trail = model.AddComponent<engine::TrailRenderer>();
        // Quiet until something turns it on, so a waiting diamond draws no trail.
        diamond.trail->emitting = false;
        diamond.trail->startWidth = 0.35f;
        diamond.trail->startColor = kGem;
        diamond.trail->endColor = kGem.WithAlpha(0);
    });
}

}  // namespace content::treasure
