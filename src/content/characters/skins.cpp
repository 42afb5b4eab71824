/*
 * Builds the looks a character model can switch between, as lists that pair a skin id with the
 * objects to enable and to disable. For the player, AddPlayerSkins has AddPlayerLooks make the
 * props, bodies and pairs, then wires the controller that picks among them. AddThemedLooks does
 * the like for other people, with hoods over their plain bodies and two whole costumes. Costumes
 * and props are hidden as they are built, so a new model starts in its plain body. The show
 * controller stands apart from this, but uses the same ids for its states and triggers.
 */
#include "content/characters/skins.h"

#include <fmt/format.h>

#include "content/art/character/character_controller.h"
#include "content/art/character/clips.h"
#include "content/art/character/costumes.h"
#include "content/art/character/skin_clips.h"
#include "content/shop/products.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/world/scene_object.h"
#include "idle/appearance/character_customization.h"
#include "idle/characters/character_animator.h"
#include "presentation/effects/transform_effects.h"
#include "shop/products/iap_product_item.h"
#include "shop/skins/skin_controller.h"
#include "shop/skins/skin_effects.h"

namespace content::skins {
namespace {

using engine::SceneObject;
using game::IdTogglePair;
using game::ObjectToggle;

struct Dressing {
    const char* id;
    Costume costume;
};

// Andy has no row, because his body is the "Skin" child that the model already has.
constexpr Dressing kCostumes[] = {{kMagician, Costume::Magician}, {kCowboy, Costume::Cowboy}, {kBoss, Costume::Boss},
                                  {kPirate, Costume::Pirate},     {kKing, Costume::King},     {kMiner, Costume::Miner}};

/// Costumes are made once and worn by every model that has them.
const engine::MeshPtr& SharedCostume(Costume costume) {
    // A map keeps its entries in place when others are added, so the references handed out stay
    // valid. The first request for a costume finds an empty pointer and builds the mesh; later
    // ones reuse it.
    static std::map<Costume, engine::MeshPtr> meshes;
    engine::MeshPtr& mesh = meshes[costume];
    if (!mesh) mesh = CostumeMesh(costume);
    return mesh;
}

SceneObject& AddProp(engine::Transform& parent, std::string name, const engine::MeshPtr& mesh) {
    SceneObject& prop = parent.GetObject().AddChild(std::move(name));
    prop.AddComponent<engine::MeshRenderer>().mesh = mesh;
    return prop;
}

engine::Transform& AddPoint(engine::Transform& parent, std::string name, engine::Vector3 position,
                            engine::Vector3 angles = engine::kZero) {
    return parent.GetObject().AddChild(std::move(name), position, angles).GetTransform();
}

/// A prop that hops between where it rests (the effect played) and where it goes (the effect reset).
game::CharacterAttachableEffect& Attach(const CharacterRig& rig, SceneObject& prop, engine::Transform& away,
                                        float seconds) {
    // The effects sit on the model's root and not on the prop, so hiding the prop does not switch
    // off the object that holds them.
    SceneObject& root = rig.animator->GetObject();
    auto& move = root.AddComponent<game::TweenLocalMoveEffect>();
    move.target = prop.GetTransform();
    // The resting place is whatever parent the prop has at this moment, so the prop must already
    // hang on its rest point when Attach is called.
    move.enabledData = {
        .duration = seconds, .power = 0.12f, .ease = engine::Ease::OutQuad, .target = prop.GetTransform().Parent()};
    move.disabledData = {.duration = seconds, .power = 0.06f, .ease = engine::Ease::OutQuad, .target = away};
    auto& attachable = root.AddComponent<game::CharacterAttachableEffect>();
    attachable.effect = move;
    return attachable;
}

/// Everything that the magician, the cowboy and the boss carry, with the effects that move it.
struct Props {
    // This is the holder that moves between sleeve and hand, not the flower mesh inside it.
    SceneObject& flower;
    SceneObject& hat;
    SceneObject& glasses;
};

// Needs a rig whose bones exist, and puts the effect handler on the animator's object. The meshes
// are static, so all models share one copy of each prop.
Props AddProps(const CharacterRig& rig) {
    static const engine::MeshPtr flowerMesh = FlowerMesh();
    static const engine::MeshPtr hatMesh = CowboyHatMesh();
    static const engine::MeshPtr glassesMesh = DeadshotGlassesMesh();
    auto& effects = rig.animator->GetObject().AddComponent<game::CharacterSkinEffectHandler>();

    // The flower waits up the right sleeve, and comes out past the fist.
    effects.start = AddPoint(rig[Bone::RightForearm], "FlowerUpSleeve", {0, 0.06f, 0});
    effects.end = AddPoint(rig[Bone::RightHand], "FlowerInHand", {0, 0.03f, 0.03f});
    SceneObject& holder = effects.start->GetObject().AddChild("FlowerHolder");
    effects.target = holder.GetTransform();
    effects.flowerItem = holder.AddComponent<game::JokerFlowerItem>();
    effects.flowerItem->item = AddProp(holder.GetTransform(), "Flower", flowerMesh);
    // There are two switches: the look turns the holder on and off, while the flower inside starts
    // hidden. Choosing the magician therefore does not by itself bring the flower out.
    effects.flowerItem->item->SetActive(false);

    engine::Transform& head = rig[Bone::Head];
    // Offset and tilt belong to the point, not to the hat, so the hat needs no pose of its own and
    // Attach can take its parent as the place to return to.
    SceneObject& hat = AddProp(AddPoint(head, "HatOnHead", kHatRest, {kHatTilt, 0, 0}), "CowboyHat", hatMesh);
    // Held by the brim, crown outwards.
    engine::Transform& hatInHand = AddPoint(rig[Bone::RightHand], "HatInHand", {0, 0.3f, 0.06f}, {80, 0, 0});
    effects.redHatEffect = Attach(rig, hat, hatInHand, 0.25f);

    SceneObject& glasses = AddProp(AddPoint(head, "GlassesOnEyes", engine::kZero), "DeadshotGlasses", glassesMesh);
    engine::Transform& lowered = AddPoint(head, "GlassesLowered", kGlassesLowered, {kGlassesLoweredTilt, 0, 0});
    effects.deadshotGlassEffect = Attach(rig, glasses, lowered, 0.2f);
    return {holder, hat, glasses};
}

// An id without loose props gets an empty list, which leaves the costume's body as the only object
// its look enables.
std::vector<engine::Ref<SceneObject>> PropsOf(const Props& props, std::string_view id) {
    if (id == kMagician) return {props.flower};
    if (id == kCowboy) return {props.hat};
    if (id == kBoss) return {props.glasses};
    return {};
}

// Looks at direct children only and needs the exact name, so "Skin" never matches a costume body
// such as "Skin_king". It throws if there is none, which makes a wrongly built model fail here and
// not later when skins are switched.
SceneObject& FindChild(const SceneObject& parent, std::string_view name) {
    for (const engine::Transform* child : parent.GetTransform().Children()) {
        if (child->GetObject().Name() == name) return child->GetObject();
    }
    throw std::invalid_argument(fmt::format("{} has no child named {}", parent.Name(), name));
}

game::AbbreviationData MakeDescriptions() {
    return {{
        {kAndy, "Andy: stripes, a red headband and a grin"},
        {kMagician, "The Magician: top hat, cape and a flower up his sleeve"},
        {kCowboy, "The Cowboy: a red hat that comes off for a bow"},
        {kBoss, "The Boss: white suit, gold chain, deadshot glasses"},
        {kPirate, "The Pirate: eye patch, beard and a parrot"},
        {kKing, "The King: crown, ermine and a royal cape"},
        {kMiner, "The Miner: hard hat, lamp and overalls"},
    }};
}

// The clip for "magician" must be named "Show_magician". A player skin without such a clip makes
// the building of the show controller throw.
const engine::ClipPtr& ShowClip(std::string_view id) {
    for (const engine::ClipPtr& clip : SkinShowClips()) {
        if (clip->Name() == fmt::format("Show_{}", id)) return clip;
    }
    throw std::invalid_argument(fmt::format("No skin show is called Show_{}", id));
}

engine::ControllerPtr BuildShowController() {
    auto controller = engine::AnimatorController::Create();
    engine::AnimatorLayer& base = controller->Base();
    base.Add(CharacterClip("Idle"));
    for (const std::string_view id : kPlayerSkins) {
        // One id names the trigger, the state and, with its prefix, the clip. Adding a skin to
        // kPlayerSkins thus calls for a matching clip as well.
        controller->AddTrigger(id);
        base.Add(std::string(id), ShowClip(id)).After(1, "Idle", {}, 0.25f);
        // Entered from any state, so a new show can cut into one that is still running without
        // passing through Idle first.
        base.FromAny(std::string(id), {engine::when::Is(std::string(id))}, 0.15f);
    }
    return controller;
}

}  // namespace

const game::AbbreviationData& Descriptions() {
    static const game::AbbreviationData data = MakeDescriptions();
    return data;
}

// Each costume's pair enables its body and props and disables andy: "cowboy" enables Skin_cowboy
// and the hat, and disables Skin. Andy's own pair enables him and disables nothing. The "Skin"
// child must exist before this is called.
game::SkinActivityHandler& AddPlayerLooks(const CharacterRig& rig) {
    SceneObject& root = rig.animator->GetObject();
    SceneObject& andy = FindChild(root, "Skin");
    const Props props = AddProps(rig);

    auto& looks = root.AddComponent<game::SkinActivityHandler>();
    looks.idToggleController.pairs.push_back({kAndy, ObjectToggle({andy}, {})});
    for (const Dressing& dressing : kCostumes) {
        SceneObject& body =
            AddBody(rig, fmt::format("Skin_{}", dressing.id), SharedCostume(dressing.costume)).GetObject();
        ObjectToggle toggle({body}, {andy});
        for (const auto& prop : PropsOf(props, dressing.id)) toggle.enabled.push_back(prop);
        // Hides only what the costume enables. Andy is in the other list, so he stays visible
        // until a costume is chosen.
        for (const auto& object : toggle.enabled) object->SetActive(false);
        looks.idToggleController.pairs.push_back({dressing.id, std::move(toggle)});
    }
    return looks;
}

void Wire(game::SkinController& controller, game::SkinActivityHandler& looks) {
    controller.skinActivityHandler = looks;
    controller.data = Descriptions();
}

game::PlayerSkinController& AddPlayerSkins(const CharacterRig& rig) {
    game::SkinActivityHandler& looks = AddPlayerLooks(rig);
    auto& controller = rig.animator->GetObject().AddComponent<game::PlayerSkinController>();
    Wire(controller, looks);
    return controller;
}

// Walks the enabled lists, which reach andy too because he has a pair of his own.
void ShareMaterial(const game::SkinActivityHandler& looks, const engine::MaterialPtr& material) {
    for (const IdTogglePair& pair : looks.idToggleController.pairs) {
        for (const auto& object : pair.objectToggle.enabled) {
            // Unworn costumes and the flower in its holder are inactive at this point; without
            // Include they would keep their old material.
            for (const auto& renderer : object->GetComponentsInChildren<engine::Renderer>(engine::Inactive::Include))
                renderer->SetMaterial(material);
        }
    }
}

const engine::ControllerPtr& ShowController() {
    static const engine::ControllerPtr controller = BuildShowController();
    return controller;
}

void AddThemedLooks(const CharacterModel& model) {
    static const std::array hoods{SquidHoodMesh(palette::kPink), SquidHoodMesh(palette::kPurple),
                                  SquidHoodMesh(palette::kTeal)};
    SceneObject& root = model.animator.GetObject();
    engine::Transform& head = model.rig[Bone::Head];

    // The plain bodies move into one holder that the whole costumes hide. The dressing destroys the bodies that it
    // does not choose, but never the holder or the costumes, so every look stays safe to switch.
    SceneObject& plain = root.AddChild("Plain");
    auto& looks = root.AddComponent<game::SkinActivityHandler>();
    // An empty toggle names nothing to show or hide, which is just the plain look.
    looks.idToggleController.pairs.push_back({kDefault, {}});
    std::vector<engine::Ref<SceneObject>> hooded;
    // The number is taken before the hood is added, so the names run from SquidHood0 to
    // SquidHood2, in the order pink, purple, teal.
    for (const auto& hood : hoods) hooded.emplace_back(AddProp(head, fmt::format("SquidHood{}", hooded.size()), hood));

    int index = 0;
    for (const game::AppearancePair& pair : model.customization.pairs) {
        if (pair.appearanceAttribute->appearanceAttribute != game::AppearanceAttribute::Body) continue;
        // The holder has no offset of its own, so a body that hung directly under the root stays
        // where it was.
        pair.model->GetTransform().SetParent(&plain.GetTransform(), engine::Keep::LocalPose);
        // The index advances for bodies only, as other attributes are skipped above. Four bodies
        // get hoods 0, 1, 2 and 0 again; looks may share a hood.
        const auto& hood = hooded[static_cast<std::size_t>(index++) % hooded.size()];
        // The look's id is the name of the body's object, so renaming that object renames the
        // look. Nothing is disabled, as the hood goes over the plain body.
        looks.idToggleController.pairs.push_back({pair.model->Name(), ObjectToggle({hood}, {})});
    }
    // The man wears the purple hood and the woman the pink one. Both hide the plain holder, and
    // with it whichever body was chosen.
    for (const auto& [id, costume, hood] : {std::tuple{kSquidMan, Costume::SquidMan, hooded[1]},
                                            std::tuple{kSquidWoman, Costume::SquidWoman, hooded[0]}}) {
        SceneObject& body = AddBody(model.rig, fmt::format("Skin_{}", id), SharedCostume(costume)).GetObject();
        looks.idToggleController.pairs.push_back({id, ObjectToggle({body, hood}, {plain})});
    }
    // Done apart from the loop below because a hood may be in no look: with fewer than three
    // bodies the teal one is never handed out, and would otherwise stay visible.
    for (const auto& hood : hooded) hood->SetActive(false);
    for (const IdTogglePair& pair : looks.idToggleController.pairs) {
        for (const auto& object : pair.objectToggle.enabled) object->SetActive(false);
    }

    auto& controller = root.AddComponent<game::IAPSkinController>();
    controller.skinActivityHandler = looks;
    controller.item = products::Get(products::kSquidPack);
    // Lets code that holds only the model's customization reach the controller.
    model.customization.skinController = controller;
}

}  // namespace content::skins
