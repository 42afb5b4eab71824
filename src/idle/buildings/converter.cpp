/*
 * Runs machines that turn stored input items into their paired output items. An item landing in
 * the input or leaving the output leads to TryStartConverting, which starts a timed routine once a
 * full load and room for it are there. When the time is up, ConvertInputStorageItems emits the
 * pairs and removes the used items. WorkerConverter adds a second path, driven by OnFrame, that
 * takes single items out of the input and converts them on a countdown of their own.
 */
#include "idle/buildings/converter.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/pooling/object_pools.h"
#include "idle/economy/converter_data.h"
#include "idle/economy/resource_item.h"
#include "idle/storages/input_storage.h"
#include "idle/storages/output_storage.h"
#include "presentation/panels/converter_canvas.h"
#include "presentation/widgets/lockable_image.h"

namespace game {
namespace {

// These must match the names of the animator's bools, so rename both together.
constexpr int kHasPlayer = engine::HashName("HasPlayer");
constexpr int kIsWorking = engine::HashName("IsWorking");
constexpr int kHasCloth = engine::HashName("HasCloth");

constexpr float kEmitDuration = 0.1f;

}  // namespace

void Converter::SetDurationMultiplier(float multiplier, bool boosted) {
    _durationMultiplier = multiplier;
    isBoosted = boosted;
    // The boost can change in the middle of a load, so the effect is brought up to date here as
    // well.
    LoadParticleState();
}

void Converter::SetLockAnim(bool state) { SetAnimatorBool(kHasPlayer, state); }

void Converter::LoadCapacity() {
    ResetFillAndCapacity();
    inputStorage->SetCapacity(inputCapacity);
    outputStorage->SetCapacity(outputCapacity);
}

void Converter::InvokeItemConvert() const {
    onConverted.Raise(GetTransform().Position());
    OnConverted.Raise(GetTransform().Position());
}

void Converter::KillProcess() {
    for (const engine::Ref<engine::Image>& image : converterCanvas->fillImages) {
        if (image) image->SetFillAmount(0);
    }
    StopConverting();
}

void Converter::ConvertInputStorageItem() {
    // Checked before taking, because an item already taken would have no storage to stay in.
    if (outputStorage->IsFull()) return;
    const engine::Ref<ResourceItem> item = inputStorage->TakeLastItem();
    if (!item) return;
    ObjectPools::DestroyObject(item->GetObject());
    EmitRelatedItem(*item);
    ResetFillAndCapacity();
}

void Converter::ConvertInputStorageItems() {
    // A copy, so that the loop does not depend on the storage's own list. Pairs are emitted from
    // the front, which is why the used items are later removed with TakeFirstItem. If the output
    // fills up after 3 of 5 items, those 3 are destroyed and 2 stay in the input.
    const std::vector<engine::Ref<ResourceItem>> load = inputStorage->items;
    size_t converted = 0;
    while (converted < load.size() && !outputStorage->IsFull()) EmitRelatedItem(*load[converted++]);

    if (converted == load.size()) {
        InvokeItemConvert();
        inputStorage->Clear(true);
        ResetFillAndCapacity();
        return;
    }
    if (converted > 0) InvokeItemConvert();
    for (size_t i = 0; i < converted; ++i) ObjectPools::DestroyObject(inputStorage->TakeFirstItem()->GetObject());
    ResetFillAndCapacity();
    // Needed after the reset, which has just written 0 to the label.
    SetCapacityText(inputStorage->itemCount);
}

void Converter::ResetFillAndCapacity() {
    KillProcess();
    SetCapacityText(0);
}

void Converter::SetCapacityText(int value) {
    converterCanvas->capacityText->SetText(fmt::format("{}/{}", value, inputStorage->Capacity()));
    for (int i = 0; i < std::ssize(converterCanvas->lockableImages); ++i) {
        // With a value of 2, images 0 and 1 get true and the others false.
        converterCanvas->lockableImages[i]->SetLockedState(i < value);
    }
}

void Converter::OnEnable() {
    Building::OnEnable();
    // OnItemAdd is virtual, so this binding reaches a subclass's override too.
    inputStorage->onAddItem.Add(this, &Converter::OnItemAdd);
    outputStorage->onTakeItem.Add(this, &Converter::OnItemTakenFromOutput);
}

void Converter::OnDisable() {
    Building::OnDisable();
    if (inputStorage) inputStorage->onAddItem.Remove(this, &Converter::OnItemAdd);
    if (outputStorage) outputStorage->onTakeItem.Remove(this, &Converter::OnItemTakenFromOutput);
}

void Converter::OnItemAdd(ResourceItem&) {
    SetCapacityText(inputStorage->itemCount);
    // The last items of a load may land after it has started; the door stays shut for them.
    if (!_conversion) SetLockAnim(true);
    InvokeItemAdd();
    // Comes last because the item that fills the input makes OnLoadReady set "HasPlayer" to false,
    // which has to follow the true set above.
    TryStartConverting();
}

void Converter::OnItemTakenFromOutput(ResourceItem&) {
    onItemTaken.Raise();
    OnItemTaken.Raise(*this);
    // The item taken may have made the room that a full input was waiting for.
    TryStartConverting();
}

void Converter::OnLoadReady() {
    onFull.Raise();
    SetLockAnim(false);
    SetWorking(true);
}

engine::Routine Converter::StartConverting() {
    KillProcess();
    const std::vector<engine::Ref<engine::Image>> images = converterCanvas->fillImages;
    // The images fill in turn and share the load time equally: 3 seconds over 5 images gives 0.6
    // seconds each. An empty entry still takes its share, and with no images at all the load
    // converts without a wait.
    const float tick = LoadDuration() / static_cast<float>(images.size());
    for (const engine::Ref<engine::Image>& image : images) {
        // The id is what StopConverting kills the tweens by.
        if (image) engine::tween::FillAmount(*image, 1, tick).Ease(engine::Ease::Linear).Id(GetObject());
        co_await engine::Seconds(tick);
    }
    SetWorking(false);
    // Keep this last: it ends in StopConverting, which clears _conversion and stops this very
    // routine. A set handle would keep TryStartConverting from starting the next load.
    ConvertInputStorageItems();
}

void Converter::TryStartConverting() {
    if (_conversion || !inputStorage->IsFull() || !outputStorage->CanAddMultipleItem(inputCapacity)) return;
    OnLoadReady();
    _conversion = StartRoutine(StartConverting());
}

void Converter::StopConverting() {
    engine::tween::Kill(GetObject());
    if (!_conversion) return;
    StopRoutine(std::exchange(_conversion, {}));
    // A load that ran to its end has already switched this off, so this is for one broken off
    // midway.
    if (_isWorking) SetWorking(false);
}

void Converter::EmitRelatedItem(const ResourceItem& item) {
    const engine::Ref<ResourceItem> related = CreateRelatedResourceItem(item);
    // An item without a pair puts nothing in the output, yet callers still use it up.
    if (!related) {
        engine::Log::Warning("{} has no pair for {}: add one to its converter data.", LogName(), item.LogName());
        return;
    }
    related->GetTransform().SetParent(&GetTransform());
    StartRoutine(outputStorage->AddItem(related, kEmitDuration, ProduceMethod::InPlace));
}

void Converter::SetAnimatorBool(int parameter, bool state) {
    if (animator) animator->SetBool(parameter, state);
}

engine::Ref<ResourceItem> Converter::CreateRelatedResourceItem(const ResourceItem& item) const {
    for (const ConvertPair& pair : converterData->convertPairs) {
        // Matches by currency, not by object, and the first pair that fits wins.
        if (ResourceItem::Of(*pair.baseItem).currency != item.currency) continue;
        return ObjectPools::CreateObject<ResourceItem>(*pair.convertedItem);
    }
    return {};
}

void Converter::SetWorking(bool state) {
    _isWorking = state;
    SetAnimatorBool(kIsWorking, state);
    LoadParticleState();
}

void WorkerConverter::ConvertInputStorageItem() {
    // With a full output the item stays in hand and the countdown stays run down, so OnFrame tries
    // again each frame until there is room.
    if (!_currentItem || outputStorage->IsFull()) return;
    InvokeItemConvert();
    const engine::Ref<ResourceItem> item = std::exchange(_currentItem, nullptr);
    ObjectPools::DestroyObject(item->GetObject());
    EmitRelatedItem(*item);
    _convertDuration = duration;
}

void WorkerConverter::OnCreate() {
    LoadCapacity();
    // Without this the countdown would start at 0 and the first item would convert almost at once.
    _convertDuration = duration;
}

void WorkerConverter::OnFrame() {
    if (!_currentItem) return TakeNextItem();
    _convertDuration -= engine::Time::Delta();
    if (_convertDuration > 0) return;
    ConvertInputStorageItem();
    if (inputStorage->IsEmpty()) SetAnimatorBool(kHasCloth, false);
}

void WorkerConverter::OnItemAdd(ResourceItem&) {
    SetAnimatorBool(kHasCloth, true);
    InvokeItemAdd();
    TryStartConverting();
}

engine::Routine WorkerConverter::StartConverting() {
    KillProcess();
    // OnFrame goes on taking items during this wait, so the batch is whatever the input holds
    // afterwards. The item in hand is not part of it.
    co_await engine::Seconds(LoadDuration());
    ConvertInputStorageItems();
}

void WorkerConverter::TakeNextItem() {
    constexpr float kGrowDuration = 0.2f;
    _currentItem = inputStorage->TakeLastItem();
    if (!_currentItem) return;
    engine::Transform& item = _currentItem->GetTransform();
    item.SetParent(&GetTransform());
    // Finishes any tween still running on the item, which would otherwise work against the scale
    // and position set next.
    engine::tween::CompleteOf(item);
    engine::tween::Scale(item, 1, kGrowDuration).From(engine::kZero);
    item.SetPosition(actionPoint->Position());
}

}  // namespace game
