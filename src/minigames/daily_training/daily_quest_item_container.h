#pragma once

#include "engine/world/component.h"
#include "presentation/effects/effects_container.h"
#include "presentation/ui/toggles.h"

namespace engine {
class Template;
}

namespace game {

class DailyQuestItem;
class SnapZone;
struct QuestWorkGroup;

/// One slot of the training yard: the player takes its station by stopping in its snap zone.
class DailyQuestItemContainer : public engine::Component {
public:
    // Authored.
    engine::Ref<SnapZone> zone;
    /// Enabled once the station is finished; its disabled side holds the snap zone.
    ObjectToggle completeToggle;
    /// Active while the station is not in use.
    EffectsContainer stateChangeEffect;

    /// Listens to its zone and to the exit button. The station loader calls it once, at the yard's start.
    void Init();

    engine::Ref<DailyQuestItem> Item() const { return _item; }
    /// It has no station, or its station is finished.
    bool IsCompleted() const;
    /// Finishes the station; false when there is none or it is finished already.
    bool TryComplete();
    /// Passes the state to the station; false when there is none.
    bool SetItemAction(bool state);
    /// Replaces the station with a new one made from the template, set up for the group.
    void LoadItem(engine::Template& itemTemplate, const QuestWorkGroup& group);
    /// Where the player stands to take the station; the slot's own position without one.
    engine::Vector3 ZonePoint() const;

private:
    void OnDestroy() override;

    void RemoveItem();
    void OnSnapped();
    void OnExitClick();
    void OnItemCompleted();
    void OnItemStateChanged(bool state);

    engine::Ref<DailyQuestItem> _item;
    bool _isListening = false;
};

}  // namespace game
