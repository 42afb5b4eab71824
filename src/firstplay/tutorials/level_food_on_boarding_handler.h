#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "firstplay/onboarding/onboarding_base_handler.h"
#include "firstplay/onboarding/show_groups.h"

namespace game {

class CurrencySpawner;
class DirtyPlateStorage;
class FoodProducer;
class Storage;

/// Teaches the canteen on the first visits: soup and a hot dog from their stations to their counters, the diners'
/// money, a table to clean once every seat is taken, and the plates to the plate cleaner. It ends with the first
/// quest finished here, at whichever step that finds it, and then points the way back to the prison.
class LevelFoodOnBoardingHandler : public OnboardingBaseHandler {
public:
    // Authored.
    IdleShowGroup boardingSoupProducerShowGroup;
    engine::Ref<FoodProducer> soupProducer;
    IdleShowGroup boardingSoupStorageShowGroup;
    engine::Ref<Storage> soupStorage;
    IdleShowGroup boardingHotdogProducerShowGroup;
    engine::Ref<FoodProducer> hotdogProducer;
    IdleShowGroup boardingHotdogStorageShowGroup;
    engine::Ref<Storage> hotdogStorage;
    IdleShowGroup boardingMoneyShowGroup;
    /// Where the diners pay.
    engine::Ref<CurrencySpawner> currencySpawner;
    /// The table to clean.
    IdleShowGroup boardingSeatShowGroup;
    IdleShowGroup boardingPlateCleanerShowGroup;
    IdleShowGroup boardingPrisonShowGroup;
    /// The plate cleaner's inputs.
    std::vector<engine::Ref<DirtyPlateStorage>> dirtyPlateStorage;
    /// Pointed at by the world arrow once the tutorial is over.
    engine::Ref<engine::Transform> mopAreaPoint;

    bool IsEnabled() override;
    void OnTutorialFinished() override;
    void ShowAreasWithArrow(QuestType type) override;

    /// From the first step, whatever step was saved.
    void StartBoarding();

private:
    using Self = LevelFoodOnBoardingHandler;

    enum Step {
        kTakeSoup,
        kServeSoup,
        kTakeHotdog,
        kServeHotdog,
        kCollectMoney,
        kCleanTable,
        kCarryPlates,
        kAwaitQuest
    };

    void OnEnable() override { StartBoarding(); }
    void OnDisable() override { UnSub(); }
    void OnTutorialStart() override;
    std::string DataKey() const override { return "food_boarding"; }
    void StartProcess(int i) override;

    void OnTakeSoup();
    void OnSoupDropped();
    void OnTakeHotDog();
    void OnHotdogDropped();
    void OnMoneySpawned();
    void OnMoneyCollected();
    void ShowDeskToClean();
    void OnDeskCleaned();
    void OnPlateDropped();
    /// A plate has reached the cleaner, so the table and the plates need no more showing.
    void SetCleanedOnceActive();
    void OnQuestComplete();
    void UnSub();

    engine::Tween _firstShow;
    bool _canShowArrow = false;
    bool _cleanedOnce = false;
};

}  // namespace game
