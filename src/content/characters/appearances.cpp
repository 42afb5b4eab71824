/*
 * Builds the groups that characters are dressed from, each paired with a model template that holds
 * every body the group can choose. Variants turns a numbered look function into a set of bodies,
 * Model puts the sets into one template, and Author lists a set's bodies as the group's choices.
 * Parts and choices meet only by name, since both sides ask Item for the id that PartName gives.
 * Inmates and patients have a second group for the second prison, which draws on the same template
 * as the first.
 */
#include "content/characters/appearances.h"

#include <fmt/format.h>

#include "content/art/character/character_mesh.h"
#include "content/art/character/held_items.h"
#include "content/characters/model.h"
#include "content/characters/skins.h"
#include "content/templates/effects.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/world/template.h"
#include "idle/appearance/character_customization.h"
#include "idle/characters/character_animator.h"
#include "prison/npc/object_id_pair_handler.h"

namespace content::appearances {
namespace {

using game::AppearanceAttribute;
using game::AppearanceAttributeGroup;
using game::AppearanceAttributeItem;
using Outfitter = void (*)(const CharacterModel&);

/// Whole people, each of whom is one part of a model. That way a dressed model is drawn as a single mesh.
struct Bodies {
    // Stem of the part names; the id of a model's first set also names its template.
    std::string id;
    std::vector<Look> looks;

    // Counts from 1, so index 0 of "guard" is "body_type_guard_1". Model and Author both go
    // through here, which keeps the parts and the choices in step.
    std::string PartName(size_t index) const { return fmt::format("body_type_{}_{}", id, index + 1); }
};

// Calls look with 0 up to count - 1, so a look's place in the list is also its variant number.
Bodies Variants(std::string id, int count, Look (*look)(int)) {
    Bodies bodies{std::move(id), {}};
    for (int variant = 0; variant < count; ++variant) bodies.looks.push_back(look(variant));
    return bodies;
}

// Asking again with the same id gives the same item, which is how a part on the model and a choice
// in a group come to refer to one another.
AppearanceAttributeItem& Item(const std::string& id, AppearanceAttribute kind) {
    return engine::Assets::Define<AppearanceAttributeItem>(id, [&](AppearanceAttributeItem& item) {
        item.id = id;
        item.appearanceAttribute = kind;
    });
}

// The object's name serves as the item's id, so a part must bear the name that its group asks for.
// It starts switched off; otherwise all the bodies of a model would show at once.
void AddPart(const CharacterModel& model, engine::SceneObject& part, AppearanceAttribute kind) {
    part.SetActive(false);
    model.customization.pairs.push_back({Item(part.Name(), kind), part});
}

// Needs at least one set with at least one look, since the first look of the first set supplies
// the runs for the whole model. The sets are captured by value because the callers' own are locals
// that may be gone when the template is built.
engine::Template& Model(const std::vector<Bodies>& sets, Outfitter outfit) {
    return engine::Template::Define("Model_" + sets.front().id, [sets, outfit](engine::SceneObject& root) {
        const CharacterModel model = AddCharacterModel(root, sets.front().looks.front().runs);
        for (const Bodies& bodies : sets) {
            for (size_t i = 0; i < bodies.looks.size(); ++i) {
                AddPart(model, AddBody(model.rig, bodies.PartName(i), bodies.looks[i]).GetObject(),
                        AppearanceAttribute::Body);
            }
        }
        outfit(model);
    });
}

// Offers only the bodies of this one set, even when the model carries more. It assigns ratioGroups
// afresh, so further groups have to be added after the call.
void Author(AppearanceAttributeGroup& group, const Bodies& bodies, engine::Template& model) {
    group.id = bodies.id;
    group.characterCustomization = model;
    game::AppearanceItems items;
    for (size_t i = 0; i < bodies.looks.size(); ++i)
        items.emplace_back(Item(bodies.PartName(i), AppearanceAttribute::Body));
    group.ratioGroups = {{AppearanceAttribute::Body, items, game::AppearanceRatioGroup::kAlways}};
}

void AddTools(const CharacterModel& model) {
    // Static, so that one mesh serves every model that carries the tool.
    static const engine::MeshPtr pickaxe = PickaxeMesh();
    static const engine::MeshPtr mop = MopMesh();
    // The pickaxe goes first and alone, because its object is fetched below as the last pair in
    // the handler. Adding the mop before that would tie the hit effect to the mop.
    AddEquipment(model, kPickaxe, pickaxe);
    // The pick is out while its holder swings at a rock.
    const engine::Ref<engine::SceneObject> pick = model.customization.objectIdPairHandler->pairs.back()->go;
    model.animator.hitEffects.effects = {effects::Activate(model.animator.GetObject(), {pick})};
    AddEquipment(model, kMop, mop);
}

// Both the name of the object on the head and the id of the item that Visitors offers, so the two
// must stay the same.
constexpr char kShades[] = "Shades";

void AddShades(const CharacterModel& model) {
    static const engine::MeshPtr mesh = EyewearMesh(Eyewear::Shades);
    engine::SceneObject& shades = model.rig[Bone::Head].GetObject().AddChild(kShades);
    shades.AddComponent<engine::MeshRenderer>().mesh = mesh;
    AddPart(model, shades, AppearanceAttribute::Glasses);
}

constexpr int kInmateCount = 14;

Look SecondPrisonLook(int variant) {
    // Starts where the first prison's numbers end: variants 0 to 13 ask for looks 14 to 27, and
    // none of the first 14 is used again.
    Look look = InmateLook(kInmateCount + variant);
    look.trousers = palette::kDarkGrey;
    return look;
}

/// Patients and doctors hold nothing that the model must carry; a potion is put into a patient's hand when needed.
void Unequipped(const CharacterModel&) {}

constexpr int kPatientCount = 10;

Look SecondPrisonPatientLook(int variant) {
    // Offset by the number of inmates, not of patients, so variant 0 is built from look 14, the
    // same number as the first inmate of the second prison.
    Look look = PatientLook(kInmateCount + variant);
    look.trousers = palette::kDarkGrey;
    return look;
}

}  // namespace

AppearanceAttributeGroup& Inmates() {
    return engine::Assets::Define<AppearanceAttributeGroup>("inmate", [](AppearanceAttributeGroup& group) {
        const Bodies first = Variants("inmate", kInmateCount, InmateLook);
        const Bodies second = Variants("veteran", kInmateCount, SecondPrisonLook);
        // One template holds both sets, 28 bodies in all, so the same model can be dressed from
        // either group.
        engine::Template& model = Model({first, second}, [](const CharacterModel& inmate) {
            AddTools(inmate);
            skins::AddThemedLooks(inmate);
        });
        Author(group, first, model);
        group.hasDependency = true;
        // Must be set before the second Author call, which writes through it.
        group.dependencyAttributeGroup = engine::Assets::Create<AppearanceAttributeGroup>(second.id);
        Author(*group.dependencyAttributeGroup, second, model);
    });
}

AppearanceAttributeGroup& Guards() {
    return engine::Assets::Define<AppearanceAttributeGroup>("guard", [](AppearanceAttributeGroup& group) {
        const Bodies bodies = Variants("guard", 6, GuardLook);
        Author(group, bodies, Model({bodies}, AddGuardKit));
    });
}

AppearanceAttributeGroup& Visitors() {
    return engine::Assets::Define<AppearanceAttributeGroup>("visitor", [](AppearanceAttributeGroup& group) {
        const Bodies bodies = Variants("visitor", 10, VisitorLook);
        Author(group, bodies, Model({bodies}, AddShades));
        // Comes after Author, which would otherwise overwrite it. The shades are a choice of their
        // own, apart from the body, so any visitor's body can go with them.
        group.ratioGroups.push_back({AppearanceAttribute::Glasses, {Item(kShades, AppearanceAttribute::Glasses)}, 2});
    });
}

AppearanceAttributeGroup& Doctors() {
    return engine::Assets::Define<AppearanceAttributeGroup>("doctor", [](AppearanceAttributeGroup& group) {
        const Bodies bodies = Variants("doctor", 4, DoctorLook);
        Author(group, bodies, Model({bodies}, Unequipped));
    });
}

AppearanceAttributeGroup& Patients() {
    return engine::Assets::Define<AppearanceAttributeGroup>("patient", [](AppearanceAttributeGroup& group) {
        const Bodies first = Variants("patient", kPatientCount, PatientLook);
        const Bodies second = Variants("patient_veteran", kPatientCount, SecondPrisonPatientLook);
        // Carries 20 bodies, 10 for each prison, shared by the two groups as with the inmates.
        engine::Template& model = Model({first, second}, Unequipped);
        Author(group, first, model);
        group.hasDependency = true;
        group.dependencyAttributeGroup = engine::Assets::Create<AppearanceAttributeGroup>(second.id);
        Author(*group.dependencyAttributeGroup, second, model);
    });
}

AppearanceAttributeGroup& VipPatients() {
    return engine::Assets::Define<AppearanceAttributeGroup>("vip_patient", [](AppearanceAttributeGroup& group) {
        const Bodies bodies = Variants("vip_patient", 3, VipPatientLook);
        Author(group, bodies, Model({bodies}, Unequipped));
    });
}

AppearanceAttributeGroup& Fixed(std::string_view id, const Look& look) {
    return engine::Assets::Define<AppearanceAttributeGroup>(id, [&](AppearanceAttributeGroup& group) {
        // A set of one, so the only choice is the part numbered 1. The tools come with it, which
        // lets a fixed person hold a pickaxe or a mop.
        const Bodies bodies{std::string(id), {look}};
        Author(group, bodies, Model({bodies}, AddTools));
    });
}

AppearanceAttributeGroup& Player() {
    return engine::Assets::Define<AppearanceAttributeGroup>("player_skins", [](AppearanceAttributeGroup& group) {
        group.id = "player_skins";
        // His figure is no choice of parts: his looks are the skins, which his skin controller switches from the
        // moment he is created.
        group.characterCustomization = engine::Template::Define("Model_player_skins", [](engine::SceneObject& root) {
            skins::AddPlayerSkins(AddCharacterModel(root, PlayerLook()).rig);
        });
    });
}

}  // namespace content::appearances
