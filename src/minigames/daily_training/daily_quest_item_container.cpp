/*
 * Manages one slot and the station in it. Init connects the snap zone and the exit button,
 * LoadItem creates the station and follows its events, and a snap takes the station and makes this
 * slot the selected one. The exit button is heard by all slots, so each compares itself with the
 * selection before it acts. A slot without a station counts as finished and ignores both snaps and
 * exits.
 */
#include "minigames/daily_training/daily_quest_item_container.h"

#include "engine/engine.h"
#include "idle/zones/snap_zone.h"
#include "minigames/daily_training/daily_quest_exit_button.h"
#include "minigames/daily_training/daily_quest_item.h"
#include "minigames/daily_training/daily_quest_item_action_listener.h"

namespace game {

void DailyQuestItemContainer::Init() {
    if (std::exchange(_isListening, true)) return;
    if (zone) zone->onSnapped.Add(this, &DailyQuestItemContainer::OnSnapped);
    DailyQuestExitButton::OnExitClick.Add(this, &DailyQuestItemContainer::OnExitClick);
}

void DailyQuestItemContainer::OnDestroy() {
    if (zone) zone->onSnapped.Remove(this, &DailyQuestItemContainer::OnSnapped);
    DailyQuestExitButton::OnExitClick.Remove(this, &DailyQuestItemContainer::OnExitClick);
}

bool DailyQuestItemContainer::IsCompleted() const { return !_item || _item->IsCompleted(); }

bool DailyQuestItemContainer::TryComplete() {
    // Covers the empty slot as well, since IsCompleted is true without a station, so _item can be
    // used below.
    if (IsCompleted()) return false;
    _item->SetIsCompleted(true);
    return true;
}

bool DailyQuestItemContainer::SetItemAction(bool state) {
    if (!_item) return false;
    _item->SetAction(state);
    return true;
}

void DailyQuestItemContainer::LoadItem(engine::Template& itemTemplate, const QuestWorkGroup& group) {
    RemoveItem();
    engine::SceneObject& object = itemTemplate.Instantiate(&GetTransform());
    _item = object.GetComponent<DailyQuestItem>();
    if (!_item) {
        engine::Log::Error("A station template needs a DailyQuestItem on its root.");
        // The new object is removed and _item stays null, so the slot behaves as an empty one and
        // does not hold up the end of the training.
        engine::Destroy(object);
        return;
    }
    _item->Initialize(group);
    _item->onQuestComplete.Add(this, &DailyQuestItemContainer::OnItemCompleted);
    _item->onStateChanged.Add(this, &DailyQuestItemContainer::OnItemStateChanged);
    // Loading raises neither event, so both handlers are called by hand to bring the visuals in
    // line with a fresh station: not finished and not in use.
    OnItemCompleted();
    OnItemStateChanged(false);
}

void DailyQuestItemContainer::RemoveItem() {
    if (!_item) return;
    // Unsubscribes before the destruction, so the old station can no longer change this slot's
    // visuals.
    _item->onQuestComplete.RemoveAll(this);
    _item->onStateChanged.RemoveAll(this);
    engine::Destroy(_item->GetObject());
    _item = nullptr;
}

engine::Vector3 DailyQuestItemContainer::ZonePoint() const {
    return _item ? _item->ZonePoint() : GetTransform().Position();
}

void DailyQuestItemContainer::OnSnapped() {
    if (!_item) return;
    // The station's state events go out before the slot is selected, so their handlers still see
    // the previous selection. OnContainerSelected comes after both.
    _item->SetAction(true);
    DailyQuestItemActionListener::SelectContainer(this);
}

void DailyQuestItemContainer::OnExitClick() {
    if (DailyQuestItemActionListener::SelectedContainer() != engine::Ref<DailyQuestItemContainer>(this)) return;
    // The selection is kept if there was no station to leave.
    if (SetItemAction(false)) DailyQuestItemActionListener::ClearSelectedContainer();
}

// Reads the state instead of assuming a finish, because LoadItem also calls this for an unfinished
// station.
void DailyQuestItemContainer::OnItemCompleted() { completeToggle.SetEnabledNullCheck(IsCompleted()); }

void DailyQuestItemContainer::OnItemStateChanged(bool state) { stateChangeEffect.SetActivity(!state); }

}  // namespace game
