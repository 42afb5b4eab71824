/*
 * Rebuilds a storage's slots as a grid under one parent object. The old tower and its items go
 * first, then the item template is measured for the spacing, and each new cell is appended to the
 * storage's slot list. Slots can be bare points or whole items, which are then entered in the
 * storage's list and count as well.
 */
#include "idle/storages/slot_creator.h"

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "idle/economy/currency.h"
#include "idle/economy/resource_item.h"
#include "idle/storages/storage.h"

namespace game {

game::Storage& SlotCreator::Storage() const { return *GetComponent<game::Storage>(); }

void SlotCreator::CreateTower() {
    RemoveTower();
    slotParent = GetObject().AddChild("SlotParent").GetTransform();
    _creatingObject = Storage().currencies.at(0)->objectTemplate;
    if (!useCustomSize) MeasureModel();

    // Fractions are cut off, so 2.9 gives 2 slots; an axis below 1 gives no slots at all.
    const glm::ivec3 count(towerSizeByAmount);
    // Height is the outer loop, so a whole layer is listed before the next one. The storage picks
    // slots in list order and therefore fills from the bottom up.
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            for (int z = 0; z < count.z; ++z) CreateSlot(x, y, z);
        }
    }
}

void SlotCreator::MeasureModel() {
    const engine::SceneObject& model = _creatingObject->Prototype();
    if (const auto item = model.GetComponent<ResourceItem>()) {
        itemSize = item->useCustomItemSize ? item->model->WorldBounds().Size() : item->itemSize;
        itemSize *= model.GetTransform().LocalScale();
    } else if (const auto renderer = model.GetComponentInChildren<engine::Renderer>(engine::Inactive::Include)) {
        // A model with neither an item nor a renderer leaves the spacing as it was.
        itemSize = renderer->WorldBounds().Size();
    }
}

void SlotCreator::CreateSlot(int x, int y, int z) {
    engine::SceneObject& slot =
        dontDestroyCreatedItemsModel ? _creatingObject->Instantiate(slotParent) : slotParent->GetObject().AddChild("");
    slot.SetName(fmt::format("Slot({0},{1},{2})", x, y, z));
    // With a spacing of (1, 0.5, 1), cell (2, 3, 0) lies at (2, 1.5, 0).
    slot.GetTransform().SetLocalPosition(engine::Vector3(x, y, z) * itemSize);
    Storage().slots.push_back(slot.GetTransform());

    if (const auto item = slot.GetComponent<ResourceItem>()) {
        Storage().items.push_back(item);
        ++Storage().itemCount;
    }
}

void SlotCreator::RemoveTower() {
    for (const auto& slot : std::exchange(Storage().slots, {})) {
        if (slot) engine::Destroy(slot->GetObject());
    }
    if (slotParent) engine::Destroy(slotParent->GetObject());
    Storage().Clear(false);
}

void SlotCreator::RemoveModels() {
    for (const auto& slot : Storage().slots) {
        for (engine::Transform* child : slot->Children()) engine::Destroy(child->GetObject());
        for (const auto& component : slot->GetObject().Components()) {
            // The slot's own transform must stay, since the storage's slot list refers to it.
            if (component.get() != slot.Get()) engine::Destroy(*component);
        }
    }
    Storage().ItemsForeach([](ResourceItem& item) { engine::Destroy(item); });
    Storage().ClearItems();
}

}  // namespace game
