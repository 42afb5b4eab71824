#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "firstplay/onboarding/onboarding_base_handler.h"
#include "firstplay/onboarding/show_groups.h"

namespace game {

class Converter;
class InputStorage;
class OutputStorage;

/// Walks the player through the laundry during the first washing quest: pile, washer, counter, iron, counter.
/// It ends with the quest, at whichever step that finds it.
class LevelLaundryOnBoardingHandler : public OnboardingBaseHandler {
public:
    // Authored.
    IdleShowGroup boardingDirtyShowGroup;
    std::vector<engine::Ref<OutputStorage>> dirtyStorage;
    /// Its show arrow's target is moved about, so give it a marker of its own.
    IdleShowGroup boardingDirtyConverterShowGroup;
    std::vector<engine::Ref<Converter>> dirtyConverter;
    IdleShowGroup boardingCleanStorageShowGroup;
    std::vector<engine::Ref<InputStorage>> cleanStorage;
    IdleShowGroup boardingCleanConverterShowGroup;
    std::vector<engine::Ref<Converter>> cleanConverter;
    IdleShowGroup boardingSmokeStorageShowGroup;
    std::vector<engine::Ref<InputStorage>> smokedStorages;
    IdleShowGroup boardingPrisonShowGroup;
    engine::Ref<engine::Transform> mopAreaPoint;

    bool IsEnabled() override;
    void OnTutorialFinished() override;
    void ShowAreasWithArrow(QuestType type) override;

    /// Hangs the washers' arrow over the one that has finished, and moves on.
    void ShowCleanCloth(engine::Vector3 point);
    void ShowIroner() const { boardingCleanConverterShowGroup.StartOnboarding(); }
    void ShowIronerWithCam() { ShowWithCamera(boardingCleanConverterShowGroup); }
    void ShowIronCustomerStorage() const { boardingSmokeStorageShowGroup.StartOnboarding(); }

private:
    using Self = LevelLaundryOnBoardingHandler;

    enum Step {
        kTakeDirty,
        kFillWasher,
        kAwaitWash,
        kTakeClean,
        kServeClean,
        kTakeMoreClean,
        kFillIroner,
        kAwaitIroning,
        kTakeIroned,
        kServeIroned,
        kAwaitQuest
    };

    void OnEnable() override;
    void OnDisable() override { UnSub(); }
    std::string DataKey() const override { return "laundry_boarding"; }
    void StartProcess(int i) override;

    void ShowPile();
    void ShowWasher();
    void OnTakeDirtyCloth();
    void OnDropDirtyCloth();
    void OnCleanClothReady(engine::Vector3 point);
    /// What the step waited for has happened.
    void OnStepDone();
    void OnQuestComplete();
    void StopWatchingRoom();
    void UnSub();

    engine::Tween _firstShow;
    bool _canShowArrow = false;
    bool _isMatched = false;
};

}  // namespace game
