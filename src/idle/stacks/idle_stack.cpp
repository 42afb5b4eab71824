/*
 * Sets up a carried pile once, takes its capacity and transfer speed from the character's upgrades
 * or custom values, and judges whether it is Empty, Idle or Full. InitComponents must run before
 * items arrive, because it makes the slots and the currency entries that adding an item looks up.
 * Item changes and MultiplyCapacity end in SetStackStates, which drives the marker and tells the
 * listeners.
 */
#include "idle/stacks/idle_stack.h"

#include "engine/engine.h"
#include "engine/physics/rigidbody.h"
#include "idle/economy/character_persist_data_helper.h"
#include "idle/economy/currency.h"
#include "idle/economy/resource_item.h"

namespace game {

void IdleStack::OnEnable() {
    ResetCollectStates();
    // Deactivation kills the tweens of whatever was flying in.
    LandItemsInFlight();
}

// A lock routine stopped midway leaves its flag closed; OnEnable opens both again.
void IdleStack::OnDisable() {
    StopRoutine(_collectLock);
    StopRoutine(_dropLock);
}

void IdleStack::InitComponents() {
    if (std::exchange(_initialized, true)) return;

    // Triggers report only to bodies.
    if (!GetComponent<engine::Rigidbody>()) {
        auto& body = GetObject().AddComponent<engine::Rigidbody>();
        body.useGravity = false;
        body.isKinematic = true;
    }
    if (!firstStackTransform) firstStackTransform = GetTransform();
    if (!collectibleCurrencies.empty()) {
        _sampleItemSize = ResourceItem::Of(*collectibleCurrencies.front()->objectTemplate).itemSize;
    }
    // Each step needs the ones before: the layout reads the capacity, the slots read the layout
    // and the sample size, and start items look up their currency entry with at(), which throws
    // when there is none.
    InitStackProperties();
    SelectStackType();
    BuildMissingSlots();
    for (const auto& currency : collectibleCurrencies) AddDifferentCurrency(currency);
    CarryStartItems();
    if (rearrangeByWidth) ReArrangeSlots();
}

void IdleStack::CarryStartItems() {
    if (!startResourceItems.empty()) _currentStackState = StackStates::Idle;
    for (const auto& item : std::exchange(startResourceItems, {})) {
        // Comes before AddItem, since the slot is chosen by the count so far: the third start item
        // sees a count of 2 and gets slot 2.
        ChangeParent(*item);
        resourceItems.at(item->currency).push_back(item);
        AddItem(*item);
    }
}

std::pair<int, float> IdleStack::UpgradeProperties() const {
    if (!characterPersistDataHelper) return {1, 0.2f};
    return characterPersistDataHelper->GetStackerProperties(isFront);
}

void IdleStack::InitStackProperties() {
    const auto [capacity, duration] = UpgradeProperties();
    if (!useCustomCapacity) _baseCapacity = capacity;
    _collectCapacity = _baseCapacity * capacityMultiplier;
    ChangeCollectSpeed(duration);
}

void IdleStack::ChangeStack() {
    InitComponents();
    const auto [capacity, duration] = UpgradeProperties();
    if (!useCustomCapacity && _collectCapacity < capacity * capacityMultiplier) {
        InitStackProperties();
        SetStackStates();
        SelectStackType();
    }
    ChangeCollectSpeed(duration);
    BuildMissingSlots();
}

void IdleStack::MultiplyCapacity(int multiplier) {
    capacityMultiplier = multiplier;
    if (useCustomCapacity) {
        // Starts from the base, so calls do not compound: a base of 10 gives 30 at a multiplier of
        // 3, and 10 again at 1.
        _collectCapacity = _baseCapacity * multiplier;
    } else {
        InitStackProperties();
    }
    SetStackStates();
}

void IdleStack::ChangeCollectSpeed(float duration) {
    _collectDuration = _dropDuration = overrideDuration ? overridedDuration : duration;
}

void IdleStack::AddDifferentCurrency(engine::Ref<Currency> currency) { resourceItems.try_emplace(currency); }

void IdleStack::SetItemCount(int count) {
    _itemCount = count;
    ownedCurrencies.clear();
    for (const auto& item : allResItems) {
        if (std::count(ownedCurrencies.begin(), ownedCurrencies.end(), item->currency) == 0) {
            ownedCurrencies.push_back(item->currency);
        }
    }
    SetStackStates();
}

void IdleStack::SetStackStates() {
    // Flying items count, so with a capacity of 5, four landed and one in the air are already
    // Full, and AddOneItem refuses a sixth.
    const int total = _itemCount + InAirItemCount();
    if (total >= _collectCapacity) {
        _currentStackState = StackStates::Full;
        // By then the last item has landed.
        engine::tween::DelayedCall(this, _collectDuration, [this] { ActivateMaxMarker(); }).RealTime(false);
    } else {
        _currentStackState = total <= 0 ? StackStates::Empty : StackStates::Idle;
        if (maxMarker) maxMarker->SetActive(false);
    }
    onStackStateChanged.Raise(_currentStackState);
}

void IdleStack::ActivateMaxMarker() {
    // The call is delayed, so the stack may have lost items since and is checked again.
    if (!maxMarker || _currentStackState != StackStates::Full) return;
    maxMarker->SetActive(true);

    engine::Transform& marker = maxMarker->GetTransform();
    const bool isOnItem = maxLetterType == MaxLetterType::OnLastSlot && !allResItems.empty();
    // Hangs on the item's slot or node, not on the item, which may leave the stack and be
    // destroyed.
    marker.SetParent(isOnItem ? allResItems.back()->GetTransform().Parent().Get() : &GetTransform());
    marker.SetLocalPosition({0, maxMarkerOffset + (isOnItem ? allResItems.back()->itemSize.y : 0), 0});
}

}  // namespace game
