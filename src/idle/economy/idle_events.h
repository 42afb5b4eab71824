#pragma once

#include <string>

#include "engine/world/component.h"

namespace game {

class Currency;
class IntEvent;
class ObjectEvent;

/// The inventory's notifications.
class IdleEvents : public engine::Component {
public:
    inline static engine::Event<engine::Ref<Currency>> onCurrencyChanged;

    // Authored.
    engine::Ref<ObjectEvent> onCurrencyChange;
    /// These two carry the Building.
    engine::Ref<ObjectEvent> onBuildingLevelUpgrade;
    engine::Ref<ObjectEvent> onBuildingUnlock;
    /// These two carry the CharacterItem.
    engine::Ref<ObjectEvent> onCharacterBuy;
    engine::Ref<ObjectEvent> onCharacterLevelUpgrade;
    engine::Ref<IntEvent> onExperienceChange;

    // Each does nothing for a missing event.
    static void Invoke(const engine::Event<>* event);
    static void Invoke(const engine::Event<engine::Ref<engine::Object>>* event, engine::Ref<engine::Object> value);
    static void Invoke(engine::Ref<ObjectEvent> event, engine::Ref<engine::Object> value);
    static void Invoke(engine::Ref<IntEvent> event, int value);

    /// Describes who listens to `onCurrencyChanged`.
    static std::string LogCurrencyChange();
};

}  // namespace game
