#pragma once

#include <vector>

#include "firstplay/onboarding/onboarding_base_handler.h"
#include "firstplay/onboarding/show_groups.h"

namespace game {

class Currency;
class GymWorkItem;
class IdleStack;

/// The player's first time in the gym: an arrow to the equipment, then, once he carries some, to a machine that
/// wants it. It ends the first time any machine starts a workout.
class LevelGymOnboardingHandler : public OnboardingBaseHandler {
public:
    // Authored.
    /// Of the machine show, in seconds.
    float duration = 1.5f;
    /// Where the equipment is taken from.
    IdleShowGroup producerShow;
    /// The player's carried stack.
    engine::Ref<IdleStack> stacker;
    /// The machines, in the order in which they are looked at.
    std::vector<engine::Ref<GymWorkItem>> items;

    bool IsEnabled() override;
    void OnTutorialFinished() override;

    /// The first machine that is active, takes the currency and still asks for something; else the first active one
    /// that takes it.
    bool GetItemTransform(engine::Ref<Currency> currency, engine::Ref<engine::Transform>& target) const;
    static bool ActiveAndHasCurrency(engine::Ref<Currency> currency, const GymWorkItem& item);
    /// Every machine of the scene.
    void GetGymItems();

protected:
    void OnTutorialStart() override;
    std::string DataKey() const override { return "quest_gym_boarding"; }
    /// Also when the gym is left before the tutorial is over.
    void RemoveListeners() override { UnsubAll(); }

private:
    using Self = LevelGymOnboardingHandler;

    engine::Routine StartTutorial();
    void OnStackerItemAdd();
    void OnWorkStateChanged(bool state);
    void UnsubAll();
};

}  // namespace game
