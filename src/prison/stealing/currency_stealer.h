#pragma once

#include <vector>

#include "prison/stealing/currency_carrier.h"

namespace game {

class GameStateListener;
class SoundHandler;
class TweenAnimationPlayer;

/// A ring around the player, in which carriers lose their purses bit by bit.
class CurrencyStealer : public engine::Component {
public:
    // Authored.
    float stealSpeed = 1;
    CurrencyExchangeData exchangeData;
    /// On while somebody is in the ring.
    ToggleStarterPack stealVisualToggle;
    engine::Ref<TweenAnimationPlayer> stealIndicator;

    void SetState(bool state);
    /// One physics step of stealing.
    void Tick();
    virtual void ClaimCurrencies(engine::Ref<CurrencyCarrier> carrier);

protected:
    /// In every step, with whether anybody is being robbed.
    virtual void OnStateExecute(bool /*state*/) {}
    virtual void UpdateVisuals();

private:
    void OnPhysicsStep() override { Tick(); }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void RemoveCarrier(engine::Ref<CurrencyCarrier> carrier);
    static void PlayFeedback();

    std::vector<engine::Ref<CurrencyCarrier>> _carriers;
};

/// The ring of the steal quest: it pays the purses into the wallet.
class QuestCurrencyStealer : public CurrencyStealer {
public:
    inline static engine::Event<CurrencyCarrier&> OnCurrenciesClaimed;

    // Authored.
    engine::Ref<SoundHandler> soundHandler;
    QuestType questType = QuestType::StealCurrency;
    /// The ring is on while this holds.
    engine::Ref<GameStateListener> stealListener;

    void ClaimCurrencies(engine::Ref<CurrencyCarrier> carrier) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStateExecute(bool state) override;
    void OnQuestHided() { SetState(false); }
    void OnQuestCompleted(const QuestData& quest);
};

}  // namespace game
