#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "prison/gang/gang_character_data.h"

namespace game {

class GangCharacterButtonContainer;
class PrisonRoom;

/// Which of the members, at most two, go with the player. A member is locked until his cell has been cleared.
class GangCharacterSelectionController {
public:
    using Container = engine::Ref<GangCharacterButtonContainer>;
    using Containers = std::vector<Container>;

    /// The selected members, at every refresh of the buttons.
    inline static engine::Event<const GangMembers&> OnCharactersSelect;

    // Authored.
    Containers containers;

    /// Oldest first.
    const Containers& SelectedContainers() const { return _selectedContainers; }
    bool IsButtonActive(Container container) const;
    static bool IsButtonLocked(Container container);
    bool IsButtonDisabled(Container container) const;
    /// By the id of his look. False for somebody who is no member.
    bool IsWorkerLocked(const std::string& id) const;

    void Init();
    /// Must be called before this is destroyed.
    void Unsub();
    void LoadData();
    void SaveData() const;
    /// Empties the selection without saving it.
    void Clear() { _selectedContainers.clear(); }
    void UpdateButtons();
    /// False freezes the selection.
    void SetEnabled(bool isActive);

    /// Each selects a member, or deselects him if he is selected.
    void OnSelected(GangCharacterButtonContainer& container);
    void SelectGangCharacterButton(Container container);
    void SelectButtonById(const std::string& id);

private:
    void OnRoomClaimed(PrisonRoom& room);
    void LoadActiveContainers();
    Container FindByLook(const std::string& id) const;

    Containers _selectedContainers;
    bool _lockForced = false;
    /// Who was selected when the freeze began.
    Containers activeContainers;
};

}  // namespace game
