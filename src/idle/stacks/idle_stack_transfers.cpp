/*
 * Moves items between the stack, storages and the world. OnTriggerStay collects from an output
 * storage or drops into an input storage, paced by two timed locks. An added item is listed under
 * its currency and flies to its holder, counted as in the air, until EndFlight makes it a landed
 * item in allResItems. Removing a single item takes Unhook and then RemoveItem, while TakeAllItems
 * and ClearItemRefs first land whatever is still flying.
 */
#include "idle/stacks/idle_stack.h"

#include <ranges>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "idle/economy/resource_item.h"
#include "idle/stacks/stack_node.h"
#include "idle/storages/currency_storage.h"
#include "idle/storages/input_storage.h"

namespace game {

using engine::Ease;
namespace tween = engine::tween;

void IdleStack::OnTriggerStay(engine::Collider& other) {
    if (disabled || other.GetObject().Tag() != Storage::kZoneTag) return;
    const engine::Ref<Storage> storage = other.GetComponentInParent<Storage>();
    if (storage.As<InputStorage>()) {
        DropResourceItem(*storage);
    } else if (storage.As<OutputStorage>()) {
        CollectResourceItem(*storage);
    }
}

// Stopping the routine midway leaves the flag false, so whoever stops it must open the flag or
// start a new lock.
engine::Routine IdleStack::Lock(bool IdleStack::*isOpen, float duration) {
    this->*isOpen = false;
    co_await engine::Seconds(duration);
    this->*isOpen = true;
}

void IdleStack::ResetCollectStates() {
    StopRoutine(_collectLock);
    StopRoutine(_dropLock);
    _canCollect = _canDrop = true;
}

bool IdleStack::SharesCurrencyWith(const Storage& storage) const {
    return std::ranges::any_of(storage.currencies, [this](engine::Ref<Currency> each) { return CanCarry(each); });
}

bool IdleStack::IsCollectDisabled(const Storage& storage) const {
    if (IsCollectDisabled() || activityDisabled || storage.IsEmpty()) return true;
    // A money pile passes without a shared currency, so that CollectResourceItem still asks it to
    // pay.
    return !SharesCurrencyWith(storage) && !dynamic_cast<const CurrencyStorage*>(&storage);
}

bool IdleStack::IsDropDisabled(const Storage& storage) const {
    return !_canDrop || activityDisabled || !SharesCurrencyWith(storage) || _currentStackState == StackStates::Empty;
}

void IdleStack::CollectResourceItem(Storage& storage) {
    if (IsCollectDisabled(storage)) return;
    // A mixed pile keeps what this stack cannot carry. A money pile hands out nothing, and pays when asked.
    const engine::Ref<ResourceItem> top = storage.PeekLastItem();
    if (top && !CanCarry(top->currency) && !dynamic_cast<CurrencyStorage*>(&storage)) return;

    // Taken only after the checks above, because AddOneItem silently ignores an item it cannot
    // carry, and that item would already have left the storage.
    const engine::Ref<ResourceItem> item = storage.TakeLastItem();
    if (!item) return;
    _collectLock = StartRoutine(Lock(&IdleStack::_canCollect, _collectDuration));
    AddOneItem(*item);
    ReOrderSlotsBySize();
}

void IdleStack::DropResourceItem(Storage& storage) {
    if (IsDropDisabled(storage)) return;
    // One item of each shared currency can go per call, without waiting for the lock in between.
    // The copy keeps the loop valid if a hand-over changes the storage's list.
    for (const auto& currency : std::vector(storage.currencies)) {
        const engine::Ref<ResourceItem> item = NewestOf(currency);
        if (!item) continue;
        if (storage.IsFull() && !item->ignoreMax) return;
        HandOver(*item, storage);
    }
    ReOrderSlotsBySize();
}

void IdleStack::HandOver(ResourceItem& item, Storage& storage) {
    StopRoutine(_dropLock);
    _dropLock = StartRoutine(Lock(&IdleStack::_canDrop, _dropDuration));
    // Comes before AddItem, since ending a flight or clearing the parent later could undo what the
    // storage starts with the item.
    Unhook(item);
    const float duration = isDropAnimationEqualToCollectSpeed ? _dropDuration : dropAnimationSpeed;
    StartRoutine(storage.AddItem(item, duration, ProduceMethod::JumpOut));
    RemoveItem(item);
}

// May return an item still in flight, as resourceItems lists it from take-off. Uses find, because
// a storage can ask for a currency that has no entry here.
engine::Ref<ResourceItem> IdleStack::NewestOf(engine::Ref<Currency> currency) const {
    const auto entry = resourceItems.find(currency);
    return entry == resourceItems.end() || entry->second.empty() ? nullptr : entry->second.back();
}

void IdleStack::AddOneItem(ResourceItem& item) {
    if (!CanCarry(item.currency) || _currentStackState == StackStates::Full) return;
    tween::KillOf(item.GetTransform());
    ForceAddItem(item);
}

void IdleStack::ForceAddItem(ResourceItem& item) {
    resourceItems.at(item.currency).push_back(item);
    ChangeParent(item);
    _inAirItems.push_back(item);

    engine::Transform& transform = item.GetTransform();
    tween::Rotate(transform, engine::kZero, _collectDuration).Ease(Ease::Linear);
    tween::Scale(transform, 1.0f, _collectDuration).Ease(Ease::OutBack);
    tween::LocalJump(transform, engine::kZero, 1, 1, _collectDuration)
        .Ease(Ease::Linear)
        .Id(transform)
        .OnComplete(this, [this, &item] { EndFlight(item); });
    SetStackStates();
}

// Does nothing for an item that has landed, so Unhook can call it for either kind. The Ref is
// taken by value because LandItemsInFlight passes the very element that the erase removes.
void IdleStack::EndFlight(engine::Ref<ResourceItem> item) {
    if (std::erase(_inAirItems, item) == 0) return;
    tween::KillOf(item->GetTransform());
    item->GetTransform().SetLocalScale(engine::kOne);
    AddItem(*item);
}

void IdleStack::LandItemsInFlight() {
    while (!_inAirItems.empty()) EndFlight(_inAirItems.front());
}

void IdleStack::AddItem(ResourceItem& item) {
    item.GetTransform().SetLocalPosition(engine::kZero);
    item.GetTransform().SetLocalRotation(engine::kIdentity);
    // The list changes before the count, since SetItemCount rebuilds ownedCurrencies from it. An
    // item from a flight has already left _inAirItems, so it is not counted twice: 4 landed and 1
    // flying become 5 and 0.
    allResItems.push_back(item);
    SetItemCount(_itemCount + 1);
    onItemAdd.Raise();
    ReArrangeSlots();
}

void IdleStack::Unhook(ResourceItem& item) {
    EndFlight(item);
    std::erase(resourceItems.at(item.currency), &item);
    engine::Transform& transform = item.GetTransform();
    // Looked up while the item still hangs on it, and released only once the item is detached,
    // because ReleaseNode destroys the node's whole object.
    const engine::Ref<StackNode> node = transform.GetComponentInParent<StackNode>();
    transform.SetParent(nullptr);
    if (node) ReleaseNode(*node);
}

void IdleStack::RemoveItem(ResourceItem& item) {
    std::erase(allResItems, &item);
    SetItemCount(_itemCount - 1);
    onItemRemove.Raise();
    ReArrangeSlots();
}

engine::Ref<ResourceItem> IdleStack::RemoveOneItem(engine::Ref<Currency> currency) {
    const engine::Ref<ResourceItem> item = NewestOf(currency);
    if (!item) return {};
    Unhook(*item);
    RemoveItem(*item);
    return item;
}

void IdleStack::DropItems(const engine::Transform& target, engine::Ref<Currency> currency, int amount) {
    for (int i = 0; i < amount; ++i) {
        const engine::Ref<ResourceItem> item = RemoveOneItem(currency);
        if (!item) return;
        tween::Jump(item->GetTransform(), target.Position(), 1, 1, _dropDuration).Ease(Ease::Linear).OnComplete([item] {
            engine::Destroy(item->GetObject());
        });
    }
}

IdleStack::Items IdleStack::TakeAllItems() {
    LandItemsInFlight();
    const Items taken = allResItems;
    for (auto& [currency, items] : resourceItems) items.clear();
    // Raised once for the whole pile, while ItemCount still gives the old number.
    if (!taken.empty()) onItemRemove.Raise();
    ClearItemRefs();
    return taken;
}

void IdleStack::ClearItemRefs() {
    LandItemsInFlight();
    allResItems.clear();
    for (auto& [currency, items] : resourceItems) items.clear();
    // The nodes are forgotten, not destroyed, since the items still hang on them; the next item
    // starts a new chain from the base.
    _nodes.clear();
    SetItemCount(0);
}

void IdleStack::EraseAllItems() {
    // Timed by the items themselves, since an emptied stack may be deactivated at once.
    const Items taken = TakeAllItems();
    float delay = 0;
    for (const auto& item : taken | std::views::reverse) {
        tween::DelayedCall(item, delay, [item, duration = eraseDuration] { item->Destroy(duration); }).RealTime(false);
        // From the newest item down, each starts when the one before is half done: with a duration
        // of 0.1, at 0, 0.05 and 0.1 seconds.
        delay += eraseDuration / 2;
    }
}

}  // namespace game
