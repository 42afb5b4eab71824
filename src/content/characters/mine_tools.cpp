/*
 * Turns one catalogue of pickaxes and drills into item data, meshes, pictures and the objects in a
 * player's hands. An id is looked up in the catalogue, and the entry found drives the rest, so a
 * new tool starts with a row there. Items are defined as assets under the tool's id, while meshes
 * and pictures are kept in maps and built on first request. AddToolHandler builds each tool on the
 * player's rig and gives the handler the whole list, the starter and the tools that products
 * grant.
 */
#include "content/characters/mine_tools.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "content/art/character/clips.h"
#include "content/art/mesh_builder.h"
#include "content/art/particles.h"
#include "content/art/props/tool_props.h"
#include "content/art/sounds.h"
#include "content/economy/upgrades.h"
#include "content/layers.h"
#include "content/shop/mine_tool_products.h"
#include "content/shop/products.h"
#include "digging/mining/mine_tool.h"
#include "digging/mining/player_tool_handler.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "idle/upgrades/upgrade_listener.h"
#include "prison/player/player_brain.h"
#include "shop/products/iap_product_item.h"

namespace content::mine_tools {
namespace {

using engine::SceneObject;
using game::LookDirection;
using game::MineToolType;

// One row of the catalogue. Its address matters as well as its contents, because the rarity is
// worked out from it.
struct Entry {
    const char* id;
    MineToolType type;
    tool_props::Look look;
    /// The pause after each hit. The swing itself is the clips' own, so that it lands as the damage is dealt.
    float recovery;
};

using Shape = tool_props::Shape;

// A tool's place in the list is its rarity.
const Entry kCatalogue[] = {
    {kStarter, MineToolType::OneHanded, {Shape::Pickaxe, palette::kIron, palette::kWood}, kSwingRecoverTime},
    {"tool_steel_pickaxe", MineToolType::OneHanded, {Shape::Mattock, palette::kSteel, palette::kWoodDark}, 0.22f},
    {"tool_twin_pickaxes", MineToolType::DualWielding, {Shape::TwinPickaxe, palette::kSteel, palette::kBlue}, 0.2f},
    {"tool_drill", MineToolType::Drill1, {Shape::Drill, palette::kYellow, palette::kInk}, 0.12f},
    {"tool_power_drill", MineToolType::Drill2, {Shape::PowerDrill, palette::kRed, palette::kInk}, 0.08f},
    {kGoldPickaxe, MineToolType::OneHanded, {Shape::Pickaxe, palette::kGold, palette::kWoodDark}, 0.15f},
    {kCrystalPickaxe, MineToolType::OneHanded, {Shape::CrystalPickaxe, palette::kGem, palette::kInk}, 0.14f},
    {kCrystalDrill, MineToolType::Drill2, {Shape::CrystalDrill, palette::kGem, palette::kPurple}, 0.07f},
};

/// As wide as the walking body. One that grew on leaving the mine would touch the mine's trigger and be drawn back in.
constexpr float kDiggingRadius = 0.5f;

// In a hand anchor's space.
constexpr engine::Vector3 kPickTip{0, 0.45f, 0.3f};
constexpr engine::Vector3 kDrillChuck{0, 0.12f, 0.31f};
constexpr engine::Vector3 kDrillTip{0, 0.12f, 0.7f};

// One entry for each direction, with the same hit time throughout, so only the recovery differs
// between tools. Up has to stay first, because ItemOf and AddToolHandler take the front entry for
// the ladder.
std::vector<game::MineAnimationPair> Swings(float recovery) {
    std::vector<game::MineAnimationPair> swings;
    for (const auto direction : {LookDirection::Up, LookDirection::Right, LookDirection::Down, LookDirection::Left}) {
        swings.push_back({direction, kSwingHitTime, recovery});
    }
    return swings;
}

// Returns a reference into the catalogue and not a copy, which ItemOf depends on. The comparison
// is by characters and not by pointer, since one side is a string_view.
const Entry& EntryOf(std::string_view id) {
    for (const Entry& entry : kCatalogue) {
        if (entry.id == id) return entry;
    }
    throw std::invalid_argument(fmt::format("There is no tool \"{}\"; add it to mine_tools.cpp.", id));
}

// The lambda holds the entry by reference, which stays valid because the catalogue lives as long
// as the program.
game::MineToolItem& ItemOf(const Entry& entry) {
    return engine::Assets::Define<game::MineToolItem>(entry.id, [&entry](game::MineToolItem& item) {
        upgrades::Upgrade& upgrade = upgrades::Get(entry.id);
        item.id = entry.id;
        item.title = upgrade.title;
        item.icon = Picture(entry.id);
        item.upgradeData = upgrade;
        // The distance from the start of the array: "tool_drill" is the fourth row, so it gets 3.
        // The subtraction has a meaning only for an element of the catalogue itself, not for a
        // copy of one.
        item.rarity = static_cast<int>(&entry - kCatalogue);
        item.isUnlockedForFree = item.rarity == 0;
        // Set before IsDrill is asked, for the jump and for the sounds.
        item.equipmentType = entry.type;
        item.pairs = Swings(entry.recovery);
        item.ladderAnim = item.pairs.front();
        item.colliderSize = item.duelWieldingSize = kDiggingRadius;
        item.canJump = !item.IsDrill();
        item.hitSounds = {SoundClip("pickaxe_1"), SoundClip("pickaxe_2"), SoundClip("pickaxe_3")};
        if (item.IsDrill()) item.hitSounds = {SoundClip("drill")};
    });
}

// Builds one piece of a tool, for one hand. A tool for two hands calls this twice with the same
// mesh.
game::MineToolProp& AddProp(SceneObject& grip, const engine::MeshPtr& mesh) {
    SceneObject& object = grip.AddChild(mesh->name);
    object.SetLayer(layers::kDebris);
    object.AddComponent<engine::MeshRenderer>().mesh = mesh;
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetSize({0.12f, 0.6f, 0.4f});
    box.SetCenter({0, 0.25f, 0.05f});

    auto& prop = object.AddComponent<game::MineToolProp>();
    prop.parent = grip.GetTransform();
    prop.rb = object.AddComponent<engine::Rigidbody>();
    // While kinematic, the tool follows the hand and not the physics. The frozen axis below
    // matters only once that is switched off.
    prop.rb->isKinematic = true;
    prop.rb->useGravity = false;
    // The tunnel is open towards the camera, and nothing would catch a tool that rolled out of it.
    prop.rb->constraints = engine::BodyConstraints::FreezePositionZ;
    object.SetActive(false);
    return prop;
}

/// Cutting edges that spin about the drill's bit as fast as the float "Turn" says.
engine::Animator& AddRotor(SceneObject& drill) {
    MeshBuilder m;
    for (const float angle : {0.0f, 120.0f, 240.0f}) {
        // Each rod runs from 0.15 off the axis in to 0.02, so the three together form a cone that
        // narrows towards +Z.
        m.Rod({0.15f, 0, 0.02f}, {0.02f, 0, 0.42f}, 0.025f, palette::kIron).Turn(0, 0, angle);
    }
    SceneObject& rotor = drill.AddChild("Rotor", kDrillChuck);
    rotor.AddComponent<engine::MeshRenderer>().mesh = m.Build("DrillRotor");

    constexpr float kRevolution = 0.22f;
    // The first and last keys are the same orientation and the motion is linear, so the loop shows
    // no jump or pause. A turn takes 0.22 seconds, or about 4.5 turns a second at normal speed.
    const auto spin =
        engine::AnimationClip("Spin", kRevolution, engine::Playback::Loop)
            .Turn("", {{0, {0, 0, 0}, engine::Ease::Linear}, {kRevolution, {0, 0, 360}, engine::Ease::Linear}})
            .Share();
    const auto controller = engine::AnimatorController::Create();
    controller->AddFloat("Turn");
    controller->Base().Add(spin).SpeedFrom("Turn");
    return rotor.AddComponent<engine::Animator>(controller);
}

// The MineTool sits under the tools object while its props hang from the hands, so the fields set
// here are what joins the two.
game::MineTool& AddTool(SceneObject& tools, const CharacterRig& rig, const Entry& entry) {
    SceneObject& object = tools.AddChild(entry.id);
    auto& tool = object.AddComponent<game::MineTool>();
    tool.mineToolItem = ItemOf(entry);
    tool.upgradeListener = upgrades::AddListener(object, entry.id);

    const bool isDrill = tool.mineToolItem->IsDrill();
    const engine::MeshPtr mesh = Model(entry.id);
    // Each tool gets a grip of its own. The grip and the prop in it both start inactive, so both
    // must be switched on before the tool shows.
    tool.parent = rig.rightHand->GetObject().AddChild("Grip");
    tool.parent->SetActive(false);
    tool.props = {AddProp(*tool.parent, mesh)};
    // The second piece hangs on the left hand directly, with no grip between them.
    if (entry.type == MineToolType::DualWielding) tool.dualWieldingProps = {AddProp(rig.leftHand->GetObject(), mesh)};

    // The effects hang on the right-hand piece and move with it, so a pair of tools gives off
    // sparks on that side alone.
    SceneObject& head = tool.props.front()->GetObject();
    tool.hitParticles = {particles::Sparks(head.AddChild("Sparks", isDrill ? kDrillTip : kPickTip))};
    tool.hitParticles.front()->GetTransform().SetLocalScale(engine::Vector3(0.6f));
    if (isDrill) {
        tool.animator = AddRotor(head);
        tool.particles = {particles::Footstep(head.AddChild("Exhaust"), palette::kLightGrey)};
    }
    return tool;
}

}  // namespace

game::MineToolItem& Get(std::string_view id) { return ItemOf(EntryOf(id)); }

engine::MeshPtr Model(std::string_view id) {
    static std::map<std::string, engine::MeshPtr, std::less<>> models;
    const Entry& entry = EntryOf(id);
    // A new slot in the map holds null, which the next line takes to mean not built yet. EntryOf
    // has already thrown for an unknown id, so no slot is left behind for one.
    engine::MeshPtr& model = models[entry.id];
    if (!model) model = tool_props::Mesh(entry.id, entry.look);
    return model;
}

engine::SpritePtr Picture(std::string_view id) {
    static std::map<std::string, engine::SpritePtr, std::less<>> pictures;
    const Entry& entry = EntryOf(id);
    // Null stands for not drawn yet, as in Model.
    engine::SpritePtr& picture = pictures[entry.id];
    if (!picture) picture = tool_props::Picture(fmt::format("Tool_{}", entry.id), entry.look);
    return picture;
}

game::MineToolsAsset& All() {
    return engine::Assets::Define<game::MineToolsAsset>("MineTools", [](game::MineToolsAsset& asset) {
        // Keeps the catalogue's order, so an item's index here equals its rarity.
        for (const Entry& entry : kCatalogue) asset.mineTools.emplace_back(ItemOf(entry));
    });
}

// Reads the brain's capsuleCollider, so that must be set before the call. The last list is keyed
// by product and not by tool, since two products grant the same crystal drill.
game::PlayerToolHandler& AddToolHandler(game::PlayerBrain& brain, const CharacterModel& model) {
    SceneObject& tools = brain.GetObject().AddChild("Tools");
    auto& handler = tools.AddComponent<game::PlayerToolHandler>();
    handler.playerBrain = brain;
    handler.capsuleCollider = brain.capsuleCollider;
    handler.toolBase = Get(kStarter);
    handler.rightHand = model.rig.rightHand;
    handler.leftHand = model.rig.leftHand;
    handler.midPoint = model.rig.rightHand->GetObject().AddChild("ToolTip", kPickTip).GetTransform();
    for (const Entry& entry : kCatalogue) {
        handler.mineToolsList.emplace_back(AddTool(tools, model.rig, entry));
        // The handler's own swings come from the dual-wielding tool. If the catalogue held more
        // than one, the last row would win.
        if (entry.type == MineToolType::DualWielding) handler.pairs = Swings(entry.recovery);
    }
    // front() needs a filled list, so the catalogue must keep at least one DualWielding row.
    handler.ladderAnim = handler.pairs.front();
    // A paid tool is in the hands as soon as its product is bought.
    handler.toolProductPairs = {{products::Get(products::kCrystalPickaxe), Get(kCrystalPickaxe)},
                                {products::Get(products::kCrystalDrill), Get(kCrystalDrill)},
                                {products::Get(products::kCrystalDrillTrade), Get(kCrystalDrill)}};
    return handler;
}

}  // namespace content::mine_tools
