#include "content/scenes/canteen/diners.h"

#include "content/art/mesh_builder.h"
#include "content/art/ui_kit.h"
#include "content/characters/customers.h"
#include "content/economy/currencies.h"
#include "content/economy/currency_models.h"
#include "content/templates/carrying.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "idle/economy/currency.h"
#include "idle/requests/request_ui.h"
#include "quests/canteen/customer_brain_food.h"
#include "quests/canteen/food_plate.h"

namespace content {
namespace {

using namespace currencies;
using engine::SceneObject;
using engine::Vector3;

/// Held before the chest, where the stack carries it once the meal is complete.
constexpr Vector3 kTrayPlace{0, 1.0f, 0.4f};

engine::MeshRenderer& AddModel(SceneObject& object, void (*model)(MeshBuilder&)) {
    MeshBuilder mesh;
    model(mesh);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh.Build();
    // Held before the chest, where the diner's own shadow covers it.
    renderer.castShadows = false;
    return renderer;
}

void MakeItem(game::ResourceItem& item, std::string_view currency, engine::MeshRenderer& model) {
    item.currency = Get(currency);
    item.value = 0;
    item.model = model;
    item.useCustomItemSize = true;
    item.itemSize = game::ResourceItem::Of(ItemTemplate(currency)).itemSize;
}

game::FoodPlate& AddTray(SceneObject& diner) {
    SceneObject& object = diner.AddChild("Tray", kTrayPlace);
    auto& tray = object.AddComponent<game::FoodPlate>();
    SceneObject& plain = object.AddChild("Plate");
    MakeItem(tray, kTrayPlate, AddModel(plain, models::TrayPlate));
    tray.plate = plain;
    SceneObject& gold = object.AddChild("GoldPlate");
    AddModel(gold, models::GoldTrayPlate);
    gold.SetActive(false);
    tray.goldPlate = gold;

    struct Dish {
        const char* currency;
        void (*model)(MeshBuilder&);
        Vector3 place;
    };
    const Dish dishes[] = {{kSoup, models::Soup, models::kTraySoup},
                           {kHotDog, models::HotDog, models::kTrayHotDog},
                           {kApple, models::Apple, models::kTrayApple},
                           {kSandwich, models::Sandwich, models::kTraySandwich}};
    for (const Dish& dish : dishes) {
        SceneObject& food = object.AddChild(dish.currency, dish.place);
        AddModel(food, dish.model);
        tray.pairs.push_back({.currency = Get(dish.currency), .items = {food}});
    }
    // A gold meal takes the soup's place, and puts the tray on the gold plate.
    SceneObject& meal = object.AddChild(kGoldFood, models::kTraySoup);
    AddModel(meal, models::GoldFood);
    tray.pairs.push_back({.currency = Get(kGoldFood), .items = {meal}});
    tray.golds.emplace_back(meal);
    return tray;
}

/// What he leaves on the table: hidden until he gets up.
game::ResourceItem& AddTrash(SceneObject& diner) {
    SceneObject& object = diner.AddChild("Trash", kTrayPlace);
    auto& trash = object.AddComponent<game::ResourceItem>();
    MakeItem(trash, kDirtyPlate, AddModel(object, models::DirtyPlate));
    object.SetActive(false);
    return trash;
}

/// Over the head while he waits for a seat; it grows in from nothing.
engine::Transform& AddNoSeatMarker(SceneObject& diner) {
    SceneObject& marker = AddBillboard(diner, "NoSeat", {0, 2.55f, 0});
    const auto canvas = kit::WorldCanvas(marker, "Canvas", {0, 0});
    kit::Card(canvas, "Card").Size(76, 76).At(kit::align::kCenter);
    kit::Icon(canvas, "hourglass", 54).At(kit::align::kCenter);
    marker.GetTransform().SetLocalScale(engine::kZero);
    return marker.GetTransform();
}

}  // namespace

engine::Template& Diner() {
    return engine::Template::Define("CanteenDiner", [](SceneObject& root) {
        auto& brain = root.AddComponent<game::CustomerBrainFood>();
        FurnishRoadCustomer(brain, {kTrayPlate});
        brain.foodPlate = AddTray(root);
        brain.trash = AddTrash(root);
        brain.noSeatUI = AddNoSeatMarker(root);
        // Every order begins with the soup, which the first counter serves.
        brain.requestUI = AddRequestBubble(root, "Wants");
        brain.requestUI->SetIcon(Get(kSoup).icon);
    });
}

}  // namespace content
