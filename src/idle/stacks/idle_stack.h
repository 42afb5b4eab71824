#pragma once

#include <map>
#include <vector>

#include "engine/math/math.h"
#include "engine/world/component.h"

namespace game {

class CharacterPersistDataHelper;
class Currency;
class ResourceItem;
class StackNode;
class Storage;

enum class StackStates { Empty, Idle, Full };

/// The pile that a character carries. While its collider is in a storage's zone, it collects from an output storage or
/// drops into an input storage, one item at a time.
class IdleStack : public engine::Component {
public:
    enum class StackTypes { SingleTower, MultipleTower2D, MultipleTower3D };
    enum class TowerMovements { Solid, Hinged, Fixed, Lerp };
    enum class MaxLetterType { OnLastSlot, OnHead };
    using Items = std::vector<engine::Ref<ResourceItem>>;

    engine::Event<> onItemAdd;
    engine::Event<> onItemRemove;
    /// Raised by every evaluation, also when the state stays.
    engine::Event<StackStates> onStackStateChanged;

    // Authored: what it carries, and how fast.
    engine::Ref<CharacterPersistDataHelper> characterPersistDataHelper;
    std::vector<engine::Ref<Currency>> collectibleCurrencies;
    Items startResourceItems;
    /// Which of the character's two capacity upgrades applies.
    bool isFront = true;
    /// The capacity comes from SetCollectCapacity instead of the upgrades.
    bool useCustomCapacity = false;
    int capacityMultiplier = 1;
    bool overrideDuration = false;
    float overridedDuration = 0.1f;
    bool isDropAnimationEqualToCollectSpeed = true;
    float dropAnimationSpeed = 0;
    float eraseDuration = 0.1f;
    /// Ignores storage zones.
    bool disabled = false;
    /// Refuses to collect and drop, as a worker on its way does.
    bool activityDisabled = false;

    // Authored: the layout.
    /// The stack's own transform when empty.
    engine::Ref<engine::Transform> firstStackTransform;
    StackTypes stackType = StackTypes::SingleTower;
    int maxHeightItemAmount = 0;
    int maxWidthItemAmount = 5;
    int maxLengthItemAmount = 5;
    bool rearrangeByWidth = false;
    bool canStackDifferentSizedItems = false;
    /// The gap between items of different sizes.
    float offset = 0;
    MaxLetterType maxLetterType = MaxLetterType::OnLastSlot;
    /// Optional.
    engine::Ref<engine::SceneObject> maxMarker;
    float maxMarkerOffset = 1;

    // Authored: how the tower sways.
    TowerMovements towerMovement = TowerMovements::Solid;
    float minAngle = 0;
    float maxAngle = 0;
    float motorTargetVel = 0;
    float motorForce = 0;
    float massScale = 0.7f;
    float connectedMassScale = 0.5f;
    float slotDrag = 0;
    engine::Ref<engine::Transform> nodesParent;
    engine::Vector3 nodeLerpOffset{0, 0.18f, 0};

    // For reading.
    /// The landed items, oldest first.
    Items allResItems;
    /// Their currencies, each once.
    std::vector<engine::Ref<Currency>> ownedCurrencies;

    int ItemCount() const { return _itemCount; }
    void SetItemCount(int count);
    int InAirItemCount() const { return static_cast<int>(_inAirItems.size()); }
    /// Items in flight count as carried.
    StackStates CurrentStackState() const { return _currentStackState; }
    bool CanCarry(engine::Ref<Currency> currency) const { return resourceItems.contains(currency); }

    /// Sets the stack up, the first time.
    void InitComponents();
    /// Reads the upgrades again. The capacity only grows.
    void ChangeStack();
    /// A multiplier of 1 restores the capacity.
    void MultiplyCapacity(int multiplier);
    int CollectCapacity() const { return _collectCapacity; }
    void SetCollectCapacity(int capacity) { _collectCapacity = _baseCapacity = capacity; }
    int GetCapacity(int capacity) const { return useCustomCapacity ? _collectCapacity : capacity; }
    void ChangeCollectSpeed(float duration);
    void AddDifferentCurrency(engine::Ref<Currency> currency);

    /// Ignores an item that it cannot carry or has no room for.
    void AddOneItem(ResourceItem& item);
    /// Also beyond the capacity. An item that it cannot carry is an error.
    void ForceAddItem(ResourceItem& item);

    /// The newest item of a currency, as a root; empty when there is none.
    engine::Ref<ResourceItem> TakeLastItem(engine::Ref<Currency> currency) { return RemoveOneItem(currency); }
    engine::Ref<ResourceItem> RemoveOneItem(engine::Ref<Currency> currency);
    /// Throws items at the target, where they are destroyed.
    void DropItems(const engine::Transform& target, engine::Ref<Currency> currency, int amount);
    /// The items stay where they are, and are the caller's.
    Items TakeAllItems();
    void EraseAllItems();
    /// Forgets the items, and leaves them where they are.
    void ClearItemRefs();

    void CollectResourceItem(Storage& storage);
    void DropResourceItem(Storage& storage);
    bool IsCollectDisabled() const { return !_canCollect || _currentStackState == StackStates::Full; }
    bool IsCollectDisabled(const Storage& storage) const;
    bool IsDropDisabled(const Storage& storage) const;
    /// Opens both locks.
    void ResetCollectStates();

    engine::Vector3 GetSlotPosition(int index, int columns) const;
    /// The smallest side whose square is above the number.
    static int FindBiggestSquareOfNumber(int number);

private:
    void OnStart() override { InitComponents(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerStay(engine::Collider& other) override;

    std::pair<int, float> UpgradeProperties() const;
    void InitStackProperties();
    void CarryStartItems();
    void SetStackStates();
    void ActivateMaxMarker();

    // Transfers.
    engine::Routine Lock(bool IdleStack::*isOpen, float duration);
    bool SharesCurrencyWith(const Storage& storage) const;
    engine::Ref<ResourceItem> NewestOf(engine::Ref<Currency> currency) const;
    void HandOver(ResourceItem& item, Storage& storage);
    void EndFlight(engine::Ref<ResourceItem> item);
    void LandItemsInFlight();
    void AddItem(ResourceItem& item);
    /// Lands the item if need be, and makes it a root. It counts as carried until RemoveItem.
    void Unhook(ResourceItem& item);
    void RemoveItem(ResourceItem& item);

    // Layout.
    void SelectStackType();
    void BuildMissingSlots();
    void CreateTower();
    void CreateThreeDTower();
    engine::Transform& CreateSlot(std::string name, int level);
    void AddJoint(engine::Transform& slot, const engine::Component& below);
    engine::Transform& SlotAt(int index);
    void ChangeParent(ResourceItem& item);
    engine::Transform& CreateNode();
    void ReleaseNode(StackNode& node);
    void ReArrangeSlots();
    void ReOrderSlotsBySize();
    void RestOn(ResourceItem& item, const ResourceItem& below);

    /// An entry for each currency that it can carry: its items, landed or not, newest last.
    std::map<engine::Ref<Currency>, Items> resourceItems;
    Items _inAirItems;
    std::vector<engine::Ref<engine::Transform>> _slots;
    /// The slots by column and row.
    std::vector<std::vector<engine::Ref<engine::Transform>>> _collectStorageList;
    /// The followers of the Lerp layout, from the base up.
    std::vector<engine::Ref<StackNode>> _nodes;
    engine::Vector3 _sampleItemSize{0.0f};
    StackStates _currentStackState = StackStates::Empty;
    int _itemCount = 0;
    int _collectCapacity = 0;
    /// The capacity before the multiplier.
    int _baseCapacity = 0;
    float _collectDuration = 0.3f;
    float _dropDuration = 0.3f;
    engine::RoutineHandle _collectLock;
    engine::RoutineHandle _dropLock;
    bool _canCollect = true;
    bool _canDrop = true;
    bool _initialized = false;
};

}  // namespace game
