#pragma once

#include "engine/world/component.h"

namespace game {

class DailyQuestItem;
class DailyQuestItemContainer;
class GameStateInvoker;

/// Knows which slot the player took, and holds a flag up while any station is in use.
class DailyQuestItemActionListener : public engine::Component {
public:
    inline static engine::Event<> OnContainerSelected;

    // Authored.
    engine::Ref<GameStateInvoker> gameStateInvoker;

    /// Stays after its station is finished, until the exit button or the listener's end clears it.
    static engine::Ref<DailyQuestItemContainer> SelectedContainer() { return _selectedContainer; }
    static void SelectContainer(engine::Ref<DailyQuestItemContainer> container);
    static void ClearSelectedContainer() { _selectedContainer = nullptr; }
    /// Finishes the taken station; false without one, or when it is finished already.
    static bool TryCompleteCurrentWork();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { ClearSelectedContainer(); }
    void OnStateChanged(engine::Ref<DailyQuestItem> item, bool state);

    inline static engine::Ref<DailyQuestItemContainer> _selectedContainer;
};

}  // namespace game
