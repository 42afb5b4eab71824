#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/world/component.h"
#include "idle/flights/item_animation.h"

namespace engine {
class Template;
}

namespace game {

class Currency;
class ResourceItem;

enum class StorageState { Idle, Empty, Full };

/// A pile of items at a fixed place. Items fly in and land in its slots; one that is taken belongs to the taker.
class Storage : public engine::Component {
public:
    /// The tag of the trigger through which characters use a storage.
    static constexpr char kZoneTag[] = "Zone";
    static constexpr float ReArrangeDuration = 0.1f;
    static constexpr int kUnlimitedFullCount = 30;

    /// A storage with `accessManager` was enabled (true) or disabled.
    inline static engine::Event<bool, Storage&> OnStateChanged;
    engine::Event<ResourceItem&> onAddItem;
    engine::Event<ResourceItem&> onTakeItem;
    engine::Event<> onItemAdded;
    /// Not raised by TakeFirstItem.
    engine::Event<> onItemRemoved;
    /// Ends every evaluation of the state.
    engine::Event<> onUpdated;

    // Authored.
    std::string id;
    bool accessManager = true;
    /// Items settle on their slots' origins. A storage of several slots wants this when flights overlap.
    bool rearrangeUpdated = false;
    /// Items shrink away as they jump in.
    bool doHide = false;
    bool isUnlimited = false;
    /// A pile of one slot grows upward while it holds fewer items than this.
    int maxVisiualyStack = 0;
    /// With none, the storage is Full.
    int capacity = 0;
    engine::Ref<engine::Collider> trigger;
    std::vector<engine::Ref<engine::Transform>> workerPoints;
    std::vector<engine::Ref<Currency>> currencies;
    std::vector<engine::Ref<engine::Transform>> slots;
    /// The landed items, oldest first, and their number.
    std::vector<engine::Ref<ResourceItem>> items;
    int itemCount = 0;

    const std::string& Id() const { return id; }
    int Capacity() const { return capacity; }
    StorageState CurrentState() const { return currentStorageState; }
    /// Items in flight count towards this.
    bool IsFull() const { return currentStorageState == StorageState::Full; }
    bool IsEmpty() const { return currentStorageState == StorageState::Empty; }
    bool HasItem() const { return itemCount > 0; }
    int InAirItemCount() const { return static_cast<int>(_inAirItems.size()); }

    /// Flies the item in and ends when it has landed. A refused item is not touched; an accepted one lands even if
    /// the routine is stopped.
    virtual engine::Routine AddItem(engine::Ref<ResourceItem> item, float duration, ProduceMethod method);
    /// Lands the item at once, whatever the capacity.
    void AddItem(ResourceItem& item);
    /// Makes copies of an item template at `from`, and flies them in one after another.
    engine::Routine GenerateItems(engine::Ref<engine::Template> itemTemplate, engine::Ref<engine::Transform> from,
                                  int amount, ProduceMethod method, float duration);

    virtual engine::Ref<ResourceItem> PeekLastItem() const;
    /// The item jumps to its new parent, or without one stays where it is as a root.
    virtual engine::Ref<ResourceItem> TakeLastItem(engine::Transform* newParent = nullptr, float jumpPower = 1,
                                                   float duration = 0.2f);
    virtual engine::Ref<ResourceItem> TakeFirstItem();
    void ItemsForeach(const std::function<void(ResourceItem&)>& action) const;

    virtual void UpdateUI() {}
    virtual void SetFields(engine::Ref<Currency> currency, int newCapacity);
    void SetCapacity(int newCapacity);
    virtual bool HasCurrency(engine::Ref<Currency> currency) const;
    virtual bool HasCurrency(const std::vector<engine::Ref<Currency>>& anyOf) const;
    virtual void CheckState();

    virtual void Clear(bool useObjectPool = true);
    /// Forgets the landed items without touching them. Items in flight keep their places.
    void ClearItems();
    /// Leaves the list as it is.
    void DestroyItems(bool useObjectPool);
    engine::Routine CleanWithDelay(float delay, bool usePool);
    virtual void ResetWorldItems() {}

    /// The index wraps around.
    engine::Vector3 WorkerPositionByIndex(int index) const;
    bool IsWorkerAssigned(engine::Ref<engine::SceneObject> worker) const;
    bool IsAvailableForWorker(engine::Ref<engine::SceneObject> worker) const;
    void AssignWorker(engine::Ref<engine::SceneObject> worker);
    void UnassignWorker(engine::Ref<engine::SceneObject> worker);

protected:
    Storage() = default;

    void OnEnable() override;
    void OnDisable() override;
    virtual void OnFlightStarted(ResourceItem& /*item*/, float /*duration*/) {}
    virtual void OnFlightLanded() {}

    /// A pooled copy, or a plain one of a template without a pool, at the parent's origin.
    static ResourceItem& CreateItem(engine::Template& itemTemplate, engine::Transform& parent);

private:
    void Init();
    void EnsureSlot();
    engine::Transform& NextSlot();
    bool StacksUpward() const;
    StorageState EvaluateState() const;
    void EndFlight(engine::Ref<ResourceItem> item);
    void RemoveItem(ResourceItem& item);
    void ReArrangeSlots();

    StorageState currentStorageState = StorageState::Empty;
    std::vector<engine::Ref<engine::SceneObject>> _assignedWorkers;
    std::vector<engine::Ref<ResourceItem>> _inAirItems;
    engine::Vector3 _itemSize{0.0f};
    bool _initialized = false;
};

}  // namespace game
