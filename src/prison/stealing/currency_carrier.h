#pragma once

#include <optional>

#include "engine/world/component.h"
#include "presentation/ui/toggles.h"
#include "prison/stealing/steal_quest_data.h"
#include "quests/core/quest_data.h"

namespace engine {
class SphereCollider;
}

namespace game {

class CurrencyLayoutHandler;
class FillBarController;

using Purse = std::optional<StealCurrencyData>;

/// One side of a theft: its reach, and what shows it.
struct CurrencyExchangeData {
    bool isActive = false;
    engine::Ref<engine::SphereCollider> trigger;
    engine::Ref<engine::Transform> radiusTransform;
    ObjectToggle toggles;

    void SetActivity(bool state);
    float GetRadius() const;
    void SetRadius(float value);
};

/// Somebody whose pocket can be picked. It belongs on the object of its trigger.
class CurrencyCarrier : public engine::Component {
public:
    // Authored.
    CurrencyExchangeData exchangeData;

    /// A stealer has it in reach.
    bool IsStealing = false;

    /// The last purse, also once it is gone.
    const Purse& Data() const { return _data; }
    /// Seconds stolen so far.
    float Duration() const { return duration; }
    bool IsCompleted() const { return _data && duration >= _data->duration; }
    virtual bool IsInteractable() const;

    /// Arms it with a purse, or disarms it. The theft begins anew.
    virtual void SetState(bool state, const Purse& data);
    virtual void SetDuration(float value);
    void ResetDuration() { SetDuration(0); }
    void Tick(float value) { SetDuration(duration + value); }

private:
    Purse _data;
    float duration = 0;
};

/// Shows a purse over its carrier's head, with a bar of what is left to steal.
class StealCurrencyWorldCanvas : public engine::Component {
public:
    // Authored.
    engine::Ref<CurrencyLayoutHandler> currencyLayoutHandler;
    engine::Ref<FillBarController> fillBarController;

    void SetState(bool state, const Purse& data);
};

/// A carrier for the length of a quest. A theft that is broken off drains back.
class QuestCurrencyCarrier : public CurrencyCarrier {
public:
    // Authored.
    QuestType questType = QuestType::StealCurrency;
    /// How much faster than real time it drains.
    float increaseMultiplier = 2.2f;
    engine::Ref<StealCurrencyWorldCanvas> indicator;

    StealCurrencyWorldCanvas& Indicator() const { return *indicator; }
    bool IsInteractable() const override { return !disabled && CurrencyCarrier::IsInteractable(); }

    void SetState(bool state, const Purse& data) override;
    void SetDuration(float value) override;

private:
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnDisable() override;
    void OnQuestCompleted(const QuestData& quest);
    void OnQuestSkipped(const QuestData& quest, const std::string& /*currencyId*/) { OnQuestCompleted(quest); }

    bool disabled = false;
};

}  // namespace game
