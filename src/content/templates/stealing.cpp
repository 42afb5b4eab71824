/*
 * Sets up both sides of pickpocketing: the purses that people carry and the ring with which the
 * player empties them. Purses turns the asset file into pools of possible contents, keyed by the
 * kind of person. AddCarrier and AddStealRing each build a trigger on the theft layer that starts
 * disabled, along with the visuals that their components switch. The ring's listener ties it to
 * the quest and to daytime.
 */
#include "content/templates/stealing.h"

#include <map>

#include "content/art/mesh_builder.h"
#include "content/art/palette.h"
#include "content/art/sounds.h"
#include "content/economy/currencies.h"
#include "content/flags.h"
#include "content/layers.h"
#include "content/screens/bars.h"
#include "content/screens/buttons.h"
#include "engine/audio/audio_source.h"
#include "engine/data/asset_file.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/ids/id_holder.h"
#include "foundation/states/game_state_listener.h"
#include "presentation/camera/face_target.h"
#include "presentation/effects/sound_handler.h"
#include "prison/stealing/currency_stealer.h"
#include "prison/stealing/tween_animation_player.h"

namespace content {
namespace {

using engine::SceneObject;

constexpr float kPurseReach = 0.3f;
constexpr float kMarkerHeight = 2.5f;

struct PurseRecord {
    float seconds = 0;
    /// Amounts by currency id.
    std::map<std::string, int> holds;

    // The strings are the keys in the asset file, so renaming one means changing the file as well.
    void Fields(engine::FieldList& f) {
        f("seconds", seconds);
        f("holds", holds);
    }
};

struct PurseTable {
    std::vector<PurseRecord> inmate, leaningInmate, guard;

    void Fields(engine::FieldList& f) {
        f("inmate", inmate);
        f("leaningInmate", leaningInmate);
        f("guard", guard);
    }
};

// Makes a holder that serves as the pool's key and adds one purse per record under it. A list
// without records leaves the kind without an entry in stealPool, since the entry is made inside
// the loop.
game::IdHolder& AddPool(game::StealQuestData& data, const std::string& id, const std::vector<PurseRecord>& records) {
    auto& kind = engine::Assets::Create<game::IdHolder>(id);
    kind.id = id;
    for (const PurseRecord& record : records) {
        game::StealCurrencyData& purse = data.stealPool[kind].emplace_back();
        purse.duration = record.seconds;
        // The map is sorted by currency id, so the costs come in that order and not in the file's.
        for (const auto& [currency, amount] : record.holds) purse.costs.push_back({currencies::Get(currency), amount});
    }
    return kind;
}

/// Off until it is armed.
engine::SphereCollider& AddReach(SceneObject& object, float radius) {
    object.SetLayer(layers::kTheft);
    auto& sphere = object.AddComponent<engine::SphereCollider>();
    sphere.SetTrigger(true);
    sphere.SetRadius(radius);
    sphere.SetEnabled(false);
    return sphere;
}

engine::MeshPtr PouchMesh() {
    MeshBuilder pouch;
    pouch.Sphere(0.17f, palette::kMoney);
    // The cone stands on its point and opens above the ball like a gathered neck. The gold ring
    // ties it at 0.16, just under the ball's top at 0.17.
    pouch.Cone(0.1f, 0.12f, palette::kMoney).Turn(180).At(0, 0.19f, 0);
    pouch.Torus(0.055f, 0.022f, palette::kGold, 8, 4).At(0, 0.16f, 0);
    return pouch.Build("Pouch");
}

// The canvas is about 2.1 m by 0.8 m (190 by 70 units at 90 per metre) and starts hidden. Its
// height counts from the purse object, which stands at the person's origin and not at his belt.
game::StealCurrencyWorldCanvas& AddMarker(SceneObject& purse) {
    const auto canvas = kit::WorldCanvas(purse, "PurseMarker", {190, 70}, 90).Hidden();
    canvas->GetTransform().SetLocalPosition({0, kMarkerHeight, 0});
    canvas.Add<game::FaceTarget>();

    auto& marker = canvas.Add<game::StealCurrencyWorldCanvas>();
    marker.currencyLayoutHandler = buttons::CostRow(canvas, "Contents", false).At(kit::align::kTop);
    marker.fillBarController = bars::Bar(canvas, "Left", palette::kGreen, {110, 20}).At(kit::align::kBottom, {0, 10});
    return marker;
}

/// A ring of dashes with a radius of 1, lying on the ground.
SceneObject& AddDashes(SceneObject& parent, std::string name, engine::Color color) {
    MeshBuilder dashes;
    // Sixteen dashes of 0.26 on a circumference of 6.28 leave gaps of about 0.13. With a radius of
    // 1 the scale of the parent is the ring's radius, which is why the ring's transform can serve
    // as radiusTransform.
    dashes.Rectangle(0.26f, 0.07f, color).Turn(-90).At(0, 0, 1).Ring(16);
    dashes.Disc(0.97f, color.WithAlpha(0.15f), 32).Turn(-90);

    SceneObject& object = parent.AddChild(std::move(name), {0, 0.04f, 0});
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = dashes.Build("StealRing");
    renderer.SetMaterial(engine::MakeUnlitMaterial());
    renderer.castShadows = false;
    return object;
}

game::SoundHandler& AddRustle(SceneObject& object) {
    auto& rustle = object.AddComponent<game::SoundHandler>();
    rustle.audioSource = object.AddComponent<engine::AudioSource>();
    rustle.audioSource->clip = SoundClip("rustle");
    rustle.audioSource->loop = true;
    return rustle;
}

}  // namespace

game::StealQuestData& Purses() {
    return engine::Assets::Define<game::StealQuestData>("Purses", [](game::StealQuestData& data) {
        const auto table = engine::ReadAssetFile<PurseTable>("purses.json");
        data.prisonerDefault = AddPool(data, "inmate_purse", table.inmate);
        data.prisonerWall = AddPool(data, "leaning_inmate_purse", table.leaningInmate);
        data.guardian = AddPool(data, "guard_purse", table.guard);
    });
}

game::QuestCurrencyCarrier& AddCarrier(SceneObject& person) {
    // One mesh is built at the first call and shared by all carriers.
    static const engine::MeshPtr mesh = PouchMesh();
    SceneObject& object = person.AddChild("Purse");
    SceneObject& pouch = object.AddChild("Pouch", {0.36f, 0.62f, -0.12f});
    pouch.AddComponent<engine::MeshRenderer>().mesh = mesh;
    // The pouch is hidden until the exchange's toggles enable it. The trigger and the carrier are
    // on the parent, so they don't go inactive with it.
    pouch.SetActive(false);

    auto& carrier = object.AddComponent<game::QuestCurrencyCarrier>();
    carrier.exchangeData.trigger = AddReach(object, kPurseReach);
    carrier.exchangeData.toggles.enabled = {pouch};
    carrier.indicator = AddMarker(object);
    return carrier;
}

game::QuestCurrencyStealer& AddStealRing(SceneObject& player) {
    SceneObject& object = player.AddChild("StealRing");
    SceneObject& ring = object.AddChild("Ring");
    SceneObject& idle = AddDashes(ring, "Idle", palette::kWhite);
    SceneObject& busy = AddDashes(ring, "Busy", palette::kGreen);

    auto& spin = object.AddComponent<game::TweenAnimationPlayer>();
    // The player gets a function that makes the tween, not a running one. A full turn ends in the
    // orientation it started from, hence Beyond360, and linear easing keeps the speed at 120
    // degrees a second across the loop's seam.
    spin.tweenAnimations = {[&dashes = busy.GetTransform()] {
        return engine::tween::LocalRotate(dashes, {0, 360, 0}, 3, engine::Turn::Beyond360)
            .Ease(engine::Ease::Linear)
            .Loops(engine::Tween::kForever);
    }};

    auto& stealer = object.AddComponent<game::QuestCurrencyStealer>();
    stealer.exchangeData.trigger = AddReach(object, 1);
    stealer.exchangeData.radiusTransform = ring.GetTransform();
    stealer.exchangeData.toggles.enabled = {ring};
    // One toggle with two sides, the turning green ring and the still white one, so that they
    // replace each other.
    stealer.stealVisualToggle.objectToggles = {{{busy}, {idle}}};
    stealer.stealIndicator = spin;
    stealer.soundHandler = AddRustle(object);
    // Both flags have to be held, so nightfall ends the state even while the quest is still on.
    stealer.stealListener = flags::AddListener(object, {flags::Held("steal_quest"), flags::Held("day")});
    return stealer;
}

}  // namespace content
