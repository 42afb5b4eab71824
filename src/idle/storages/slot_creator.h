#pragma once

#include "engine/world/template.h"

namespace game {

class Storage;

/// An authoring tool: lays out a grid of slots for the storage on its object, sized by its first currency's item.
class SlotCreator : public engine::Component {
public:
    // Authored.
    /// The number of slots along each axis.
    engine::Vector3 towerSizeByAmount{1.0f};
    bool useCustomSize = false;
    /// The spacing of the slots.
    engine::Vector3 itemSize{0.0f};
    /// Each slot is an item, so the storage starts filled.
    bool dontDestroyCreatedItemsModel = false;
    bool addDebuggableGizmosToSlots = false;
    engine::Ref<engine::Transform> slotParent;

    game::Storage& Storage() const;
    void CreateTower();
    void RemoveTower();
    /// Leaves the slots as bare points.
    void RemoveModels();

private:
    void MeasureModel();
    void CreateSlot(int x, int y, int z);

    engine::Ref<engine::Template> _creatingObject;
};

}  // namespace game
