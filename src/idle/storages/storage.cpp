/*
 * Receives, lays out and gives away items while keeping the list, the count and the state in step.
 * An arriving item is first held as in the air, where it already uses up room in a limited
 * storage, and joins the list when its flight ends. Adding and removing then follow the same
 * order: change the list and count, refresh the state, lay the pile out again, raise the events.
 * Workers are tracked separately, as a plain list of who is assigned.
 */
#include "idle/storages/storage.h"

#include "engine/engine.h"
#include "foundation/pooling/object_pools.h"
#include "idle/economy/currency.h"
#include "idle/economy/resource_item.h"

namespace game {
namespace {

void Detach(ResourceItem& item, engine::Transform* newParent) {
    // A relayout that is still under way would pull it about in its new parent's space.
    engine::tween::KillOf(item.GetTransform());
    item.GetTransform().SetParent(newParent);
}

}  // namespace

void Storage::OnEnable() {
    // Comes before the event so that listeners find a slot and a current state.
    Init();
    if (accessManager) OnStateChanged.Raise(true, *this);
}

void Storage::OnDisable() {
    if (accessManager) OnStateChanged.Raise(false, *this);
}

void Storage::Init() {
    if (std::exchange(_initialized, true)) return;
    EnsureSlot();
    CheckState();
    // A first guess at the layout height, replaced by the size of each item that flies in.
    if (!currencies.empty()) _itemSize = ResourceItem::Of(*currencies.front()->objectTemplate).itemSize;
}

void Storage::EnsureSlot() {
    if (slots.empty()) slots.push_back(GetObject().AddChild("DefaultSlot").GetTransform());
}

engine::Transform& Storage::NextSlot() {
    // A locked building's storage can be handed items before it was ever enabled.
    EnsureSlot();
    // Slots are used in turn: with 4 slots and 5 items landed, the next goes to slot 5 % 4 = 1.
    return *slots[itemCount % slots.size()];
}

bool Storage::StacksUpward() const {
    return !rearrangeUpdated && !doHide && itemCount < maxVisiualyStack && slots.size() <= 1;
}

StorageState Storage::EvaluateState() const {
    // Items in the air count against the capacity, so 3 landed and 2 flying fill a storage of 5
    // and further senders are turned away. An unlimited storage looks at landed items only.
    const bool isFull = isUnlimited ? itemCount >= kUnlimitedFullCount : itemCount + InAirItemCount() >= capacity;
    if (isFull) return StorageState::Full;
    return HasItem() ? StorageState::Idle : StorageState::Empty;
}

void Storage::CheckState() {
    // Items destroyed in flight read as null; left in the list, they would go on taking up room.
    std::erase(_inAirItems, nullptr);
    currentStorageState = EvaluateState();
    onUpdated.Raise();
    UpdateUI();
}

engine::Routine Storage::AddItem(engine::Ref<ResourceItem> item, float duration, ProduceMethod method) {
    if (IsFull() && !item->ignoreMax) co_return;

    engine::Transform& transform = item->GetTransform();
    // Parenting comes first because both the scale read below and the flight's target are relative
    // to the slot.
    transform.SetParent(&NextSlot());
    _itemSize = item->itemSize;
    _itemSize.y *= transform.LocalScale().y;
    // The item itself is not yet in the air list, so it is aimed on top of those before it: at a
    // height of 0.2, with 3 landed and 2 flying, it goes to 0.2 * 5 = 1.
    const engine::Vector3 target(0, StacksUpward() ? _itemSize.y * (itemCount + InAirItemCount()) : 0, 0);
    _inAirItems.push_back(item);
    // Claims the room at take-off rather than at landing.
    CheckState();

    // The tween lands the item, since this routine is the sender's and may be stopped. The routine lands it only when
    // the tween was killed.
    const engine::Tween flight = ItemAnimation::ApplyProduceMethod(transform, target, duration, method, true, doHide);
    // Shared, because the callback and this routine can each outlast the other.
    const auto hasLanded = std::make_shared<bool>(false);
    flight.OnComplete(this, [this, item, hasLanded] {
        *hasLanded = true;
        EndFlight(item);
    });
    OnFlightStarted(*item, duration);
    // The storage may be destroyed during the flight, so the routine checks this reference before
    // it touches any member.
    const engine::Ref<Storage> self = this;
    co_await flight;
    if (self && !*hasLanded) EndFlight(item);
}

void Storage::EndFlight(engine::Ref<ResourceItem> item) {
    // The item was destroyed on its way; refreshing the state drops its entry and frees its room.
    if (!item) return CheckState();
    // Only an item still listed as flying may land, which keeps it from being added twice.
    if (std::erase(_inAirItems, item) == 0) return;
    AddItem(*item);
    OnFlightLanded();
}

void Storage::AddItem(ResourceItem& item) {
    // The slot is chosen again, since the count may have changed while the item flew.
    item.GetTransform().SetParent(&NextSlot());
    items.push_back(item);
    ++itemCount;
    CheckState();
    ReArrangeSlots();
    // Raised last, so listeners see the new count, state and layout.
    onAddItem.Raise(item);
    onItemAdded.Raise();
}

ResourceItem& Storage::CreateItem(engine::Template& itemTemplate, engine::Transform& parent) {
    auto& item = ObjectPools::CreateObject<ResourceItem>(itemTemplate, nullptr, false, true);
    item.GetTransform().SetParent(&parent);
    item.GetTransform().SetLocalPosition(engine::kZero);
    return item;
}

engine::Routine Storage::GenerateItems(engine::Ref<engine::Template> itemTemplate, engine::Ref<engine::Transform> from,
                                       int amount, ProduceMethod method, float duration) {
    const engine::Ref<Storage> self = this;
    // The storage is checked again after each flight, because it may have been destroyed during
    // the wait.
    for (int i = 0; self && i < amount; ++i) {
        // A customer who pays may be gone before the last coin is made.
        const engine::Ref<ResourceItem> item = CreateItem(*itemTemplate, from ? *from : GetTransform());
        co_await AddItem(item, duration, method);
    }
}

engine::Ref<ResourceItem> Storage::PeekLastItem() const { return IsEmpty() || items.empty() ? nullptr : items.back(); }

engine::Ref<ResourceItem> Storage::TakeLastItem(engine::Transform* newParent, float jumpPower, float duration) {
    const engine::Ref<ResourceItem> item = PeekLastItem();
    if (!item) return {};

    // Detaching kills the item's tweens, so it has to happen before the jump starts.
    Detach(*item, newParent);
    if (newParent) {
        engine::tween::LocalJump(item->GetTransform(), engine::kZero, jumpPower, 1, duration)
            .Ease(engine::Ease::Linear);
    }
    RemoveItem(*item);
    // Only this way of taking raises onItemRemoved; TakeFirstItem raises just onTakeItem, through
    // RemoveItem.
    onItemRemoved.Raise();
    return item;
}

engine::Ref<ResourceItem> Storage::TakeFirstItem() {
    if (items.empty()) return {};
    const engine::Ref<ResourceItem> item = items.front();
    Detach(*item, nullptr);
    RemoveItem(*item);
    return item;
}

void Storage::RemoveItem(ResourceItem& item) {
    std::erase(items, &item);
    --itemCount;
    CheckState();
    ReArrangeSlots();
    onTakeItem.Raise(item);
}

void Storage::ReArrangeSlots() {
    if (!rearrangeUpdated && !StacksUpward()) return;
    // With a step of 0.2, the item at level 2 settles at 0.4. A missing item is skipped but its
    // level stays empty.
    const float step = rearrangeUpdated ? 0 : _itemSize.y;
    for (size_t level = 0; level < items.size(); ++level) {
        if (!items[level]) continue;
        engine::Transform& item = items[level]->GetTransform();
        engine::tween::KillOf(item);
        engine::tween::LocalMove(item, {0, step * level, 0}, ReArrangeDuration);
    }
}

void Storage::ItemsForeach(const std::function<void(ResourceItem&)>& action) const {
    // Works on a copy, so the action may change the list.
    for (const auto& item : std::vector(items)) action(*item);
}

void Storage::SetFields(engine::Ref<Currency> currency, int newCapacity) {
    // The base check is named outright: an override that accepts everything would keep the
    // currency from ever being listed.
    if (!Storage::HasCurrency(currency)) currencies.push_back(currency);
    SetCapacity(newCapacity);
}

void Storage::SetCapacity(int newCapacity) {
    capacity = newCapacity;
    CheckState();
}

bool Storage::HasCurrency(engine::Ref<Currency> currency) const {
    return std::count(currencies.begin(), currencies.end(), currency) > 0;
}

bool Storage::HasCurrency(const std::vector<engine::Ref<Currency>>& anyOf) const {
    // Asks for listed currencies only, past any override of the single check.
    return std::ranges::any_of(anyOf, [this](engine::Ref<Currency> each) { return Storage::HasCurrency(each); });
}

void Storage::Clear(bool useObjectPool) {
    // Must come before the list is emptied, as it walks that list. Items in the air are in neither
    // step and still land later.
    DestroyItems(useObjectPool);
    ClearItems();
    ReArrangeSlots();
}

void Storage::ClearItems() {
    items.clear();
    itemCount = 0;
    CheckState();
}

void Storage::DestroyItems(bool useObjectPool) {
    for (const auto& item : items) {
        if (!item) continue;
        if (useObjectPool) {
            ObjectPools::DestroyObject(item->GetObject(), 0, true);
        } else {
            engine::Destroy(item->GetObject());
        }
    }
}

engine::Routine Storage::CleanWithDelay(float delay, bool usePool) {
    co_await engine::Seconds(delay);
    // Takes whatever is in the list by then, including items that landed during the delay.
    Clear(usePool);
}

engine::Vector3 Storage::WorkerPositionByIndex(int index) const {
    if (workerPoints.empty()) throw std::logic_error("The storage has no worker points: author at least one.");
    // Indexes wrap around: with 3 points, index 4 shares point 1.
    return workerPoints[index % workerPoints.size()]->Position();
}

bool Storage::IsWorkerAssigned(engine::Ref<engine::SceneObject> worker) const {
    return std::count(_assignedWorkers.begin(), _assignedWorkers.end(), worker) > 0;
}

bool Storage::IsAvailableForWorker(engine::Ref<engine::SceneObject> worker) const {
    // A worker who is already assigned still counts as welcome; others have to wait until nobody
    // is.
    return _assignedWorkers.empty() || IsWorkerAssigned(worker);
}

void Storage::AssignWorker(engine::Ref<engine::SceneObject> worker) {
    if (!IsWorkerAssigned(worker)) _assignedWorkers.push_back(worker);
}

void Storage::UnassignWorker(engine::Ref<engine::SceneObject> worker) { std::erase(_assignedWorkers, worker); }

}  // namespace game
