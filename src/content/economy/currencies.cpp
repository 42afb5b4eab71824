#include "content/economy/currencies.h"

#include <fmt/format.h>

#include <stdexcept>

#include "content/art/icons.h"
#include "content/art/particles.h"
#include "content/economy/currency_models.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/pooling/pool_object.h"
#include "idle/economy/resource_item.h"
#include "presentation/effects/particle_effects.h"
#include "presentation/ui/object_toggle_id_container.h"

namespace content::currencies {
namespace {

/// Treasure is credited when it is picked up; goods are stacked and carried.
enum Kind { kTreasure, kGoods };

struct Entry {
    const char* id;
    const char* title;
    Kind kind;
    const char* icon;
    void (*model)(MeshBuilder&);
    /// The money that a customer pays for one.
    int value = 1;
};

constexpr Entry kCatalogue[] = {
    {kMoney, "Money", kTreasure, "money", models::Banknotes},
    {kRewarded, "Video", kTreasure, "ad", nullptr},
    {kGold, "Gold", kTreasure, "gold", models::GoldBar},
    {kDiamond, "Diamonds", kTreasure, "diamond", models::Diamond},
    {kKey, "Keys", kTreasure, "key", models::Key},
    {kCapsule, "Capsules", kTreasure, "capsule", models::Capsule},
    {kDynamite, "Dynamite", kGoods, "dynamite", models::Dynamite},
    // The laundry.
    {kDirtyClothes, "Dirty clothes", kGoods, "🧦", models::DirtyClothes},
    {kCleanClothes, "Clean clothes", kGoods, "shirt", models::CleanClothes, 6},
    {kIronedClothes, "Ironed clothes", kGoods, "👔", models::IronedClothes, 11},
    // The canteen.
    {kSoup, "Soup", kGoods, "🍲", models::Soup, 4},
    {kHotDog, "Hot dog", kGoods, "🌭", models::HotDog, 5},
    {kApple, "Apple", kGoods, "🍎", models::Apple, 3},
    {kSandwich, "Sandwich", kGoods, "🥪", models::Sandwich, 7},
    {kTrayPlate, "Tray", kGoods, "🍽", models::TrayPlate, 0},
    {kDirtyPlate, "Dirty plates", kGoods, "dirty_plate", models::DirtyPlate, 0},
    {kGoldFood, "Gold meal", kGoods, "🍛", models::GoldFood, 20},
    // The infirmary. The beds pay for a patient, not for each item.
    {kPills, "Pills", kGoods, "pills", models::Pills, 0},
    {kBandage, "Bandages", kGoods, "bandage", models::Bandage, 0},
    {kWater, "Water", kGoods, "water", models::Water, 0},
    {kPotion, "Potion", kGoods, "potion", models::Potion, 0},
    // The quest mine. The cart pays for a load.
    {kOre, "Ore", kGoods, "ore", models::Ore},
    // The gym. The machines pay for a workout; its water is the infirmary's.
    {kDumbbell, "Dumbbells", kGoods, "dumbbell", models::Dumbbell, 0},
    {kGloves, "Gloves", kGoods, "glove", models::Gloves, 0},
};

const Entry& Find(std::string_view id) {
    for (const Entry& entry : kCatalogue) {
        if (entry.id == id) return entry;
    }
    throw std::invalid_argument(
        fmt::format("There is no currency \"{}\"; add it to the catalogue in currencies.cpp.", id));
}

/// Keeps one mesh for all pieces of a currency, so that they are drawn together.
struct Model : engine::Asset {
    engine::MeshPtr mesh;
    Vector3 size;
};

const Model& ModelOf(const Entry& entry) {
    if (!entry.model) throw std::invalid_argument(fmt::format("The currency \"{}\" has no model.", entry.id));
    return engine::Assets::Define<Model>(entry.id, [&entry](Model& model) {
        MeshBuilder builder;
        builder.Group([&] { entry.model(builder); }).Grounded();
        model.mesh = builder.Build(entry.id);
        model.size = model.mesh->bounds.Size();
    });
}

/// The sparks of a lit fuse, which a rock shows on the dynamite in its slot through the item's "dynamite" toggle.
void AddLitFuse(engine::SceneObject& root, game::ResourceItem& item, const engine::Bounds& model) {
    engine::SceneObject& fuse = root.AddChild("Fuse", {model.max.x - 0.03f, model.max.y - 0.03f, 0});
    auto& effect = fuse.AddComponent<game::ParticleEffect>();
    effect.particle = particles::Fuse(fuse);
    effect.stop = true;
    auto& toggles = root.AddComponent<game::ObjectToggleIdContainer>();
    game::ObjectToggleIdContainerPair lit{kDynamite, {}};
    lit.effectsContainer.AddEffect(effect);
    toggles.pairs.push_back(std::move(lit));
    item.objectToggleIdContainer = toggles;
}

}  // namespace

game::Currency& Get(std::string_view id) {
    const Entry& entry = Find(id);
    return engine::Assets::Define<game::Currency>(id, [&entry](game::Currency& currency) {
        currency.id = entry.id;
        currency.title = entry.title;
        currency.icon = icons::Get(entry.icon);
        currency.economyCurrency = entry.kind == kTreasure;
        if (entry.model) currency.objectTemplate = ItemTemplate(entry.id);
    });
}

std::vector<engine::Ref<game::Currency>> All() {
    std::vector<engine::Ref<game::Currency>> all;
    for (const Entry& entry : kCatalogue) all.emplace_back(Get(entry.id));
    return all;
}

engine::Template& ItemTemplate(std::string_view id) {
    const Entry& entry = Find(id);
    return engine::Template::Define(fmt::format("Item_{}", id),
                                    [&entry](engine::SceneObject& root) { BuildItem(root, entry.id); });
}

void BuildItem(engine::SceneObject& root, std::string_view id) {
    const Entry& entry = Find(id);
    const Model& model = ModelOf(entry);
    auto& renderer = root.AddComponent<engine::MeshRenderer>();
    renderer.mesh = model.mesh;
    // Goods and notes come by the dozen, carried in towers and piled on counters and mats: a shadow for each piece
    // would cost the sun's view as much as all the rest of a busy room. The odd gem or key on the ground keeps its own.
    renderer.castShadows = entry.kind != kGoods && entry.id != std::string_view(kMoney);
    root.AddComponent<game::PoolObject>();

    auto& item = root.AddComponent<game::ResourceItem>();
    item.currency = Get(id);
    item.pickable = entry.kind == kTreasure;
    item.value = entry.value;
    item.model = renderer;
    // Measured bounds would change with the way that a piece is turned.
    item.useCustomItemSize = true;
    item.itemSize = model.size;
    if (entry.id == std::string_view(kDynamite)) AddLitFuse(root, item, model.mesh->bounds);
}

}  // namespace content::currencies
