/*
 * Lets the player choose up to two gang members and keeps the choice saved. Clicks and newly
 * claimed rooms both end in SelectGangCharacterButton, which changes the list, saves it and calls
 * UpdateButtons. That method is the one place that sets the cards' looks and reports the chosen
 * members. While choosing is switched off, activeContainers stays frozen and decides which
 * unlocked cards remain enabled.
 */
#include "prison/gang/gang_character_selection_controller.h"

#include <algorithm>

#include "digging/level/prison_level_controller.h"
#include "foundation/saving/persist_manager.h"
#include "idle/appearance/appearance_attribute_group.h"
#include "presentation/audio/feedback_manager.h"
#include "presentation/audio/sound_manager.h"
#include "prison/fights/fight_group.h"
#include "prison/gang/gang_character_button_container.h"
#include "prison/rooms/prison_room.h"

namespace game {
namespace {

constexpr size_t kMaxSelected = 2;

template <class T>
bool Contains(const std::vector<T>& list, const T& element) {
    return std::ranges::find(list, element) != list.end();
}

}  // namespace

void GangCharacterSelectionController::Init() {
    // Dropping the old subscriptions first lets Init run again without handling a click or a claim
    // twice. A second handling would undo the first, since choosing is a toggle.
    Unsub();
    LoadData();
    for (const Container& container : containers) {
        container->Init();
        container->OnSelected.Add(this, &GangCharacterSelectionController::OnSelected);
    }
    PrisonLevelController::OnRoomClaimed.Add(this, &GangCharacterSelectionController::OnRoomClaimed);
}

void GangCharacterSelectionController::Unsub() {
    for (const Container& container : containers) {
        // A card may already be gone by the time this runs.
        if (container) container->OnSelected.RemoveAll(this);
    }
    PrisonLevelController::OnRoomClaimed.RemoveAll(this);
}

void GangCharacterSelectionController::LoadData() {
    _selectedContainers.clear();
    // The saved ids lead the outer loop so that the list keeps the order of choosing, which
    // decides who is dropped first.
    for (const int id : PersistManager::Instance()->SelectedGangMemberId()) {
        for (const Container& container : containers) {
            // A saved member whose card is locked is left out of the list, but the save itself is
            // not rewritten here.
            if (container->gangCharacterData->id != id || IsButtonLocked(container)) continue;
            _selectedContainers.push_back(container);
        }
    }
    UpdateButtons();
}

void GangCharacterSelectionController::SaveData() const {
    std::vector<int> ids;
    for (const Container& container : _selectedContainers) ids.push_back(container->gangCharacterData->id);
    PersistManager::Instance()->SetSelectedGangMemberId(ids);
}

// The buttons.

bool GangCharacterSelectionController::IsButtonActive(Container container) const {
    return Contains(_selectedContainers, container);
}

bool GangCharacterSelectionController::IsButtonLocked(Container container) {
    // A card unlocks once the cell with its member's id is among the cleared rooms.
    return !Contains(PersistManager::Instance()->PrisonLevelData().clearedRooms, container->gangCharacterData->id);
}

bool GangCharacterSelectionController::IsButtonDisabled(Container container) const {
    // Applies only while choosing is switched off. Locked cards keep their locked look instead,
    // and those chosen beforehand stay enabled.
    return _lockForced && !IsButtonLocked(container) && !Contains(activeContainers, container);
}

void GangCharacterSelectionController::UpdateButtons() {
    GangMembers selected;
    for (const Container& container : containers) {
        container->SetSelectState(IsButtonActive(container));
        container->SetLockState(IsButtonLocked(container));
        container->SetDisabledState(IsButtonDisabled(container));
        // IsSelected reads the looks set just above, so this must follow them. The reported
        // members come in card order, not in the order of choosing.
        if (container->IsSelected()) selected.push_back(container->gangCharacterData);
    }
    // Raised at every refresh, even when the choice is the same, and with an empty list when
    // nobody is chosen.
    OnCharactersSelect.Raise(selected);
    LoadActiveContainers();
}

void GangCharacterSelectionController::LoadActiveContainers() {
    // The list must not follow the choice while choosing is off, or cards would change between
    // enabled and disabled.
    if (_lockForced) return;
    activeContainers = containers;
    std::erase_if(activeContainers, [](const Container& container) { return !container->IsSelected(); });
}

void GangCharacterSelectionController::SetEnabled(bool isActive) {
    // The flag goes first, since UpdateButtons reads it. On switching off, the refresh then works
    // with the list from the last free one.
    _lockForced = !isActive;
    UpdateButtons();
}

// Choosing.

void GangCharacterSelectionController::OnSelected(GangCharacterButtonContainer& container) {
    FeedbackManager::Instance()->GenerateHaptic(HapticType::LightImpact);
    SoundManager::Instance()->PlaySound("button");
    SelectGangCharacterButton(container);
}

void GangCharacterSelectionController::SelectGangCharacterButton(Container container) {
    // Choosing a chosen card removes it. Otherwise it joins the end, and a full list first loses
    // its oldest entry: with A and B chosen, C gives B and C, and then B leaves only C.
    if (std::erase(_selectedContainers, container) == 0) {
        if (_selectedContainers.size() >= kMaxSelected) _selectedContainers.erase(_selectedContainers.begin());
        _selectedContainers.push_back(container);
    }
    // Saved before the refresh, so that listeners to OnCharactersSelect find the new choice
    // already stored.
    SaveData();
    UpdateButtons();
}

void GangCharacterSelectionController::OnRoomClaimed(PrisonRoom& room) {
    // The claimed room must be among the cleared rooms by now, or its card joins the list but
    // still shows as locked and is not reported.
    SelectButtonById(room.fightGroup->GetAppearanceId());
}

void GangCharacterSelectionController::SelectButtonById(const std::string& id) {
    // A look that belongs to no card changes nothing.
    if (const Container container = FindByLook(id)) SelectGangCharacterButton(container);
}

bool GangCharacterSelectionController::IsWorkerLocked(const std::string& id) const {
    const Container container = FindByLook(id);
    // An id without a card answers false, so workers from outside the gang do not count as locked.
    return container && container->IsLocked();
}

GangCharacterSelectionController::Container GangCharacterSelectionController::FindByLook(const std::string& id) const {
    const auto found = std::ranges::find_if(containers, [&id](const Container& container) {
        return container->gangCharacterData->AppearanceAttributeGroup().id == id;
    });
    // The first card with the look wins, and null means that there is none, which both callers
    // test.
    return found == containers.end() ? nullptr : *found;
}

}  // namespace game
