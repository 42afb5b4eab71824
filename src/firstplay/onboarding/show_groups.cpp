/*
 * Hands a show group to the one Onboarding instance, either unconditionally or only while no
 * camera show is running.
 */
#include "firstplay/onboarding/show_groups.h"

#include "firstplay/onboarding/onboarding.h"

namespace game {

void IdleShowGroup::StartOnboarding() const { Onboarding::Instance()->StartIdleOnboarding(*this); }

void IdleShowGroup::TryStartOnboarding() const {
    if (!Onboarding::Instance()->IsCameraShowing()) StartOnboarding();
}

}  // namespace game
